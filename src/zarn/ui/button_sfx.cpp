/*
 * Looks once, at the start, for a button and a toggle on its object and subscribes to whichever it
 * finds. The sound goes through Audio2D, so the object needs no source of its own.
 */
#include "zarn/ui/button_sfx.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "zarn/ui/audio/audio_2d.h"

namespace Zarn {

void ButtonSFX::OnStart() {
    if (auto* button = Owner().Find<Button>()) {
        button->OnClick.Subscribe(this, &ButtonSFX::Play);
    }
    if (auto* toggle = Owner().Find<Toggle>()) {
        toggle->OnValueChanged.Subscribe(this, &ButtonSFX::OnToggled);
    }
}

void ButtonSFX::Play() {
    Audio2D::PlayOneShot(m_clip, m_volume);
}

void ButtonSFX::OnToggled(bool on) {
    if (on) {
        Play();
    }
}

} // namespace Zarn
