#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "game/data/rows/forward.h"

class Animation;
class AudioClip;
class GameManager;
class LevelBlock;
class ParticleEmitFX;
class ProjectileSpawner;
class TrailRenderer;

// One on-hit effect of one projectile. The value shrinks as a projectile uses up its damage.
struct ProjectileEffect {
    Ptr<const EffectRow> Effect;
    float Value = 0;
};

// What is left behind for a moment where a projectile vanished.
class ProjectileDisappearFX : public Component {
public:
    // On a child, which is hidden until Play.
    Ref<Animation> m_animation;

    void Play();

protected:
    void OnCreate() override;
};

// A shot of the hero. It sweeps a circle along its way each frame, bounces, and works its effects on what it strikes.
class Projectile : public Component {
public:
    // How a bounce sounds.
    struct HitAudio {
        std::vector<Ptr<const AudioClip>> Clips;
        float MinVolume = 1;
        float MaxVolume = 1;
        float MinPitch = 1;
        float MaxPitch = 1;
    };

    static constexpr float Radius = 0.15f;
    // No bounce leaves it flatter than this many degrees, or it could shuttle between the walls for ever.
    static constexpr float HorizontalMinimumAngle = 5;

    Ref<Object> m_visual;
    Ref<ProjectileDisappearFX> m_projectileDisappearFX;
    LayerMask m_layerMask = AllLayers;
    bool m_alignWithVelocity = true;
    HitAudio m_hitWallAudio;
    Template<ParticleEmitFX> m_hitWallFX;
    // Optional. It is told of bounces, so that it does not cut corners.
    Ref<TrailRenderer> m_trail;

    // Throws when the row has no such level.
    static const ProjectileStatRow& StatsAt(const ProjectileRow& data, std::optional<float> level);

    void OnSpawn(GameManager& game, ProjectileSpawner& spawner, const ProjectileRow& projectileData,
                 const ProjectileStatRow& levelData, Vec2 force);

    // Before the volley's speed multiplier.
    Vec2 Velocity() const { return m_velocity; }

    // Either one ends the flight at once. Remove also plays the disappear effect.
    void Remove();
    void Destroy();

private:
    static constexpr int MaxCastHits = 10;

    void OnFrame() override;

    void ResolveCollisions(Vec2 startPosition, Vec2 deltaPosition, int recursionCount);
    std::span<const CastHit> Cast(Vec2 startPosition, Vec2 deltaPosition);
    bool BeginsContact(const CastHit& hit, Vec2 deltaPosition);
    bool SurvivesHit(Vec2 deltaPosition, const CastHit& hit, LevelBlock& block);
    void Bounce(const CastHit& hit, Vec2& deltaPosition);
    void PlayWallHitFX(Vec2 hitPoint);
    void AlignWithVelocity();

    // Both say whether the projectile is spent.
    bool PerformEffects(Vec2 deltaPosition, const CastHit& hit, LevelBlock& block, int nextHitCount);
    bool PerformEffect(Vec2 deltaPosition, ProjectileEffect& effect, const CastHit& hit, LevelBlock& block,
                       int nextHitCount);
    void SpawnProjectiles(Vec2 deltaPosition, const ProjectileEffect& effect, const CastHit& hit);

    static inline std::array<CastHit, MaxCastHits> sm_results;

    bool IsOverlapping(const Object* target) const;
    void StopOverlapping(const Object* target);

    // What every frame reads comes first, and inside the projectile itself: thousands of them are in flight at once.
    Ref<ProjectileSpawner> m_spawner;
    Vec2 m_velocity{0};
    // What it touches and has already reacted to, at most one for each hit of a cast. These are only compared, never
    // followed.
    int m_overlappingCount = 0;
    std::array<const Object*, MaxCastHits> m_overlapping{};
    Ref<GameManager> m_game;
    Ptr<const ProjectileRow> m_projectileData;
    std::vector<ProjectileEffect> m_onHitEffects;
    int m_hitCount = 0;
};
