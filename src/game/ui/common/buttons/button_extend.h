#pragma once

#include "base/color.h"
#include "engine/input/pointer_event.h"

class Graphic;

// Darkens the button on its object while that is pressed.
class ButtonExtend : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // When left empty, all that are active at the first press.
    std::vector<Ref<Graphic>> m_graphics;
    Color m_downColor{0.75f, 0.75f, 0.75f, 1};

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    struct ColorMapping {
        Ref<::Graphic> Graphic;
        ::Color Color;
        // What was last written. A channel that differs from it was set by someone else, and stays so.
        ::Color Tinted;
    };

    void OnDisable() override;

    void SaveColors();
    void StartTween(bool down);
    Routine TweenTint(bool down);
    void Tint(float amount);

    // Held from a press until its release has played out.
    std::vector<ColorMapping> m_mappings;
    RoutineHandle m_tween;
    bool m_down = false;
};
