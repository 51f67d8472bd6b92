#pragma once

#include "engine/scene/object.h"

class SFXParams;

// Plays a sound effect when the button on its object is clicked.
class ButtonSFX : public Component {
public:
    Ptr<const SFXParams> m_sfx;

private:
    void OnStart() override;

    void Play();
};
