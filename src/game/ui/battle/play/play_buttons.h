#pragma once

#include "engine/scene/object.h"

class Button;
class PriceLabel;
struct Campaign;

// Starts a campaign level once its entry cost is paid, or, without a campaign, the search for a ranked opponent.
class ButtonPlay : public Component {
public:
    Ref<PriceLabel> m_priceLabel;

    // Whether a projectile is equipped. If none is, a dialog says so.
    static bool RequireProjectile();
    static void StartTrainer();

    void Prepare(Shared<Campaign> campaign, int innerLevelIndex);
    void PrepareMultiplayer();
    void OnClick();

private:
    void PlayCampaign();
    void PlayMultiplayer();

    Shared<Campaign> m_campaign;
    int m_innerLevelIndex = 0;
};

// Starts a battle against the player's own defence.
class ButtonPractice : public Component {
public:
    Ref<Button> m_button;

    void Practice();
};

// Closes its view and plays the battle again, paying the level's entry cost anew.
class ButtonRestart : public Component {
public:
    Ref<Object> m_contentFree;
    Ref<Object> m_contentPrice;
    Ref<PriceLabel> m_priceLabel;

    bool FreeRestart() const;

    void Prepare();
    void OnClick();

private:
    void OnEnable() override { Prepare(); }

    void Restart();
};
