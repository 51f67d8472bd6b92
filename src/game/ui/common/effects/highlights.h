#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Graphic;
class Image;
class RectTransform;

// Shows a graphic for one pass through a gradient.
class Flash : public Component {
public:
    Ref<Graphic> m_graphic;
    float m_duration = 0;
    Gradient m_gradient;

    void Play();

private:
    void OnDisable() override { m_tween.Complete(); }

    void Paint(float progress);
    void Hide();

    Tween m_tween;
};

// Loops graphics through a gradient, in game time.
class AnimatedGradientColor : public Component {
public:
    std::vector<Ref<Graphic>> m_graphics;
    Gradient m_gradient;
    // Seconds to a loop.
    float m_evaluationTime = 1;

private:
    void OnFrame() override;

    float m_timer = 0;
};

// Pulses an image between two colours, even while game time stands still.
class HighlightImage : public Component {
public:
    Ref<Image> m_image;
    Color m_startColor;
    Color m_endColor;
    // Seconds from one colour to the other.
    float m_time = 1;

private:
    void OnEnable() override { StartRoutine(Pulse()); }
    void OnDisable() override { StopRoutines(); }

    Routine Pulse();
};

// Sends a marker, a child of the frame, clockwise along the frame's edge from its top left corner.
class FrameHighlight : public Component {
public:
    Ref<RectTransform> m_rect;
    Ref<RectTransform> m_object;
    // Units a second.
    Vec2 m_speedMinMax{100, 500};

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

    Routine Circle();
    Routine Travel(Vec2 from, Vec2 to);

    float m_speed = 0;
};
