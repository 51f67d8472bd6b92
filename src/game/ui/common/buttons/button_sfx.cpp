/*
 * Subscribes to the button's clicks at start, and stays silent while no effect is set.
 */
#include "game/ui/common/buttons/button_sfx.h"

#include "engine/ui/widgets/button.h"
#include "game/ui/common/audio/sfx_params.h"

void ButtonSFX::OnStart() {
    Owner().Get<Button>().OnClick.Subscribe(this, &ButtonSFX::Play);
}

void ButtonSFX::Play() {
    if (m_sfx) {
        m_sfx->Play();
    }
}
