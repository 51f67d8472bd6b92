/*
 * Plays effects through the template's own component: one way borrows an instance from EffectPool
 * and hands it back after m_destroyAfter, the other moves the shared instance and emits from it.
 */
#include "game/battle/fx/effect_fx.h"

#include "engine/animation/tween.h"
#include "engine/render/world/particle_system.h"
#include "game/battle/fx/effect_pool.h"

void EffectFX::Play(Vec3 position) {
    EffectPool& pool = *EffectPool::Instance;
    Object& instance = pool.Get(Template<>(Owner().SourceTemplate()), position, Math::RotationZ(0), &pool.Owner());
    Tween::Delay(&instance, m_destroyAfter, [&pool, &instance] { pool.Free(instance); });
}

void ParticleEmitFX::OnCreate() {
    const std::vector<ParticleSystem*> particles = Owner().FindAllInChildren<ParticleSystem>();
    m_particles.assign(particles.begin(), particles.end());
}

void ParticleEmitFX::Play(Vec3 position) {
    const Ptr shared = SharedEffectPool::Instance->Get(Template<ParticleEmitFX>(Owner().SourceTemplate()));
    shared->Owner().SetPosition(position);
    // The list is read from the shared instance, whose OnCreate filled it, not from the component
    // on which Play was called.
    for (const Ref<ParticleSystem>& particles : shared->m_particles) {
        particles->Emit(particles->FirstBurstCount());
    }
}
