#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/spline.h"
#include "engine/scene/object.h"

class Image;
class Sprite;
class SpriteRenderer;
class TrailRenderer;

// Glides between two offsets from the place where the object was created.
class LocalMoveAnimation : public Component {
public:
    enum class Type { Once, Loop, PingPong };

    Type m_type = Type::Once;
    Vec3 m_fromOffset{0};
    Vec3 m_toOffset{0};
    float m_duration = 1;

protected:
    void OnCreate() override { m_startPos = Owner().LocalPosition(); }
    void OnEnable() override;

private:
    Routine Move();
    void Place(float t);

    Vec3 m_startPos{0};
};

// Fades a sprite in whenever it is enabled.
class SpriteRendererAppear : public Component {
public:
    Ref<SpriteRenderer> m_renderer;
    float m_appearTime = 0.5f;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine Fade();

    float m_alpha = 1;
};

// Swings to and fro, by an angle and at a speed that are drawn once.
class RotateAnimation : public Component {
public:
    Vec2 m_angleMinMax{0};
    Vec2 m_speedMinMax{1};
    bool m_randomizeStartOffset = true;

protected:
    void OnStart() override;

private:
    void OnFrame() override;

    Quat m_minRotation{1, 0, 0, 0};
    Quat m_maxRotation{1, 0, 0, 0};
    Quat m_fromRotation{1, 0, 0, 0};
    Quat m_toRotation{1, 0, 0, 0};
    float m_timer = 0;
    float m_speed = 0;
};

// Shows another sprite for an instant, now and then.
class BlinkAnimation : public Component {
public:
    Ref<SpriteRenderer> m_spriteRenderer;
    Ptr<const Sprite> m_blinkSprite;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Routine Blink();

    Ptr<const Sprite> m_origSprite;
};

// Turns a sprite round, now and then.
class RandomSpriteFlip : public Component {
public:
    Ref<SpriteRenderer> m_spriteRenderer;
    Vec2 m_delayMinMax{1};

protected:
    void OnEnable() override;

private:
    Routine Flip();

    bool m_flipped = false;
};

// Gives its pictures one opaque colour from a gradient.
class RandomizeColor : public Component {
public:
    Gradient m_gradient;
    std::vector<Ref<Image>> m_images;
    std::vector<Ref<SpriteRenderer>> m_spriteRenderers;

protected:
    void OnStart() override;
};

// Mirrors the object's sprite half of the time, along each of the chosen axes.
class RandomMirror : public Component {
public:
    bool m_x = false;
    bool m_y = false;

protected:
    void OnStart() override;
};

// Draws the object's scale once.
class RandomizeScale : public Component {
public:
    float m_min = 1;
    float m_max = 2;

protected:
    void OnStart() override;
};

// Travels a path in the parent's space, and lays extra trail points so that the trail is smooth at any frame rate.
class SmoothSplineTrail : public Component {
public:
    Spline m_spline;
    Ref<TrailRenderer> m_trail;
    float m_duration = 1;
    float m_steps = 1;

protected:
    void OnEnable() override { m_time = 0; }

private:
    void OnFrame() override;

    float m_time = 0;
};

// Lets a control move every scroll view of the scene.
class Shortcuts : public Component {
public:
    void Scroll(float value);
};
