/*
 * Flies a pooled projectile to its target with a tween, and on arrival damages the hero and
 * returns it to the pool. Being disabled in mid-flight stops the tween and returns it as well.
 */
#include "game/battle/projectiles/monster_projectile.h"

#include "game/battle/arena/ingame_camera.h"
#include "game/battle/fx/effect_pool.h"
#include "game/battle/hero/player.h"

void MonsterProjectile::Prepare(Vec3 position, Vec3 target, float damage) {
    m_damage = damage;
    // Its picture points down.
    const Quat heading = Math::RotationZ(Math::AngleOf(target - position) + 90);
    Owner().SetLocalRotation(IngameCamera::Instance->Owner().LocalRotation() * heading);

    const TweenOptions flight{.speed = m_initialSpeed, .ease = Ease::InQuad};
    m_tween = Tween::Position(Owner(), {.from = position, .to = target, .options = flight});
    m_tween.OnComplete([this] { OnArrive(); });
}

void MonsterProjectile::OnArrive() {
    // The handle is dropped first, so that an OnDisable caused by the return does not free the
    // projectile again.
    m_tween = {};
    Player::Instance->OnTakeDamage(m_damage);
    EffectPool::Instance->Free(*this);
}

void MonsterProjectile::OnDisable() {
    if (!m_tween.IsDone()) {
        std::exchange(m_tween, {}).Stop();
        EffectPool::Instance->Free(*this);
    }
}
