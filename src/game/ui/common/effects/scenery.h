#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/object.h"

#include <optional>

class Sprite;
class SpriteRenderer;

// Varies sprites at random. Each flag does its work on the next frame and then clears itself.
class ShuffleSprites : public Component {
public:
    std::vector<Ref<SpriteRenderer>> m_renderers;
    bool m_shuffleSprites = false;
    std::vector<Ptr<const Sprite>> m_sprites;
    // By quarter turns.
    bool m_rotate = false;
    bool m_shuffleColors = false;
    Gradient m_colorGradient;
    bool m_mirror = false;

private:
    void OnFrame() override;
    void Vary(SpriteRenderer& renderer) const;
};

// Makes waves of the active objects below it: each drifts, shrinks and changes colour, and then begins again.
class WaveMaker : public Component {
public:
    // Over a wave's life.
    Gradient m_color;

private:
    class Wave {
    public:
        explicit Wave(Object& object);
        void Advance(const Gradient& color);

    private:
        void BeginCycle();

        Ref<Object> m_object;
        Ref<SpriteRenderer> m_renderer;
        Vec3 m_startPos;
        Vec3 m_startScale;
        float m_speed = 0;
        float m_duration = 0;
        float m_scaleFactor = 1;
        // Absent between cycles.
        std::optional<float> m_timer;
    };

    void OnStart() override;
    void OnFrame() override;
    void AddWavesBelow(const Object& parent);

    std::vector<Wave> m_waves;
};

// Gives the Animator on its object a speed within m_variation of m_speed, so that copies drift apart.
class VariateAnimatorSpeed : public Component {
public:
    float m_speed = 1;
    float m_variation = 0;

private:
    void OnStart() override;
};

// Takes on the main camera's local rotation when it starts.
class UseCameraRotation : public Component {
private:
    void OnStart() override;
};
