#pragma once

#include "engine/scene/object.h"

// The home screen's page with the play button.
class PlayScreen : public Component {
public:
    // Optional.
    Ref<Object> m_chatButton;

    // Starts the next trainer level, or once those are done opens the choice of modes.
    void Play();
    void OnActive();

private:
    void OnEnable() override;

    void OnSettingChange(int id, int64_t value);
    void Refresh();
    void PrepareChestSlots();

    bool m_chestSlotsPrepared = false;
};

// The home screen's attack page.
class OffenseScreen : public Component {
public:
    void OnActive();
};
