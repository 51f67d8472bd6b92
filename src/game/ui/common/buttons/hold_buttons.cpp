/*
 * Turns a held pointer into one delayed confirmation or a series of clicks. In both, the pointer
 * handlers only mark the start and end, and the frame update measures the time.
 */
#include "game/ui/common/buttons/hold_buttons.h"

#include "engine/async/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"

void ConfirmButton::OnPointerDown(PointerEvent&) {
    if (CanvasGroup::AllowsInteraction(Owner())) {
        OnDown();
    }
}

void ConfirmButton::OnFrame() {
    if (!m_down) {
        return;
    }
    // Counts the share of the hold: at 5 seconds required, each second adds 0.2.
    m_timer += Time::Delta() / m_requiredHoldTime;
    m_slider->SetValue(m_timer);
    if (m_timer >= 1) {
        // Resetting first makes one hold confirm once, and the copied action survives if its own
        // call replaces it.
        Reset();
        if (const Action onConfirm = m_onConfirm) {
            onConfirm();
        }
    }
}

void ConfirmButton::Reset() {
    m_down = false;
    m_timer = 0;
    m_slider->SetValue(0);
}

void HoldableButton::OnStart() {
    m_button = Owner().Get<Button>();
    m_button->SetEnabled(false);
}

void HoldableButton::OnPointerDown(PointerEvent&) {
    m_down = true;
    m_tick = m_initialTick;
    m_downTimestamp = m_tickTimestamp = Time::Now();
    // At once, since a tap may be over before the frame's updates.
    Owner().Get<Button>().OnClick.Raise();
}

void HoldableButton::OnFrame() {
    if (!m_down) {
        return;
    }
    const double now = Time::Now();
    if (now > m_tickTimestamp + m_tick) {
        m_tickTimestamp = now;
        m_button->OnClick.Raise();
    }
    // With the defaults, clicks come 0.35 seconds apart at first, and 0.1 apart after 2 seconds.
    if (now > m_downTimestamp + m_holdDurationToFastTick) {
        m_tick = m_fastTick;
    }
}
