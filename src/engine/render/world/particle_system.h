#pragma once

#include "engine/animation/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/world/world_renderer.h"

// Each particle draws its own value from between the ends. `{2}` is always 2.
struct ParticleRange {
    float min = 0;
    float max = min;
};

// So many particles at once, this many seconds into each run.
struct ParticleBurst {
    int count = 0;
    float time = 0;
};

// Lengths are in the units of the system's object, angles in degrees counter-clockwise from +x, times in game seconds.
struct ParticleSettings {
    // A disc when empty.
    Ptr<const Sprite> sprite = {};
    BlendMode blend = BlendMode::Normal;

    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    // Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts = {};
    int maxParticles = 1000;
    // Particles stay behind when the object moves.
    bool worldSpace = false;

    // They start within this box around the origin, and then `radius` further along their direction.
    Vec2 area = {0, 0};
    ParticleRange radius = {};
    ParticleRange direction = {0, 360};
    ParticleRange speed = {};
    ParticleRange lifetime = {1};
    // The width; the height follows the sprite's proportions.
    ParticleRange size = {1};
    ParticleRange rotation = {};
    // Degrees a second.
    ParticleRange spin = {};
    // Turns the sprite's +x along the flight.
    bool faceVelocity = false;
    Vec2 gravity = {0, 0};
    // The rate at which speed is lost, per second.
    float drag = 0;
    // Each particle takes one of these; white when there are none.
    std::vector<Color> colors = {};

    // Factors over a life that runs from 0 to 1.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife = {};
};

// Emits, moves and draws particles. Under a canvas it is drawn as its object's graphic, so that object may have no
// other. Disabling removes the particles.
class ParticleSystem : public WorldRenderer {
public:
    ParticleSettings m_settings;

    explicit ParticleSystem(ParticleSettings settings = {}, int sortingOrder = 0);

    // Starts a run from its beginning.
    void Play();
    // Ends the emission; the particles live on.
    void Stop() { m_playing = false; }
    void Clear() { m_particles.clear(); }
    // Works whether or not a run is playing.
    void Emit(int count);

    bool IsPlaying() const { return m_playing; }
    float Duration() const { return m_settings.duration; }
    int FirstBurstCount() const { return m_settings.bursts.empty() ? 0 : m_settings.bursts.front().count; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Draw(DrawList& list, const WorldView& view) override;
    // `worldToScreen` places the world's xy plane.
    void DrawParticles(DrawList& list, const Affine& localToScreen, const Affine& worldToScreen, Color tint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { JoinCanvas(); }

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Angle;
        float Spin;
        Color Tint;
        float Lifetime;
        float Age = 0;
    };

    void OnLateFrame() override;
    void JoinCanvas();
    void Advance(float seconds);
    void RunEmission(float seconds);
    Affine EmitterPlacement() const;
    Particle NewParticle(const Affine& emitter) const;

    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_time = 0;
    // The fraction of a particle that the rate has earned but not yet emitted.
    float m_owed = 0;
    float m_qualityOwed = 0;
};
