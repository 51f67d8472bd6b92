#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/tuples.h"
#include "zarn/core/stat_operation.h"

#include <optional>
#include <string>

class BaseEffectFX;
class LevelBlock;
class LevelBlockVisuals;
class MonsterProjectile;
class ParticleEmitFX;
class Projectile;

// A hero, with its stats at every level.
struct HeroRow {
    std::string IDText;
    Zarn::RowRefs<HeroStatRow> Stats;
};

// One stat of a hero at one level.
struct HeroStatRow {
    std::string IDText;
    int Level = 0;
    Ptr<const StatRow> Stat;
    float Value = 0;
};

// A piece of gear, with its stats at every level.
struct GearRow {
    std::string IDText;
    Zarn::RowRefs<GearStatRow> Stats;
};

// One stat of a piece of gear at one level.
struct GearStatRow {
    std::string IDText;
    int Level = 0;
    Ptr<const StatRow> Stat;
    float Value = 0;
};

// A kind of projectile.
struct ProjectileRow {
    std::string IDText;
    std::optional<int> SpawnInterval; // Physics steps.
    bool Pierce = false;
    bool ConsumeDamage = false;
    std::optional<int> MaxHits;
    Zarn::RowRefs<ProjectileStatRow> Stats;
    Template<Projectile> Prefab;
};

// A projectile at one level.
struct ProjectileStatRow {
    std::string IDText;
    int Level = 0;
    int Count = 0; // Projectiles per volley.
    Zarn::ArrayCell<EffectValue> OnHit;
};

// A kind of block on the play field.
struct LevelBlockRow {
    // Single bits, so that an effect can target several kinds.
    enum class BlockType { Monster = 2, Building = 4, Environment = 8, Boss = 16 };

    int ID = 0;
    std::string IDText;
    Zarn::RowRefs<LevelBlockStatRow> Stats;
    BlockType Type{};
    bool Alone = false;            // The generator gives the block its rows to itself,
    std::optional<int> SpaceAfter; // and keeps this many more free after it.
    int Width = 0;
    int Height = 0;
    bool ChaseHero = false;
    std::string Name;
    std::string TutorialText;
    Ptr<const RarityRow> Rarity;
    Ptr<const LevelBlockRow> Introduction; // The block whose introduction stands for this one.
    Template<LevelBlock> FunctionalPrefab;
    Template<LevelBlockVisuals> VisualPrefab;
    Ptr<const Sprite> Illustration;
    Ptr<const SFXParams> DeathSFX;

    // Empty when the block has no such level.
    Ptr<const LevelBlockStatRow> StatsAt(std::optional<int> level) const;
    int MaxLevel() const;
};

// A block at one level.
struct LevelBlockStatRow {
    std::string IDText;
    std::optional<int> Level;
    std::optional<float> HP; // Absent: indestructible.
    int Count = 0;
    Zarn::ArrayCell<EffectValue> Buffs;
    Zarn::ArrayCell<EffectValue> OnAppear;
    Zarn::ArrayCell<EffectValue> OnReachHero;
    Zarn::ArrayCell<EffectValue> OnProjectileHit;
    Zarn::ArrayCell<EffectValue> OnEndTurn;
    Zarn::ArrayCell<EffectValue> OnDeath;
};

// Something that a block or a projectile does.
struct EffectRow {
    enum class EffectType {
        MonsterDamage,
        SpawnMonsterProjectile,
        HealSelf,
        HealArea,
        SpawnMonster,
        ProjectileDamage,
        ProjectileAreaDamage,
        ProjectileChainDamage,
        SpawnProjectile,
        DamageOverTime,
        Jump,
        EnableGhostMode,
        DisableGhostMode,
        Shield,
        Charge,
        HealHero,
        DamageHitMultiply,
        AddEffect,
        MonsterDamageMultiplier,
        RemoveProjectile,
        ReplaceBlock,
        Devour,
    };
    enum class SpawnHealthType { Full, Self };

    // What a blank Range cell stands for.
    static constexpr int UnlimitedRange = 32767;

    int ID = 0;
    std::string IDText;
    EffectType Type = EffectType::MonsterDamage;
    Ptr<const StatRow> Stat;
    Ptr<const EffectRow> Effect;
    std::optional<bool> Refreshable;
    std::optional<LevelBlockRow::BlockType> TargetType;
    Ptr<const ProjectileRow> Projectile;
    std::optional<float> ProcChance;
    std::optional<int> Count;
    std::optional<int> RangeLeft;
    std::optional<int> RangeRight;
    std::optional<int> RangeTop;
    std::optional<int> RangeBottom;
    Zarn::RowRefs<LevelBlockRow> Monster;
    std::optional<SpawnHealthType> SpawnHealth;
    std::optional<bool> SpawnInheritsBuffs;
    std::optional<int> Duration; // Turns.
    std::optional<float> CameraShake;
    bool BypassShield = false;
    std::string AnimationTrigger;
    std::optional<int> Interval; // Turns; absent: the effect may act on every turn.
    std::optional<int> IntervalOffset;
    std::optional<float> AudioVolume;
    bool AllowOnMelee = false;
    Template<::MonsterProjectile> MonsterProjectile;
    Template<ParticleEmitFX> HitPointFX;
    Template<ParticleEmitFX> AreaBlockFX;
    Template<BaseEffectFX> HitBlockFX;
    Template<Object> VisualFX;
    Template<Object> ThrowFX;
    Ptr<const SFXParams> HitSFX;
};

// One way of modifying an attribute.
struct StatRow {
    std::string IDText;
    Ptr<const StatAttributeRow> Attribute;
    Zarn::StatOperation Operation = Zarn::StatOperation::Add;
    int Priority = 0;
    std::string Format;
    bool UseSIPrefix = false;

    static inline Ptr<const StatRow> HP, Damage, MonsterCount, BulletCount, MaxHits;
};

// A value that stats modify, and how it is shown.
struct StatAttributeRow {
    std::string IDText;
    int Order = 0;
    std::string Name;
    std::string Format;
    bool UseSIPrefix = false;
    Ptr<const Sprite> Icon;
};
