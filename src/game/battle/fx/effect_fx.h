#pragma once

#include "engine/scene/object.h"

class ParticleSystem;

// An effect that is played through its template, with no instance at hand: row.HitBlockFX->Play(position).
class BaseEffectFX : public Component {
public:
    virtual void Play(Vec3 position) = 0;
};

// Shows a pooled instance for a while.
class EffectFX : public BaseEffectFX {
public:
    float m_destroyAfter = 1;

    void Play(Vec3 position) override;
};

// Moves the one shared instance, and emits the first burst of each of its particle systems.
class ParticleEmitFX : public BaseEffectFX {
public:
    void Play(Vec3 position) override;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<ParticleSystem>> m_particles;
};
