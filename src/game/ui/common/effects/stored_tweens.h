#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

// Base of the components that keep a tween's settings, play it on their own object and stop it when disabled.
class StoredTween : public Component {
public:
    // Plays it whenever the component is enabled.
    bool m_onEnable = true;

    // Starts over if it is playing.
    void Play();

private:
    virtual Tween Start() = 0;

    void OnEnable() override;
    void OnDisable() override { m_tween.Stop(); }

    Tween m_tween;
};

class TweenGraphicColor : public StoredTween {
public:
    TweenSettings<Color> m_settings;

private:
    Tween Start() override;
};

class TweenSpriteRendererColor : public StoredTween {
public:
    TweenSettings<Color> m_settings;

private:
    Tween Start() override;
};

class TweenScale : public StoredTween {
public:
    TweenSettings<Vec3> m_settings;

private:
    Tween Start() override { return Tween::Scale(Owner(), m_settings); }
};

class TweenLocalPosition : public StoredTween {
public:
    TweenSettings<Vec3> m_settings;

private:
    Tween Start() override { return Tween::LocalPosition(Owner(), m_settings); }
};

// Between Euler angles in degrees.
class TweenLocalRotation : public StoredTween {
public:
    TweenSettings<Vec3> m_settings;

private:
    Tween Start() override { return Tween::LocalAngles(Owner(), m_settings); }
};

// Shakes its object's local position, with the strength multiplied by a magnitude.
class ShakeTransform : public Component {
public:
    ShakeSettings m_settings;

    void Shake(float magnitude) { Shake(m_settings, magnitude); }
    void Shake(ShakeSettings settings, float magnitude);
};
