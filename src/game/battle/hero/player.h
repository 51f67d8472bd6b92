#pragma once

#include "engine/animation/tween.h"
#include "game/data/rows/forward.h"
#include "protocol/battles.h"
#include "zarn/core/singleton_behaviour.h"
#include "zarn/core/stats.h"

class Animator;
class LevelObjectIndicator;
class Projectile;
class ProjectileSpawner;
class SFXParams;
class Trajectory;

// The hero: its health and stats, its aim and shot, and its walk along the bottom row.
class Player : public SingletonBehaviour<Player> {
public:
    using StatSet = Zarn::Stats<Ptr<const StatAttributeRow>>;
    // With the change, and the health after it.
    using OnHealthChangeDelegate = Signal<float, float>;

    Ref<ProjectileSpawner> m_projectileSpawner;
    Ref<Trajectory> m_aimTrajectory;
    Ref<LevelObjectIndicator> m_stateIndicator;
    Ref<Object> m_heroTransform;
    Ref<Animator> m_animator;
    Ref<Object> m_nextPositionIndicator;
    Ref<Object> m_healthBar;
    Ptr<const SFXParams> m_landSFX;
    Ptr<const SFXParams> m_healSFX;
    Ptr<const SFXParams> m_takeDamageSFX;
    Ptr<const SFXParams> m_deathSFX;

    static inline Signal<> OnAim;
    static inline Signal<> OnShoot;
    static inline Signal<> OnReady;
    static inline Signal<> OnReachedCastle;
    // Only for damage.
    static inline OnHealthChangeDelegate OnHealthChange;

    // The modifiers of the equipped hero and gear. Throws when no hero is equipped.
    static StatSet GatherStats();
    static float GetCombinedHP();

    // Not to be confused with Tracked::IsAlive, which it hides: this one is about health.
    bool IsAlive() const { return m_health > 0; }
    bool ReadyToShoot() const { return m_readyToShoot; }
    bool Aiming() const { return m_aiming; }
    const StatSet& Stats() const { return m_stats; }
    Object& NextPositionIndicator() const { return *m_nextPositionIndicator; }

    // Also assembles the volley, so the battle's campaign must be known by now.
    void Prepare();
    Protocol::BattleState::PlayerState Save() const;
    // After Prepare, and once the battle's turn is set.
    void Load(const Protocol::BattleState::PlayerState& msg);

    void Aim(Vec2 aimPosition);
    void CancelAim();
    void Shoot(Vec2 aimPosition);

    void OnProjectileHitBottom(Projectile& projectile, Vec2 point);
    Tween MoveToNextPlace();
    // The nearest place on the hero's row that no indestructible block holds.
    Vec3 AvoidObstacles(Vec3 position) const;
    Tween Move(Vec3 to, float speed, Action onCompleted);
    void MoveToCastle();

    void OnTakeDamage(float damage);
    void Heal(float health);
    void Die();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_moveSequence.Stop(); }

private:
    void OnAdvanceEnd();
    void OnLevelEnd(Protocol::BattleResult result);

    Routine EntrySequence();
    Vec3 PlaceAt(float x) const;

    bool m_readyToShoot = false;
    bool m_aiming = false;
    StatSet m_stats;
    float m_health = 0;
    float m_maxHealth = 0;
    Vec3 m_initialPosition{0};
    std::optional<float> m_firstProjectileBottomHitPosition;
    RoutineHandle m_entrySequence;
    Tween m_moveSequence;
};
