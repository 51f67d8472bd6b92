/*
 * Fades a button's graphics to a darker colour on a press and back on the release. The press saves
 * the colours, a routine then blends them frame by frame through Tint, and the end of the release
 * drops them. Disabling the component cuts this short.
 */
#include "game/ui/common/buttons/button_extend.h"

#include "engine/async/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/control.h"

namespace {

constexpr float TintDuration = 0.1f;

} // namespace

void ButtonExtend::OnPointerDown(PointerEvent&) {
    if (!Owner().Get<Control>().IsInteractable()) {
        return;
    }
    // A press during a release finds colours still saved. Saving again would take half-tinted
    // colours for the real ones.
    if (m_mappings.empty()) {
        SaveColors();
    }
    StartTween(true);
}

void ButtonExtend::OnPointerUp(PointerEvent&) {
    // Not set if the press was refused or the component has been disabled since.
    if (m_down) {
        StartTween(false);
    }
}

void ButtonExtend::OnDisable() {
    m_tween.Stop();
    // Must come before the colours are cleared, as it writes them back.
    Tint(0);
    m_mappings.clear();
    m_down = false;
}

void ButtonExtend::SaveColors() {
    if (m_graphics.empty()) {
        const std::vector<Graphic*> found = Owner().FindAllInChildren<Graphic>();
        m_graphics.assign(found.begin(), found.end());
    }
    for (const Ref<Graphic>& graphic : m_graphics) {
        if (graphic) {
            m_mappings.push_back({graphic, graphic->GetColor(), graphic->GetColor()});
        }
    }
}

void ButtonExtend::StartTween(bool down) {
    m_down = down;
    m_tween.Stop();
    m_tween = StartRoutine(TweenTint(down));
}

// In real time, since buttons are also pressed over a paused game.
Routine ButtonExtend::TweenTint(bool down) {
    for (float timer = 0; timer < 1; timer += Time::UnscaledDelta() / TintDuration) {
        Tint(down ? timer : 1 - timer);
        co_await NextFrame();
    }
    // The loop ends short of the full amount, so the last step is set exactly.
    Tint(down ? 1 : 0);
    if (!down) {
        m_mappings.clear();
    }
}

void ButtonExtend::Tint(float amount) {
    for (ColorMapping& mapping : m_mappings) {
        if (!mapping.Graphic) {
            continue;
        }
        const Color shown = mapping.Graphic->GetColor();
        for (float Color::*channel : {&Color::R, &Color::G, &Color::B, &Color::A}) {
            if (shown.*channel != mapping.Tinted.*channel) {
                mapping.Color.*channel = shown.*channel;
            }
        }
        // A red of 1 with a down colour of 0.75 shows as 0.875 at amount 0.5.
        mapping.Tinted = Math::Lerp(mapping.Color, mapping.Color * m_downColor, amount);
        mapping.Graphic->SetColor(mapping.Tinted);
    }
}
