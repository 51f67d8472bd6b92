#pragma once

#include "engine/scene/object.h"

class AudioClip;

namespace Zarn {

// Plays a clip when the button on its object is clicked, or the toggle is switched on.
class ButtonSFX : public Component {
public:
    Ptr<const AudioClip> m_clip;
    float m_volume = 1;

private:
    void OnStart() override;

    void Play();
    void OnToggled(bool on);
};

} // namespace Zarn
