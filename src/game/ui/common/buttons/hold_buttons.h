#pragma once

#include "engine/input/pointer_event.h"

class Button;
class Slider;

// Confirms something grave only after it has been held for a while.
class ConfirmButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Fills from 0 to 1 during the hold.
    Ref<Slider> m_slider;
    float m_requiredHoldTime = 5;

    void Prepare(Action onConfirm) { m_onConfirm = std::move(onConfirm); }
    void OnDown() { m_down = true; }
    void OnUp() { Reset(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { OnUp(); }

private:
    void OnDisable() override { Reset(); }
    void OnFrame() override;

    void Reset();

    float m_timer = 0;
    bool m_down = false;
    Action m_onConfirm;
};

// Takes over the button on its object, and clicks it again and again while it is held.
class HoldableButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    float m_initialTick = 0.35f;
    float m_fastTick = 0.1f;
    float m_holdDurationToFastTick = 2;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { m_down = false; }

private:
    void OnStart() override;
    void OnDisable() override { m_down = false; }
    void OnFrame() override;

    Ref<Button> m_button;
    bool m_down = false;
    float m_tick = 0;
    double m_downTimestamp = 0;
    double m_tickTimestamp = 0;
};
