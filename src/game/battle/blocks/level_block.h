#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "game/battle/grid.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/tuples.h"
#include "protocol/battles.h"

class Animation;
class Decal;
class Level;
class LevelBlockShaderEffects;
class LevelObjectIndicator;
class LootFX;

namespace Zarn {
class FX;
}

// One defender on the grid: a monster, a building, a piece of the landscape or a boss. What it does besides standing
// and taking damage is described by effects, which are in level_block_effects.cpp.
class LevelBlock : public Component {
public:
    enum class RemoveReason { Destroyed, ReachPlayer };

    // An effect that stays on a block. A block has at most one of each type.
    struct BuffEffect {
        Ref<Object> Parent;
        Ptr<const EffectRow> Effect;
        float Value = 0;
        // The turns left; absent for a permanent one.
        std::optional<int> Duration;
        Ref<Object> Visual;

        // Does nothing when the buff has one already, has none to show, or has left its block.
        void CreateVisual();
        void DestroyVisual();
    };

    struct Damage {
        bool Killed = false;
        float Dealt = 0;
    };

    static inline Signal<LevelBlock&> OnAppear;
    static inline Signal<LevelBlock&, RemoveReason> OnRemove;

    Ref<LevelBlockShaderEffects> ShaderEffects;
    // Holds the picture and the buffs' visuals.
    Ref<Object> BlockParent;
    // Neither shown nor hidden at the start, and it never reaches the hero.
    bool m_showAlways = false;
    Ref<LevelObjectIndicator> m_stateIndicator;
    // The child that spawning, jumping and charging move.
    Ref<Object> m_moveParent;
    Ref<Animation> m_appearAnimation;
    float m_spawnDuration = 0.3f;
    Curve m_spawnDistance;
    Curve m_spawnYOffset;
    // All four are optional.
    Template<LootFX> m_lootFXPrefab;
    Template<Zarn::FX> m_levelBlockDisappearFX;
    Template<Decal> m_deathDecal;
    Ptr<const SFXParams> m_sfxDeath;

    void Prepare(Shared<Level> level, const LevelBlockRow& data, const LevelBlockStatRow& statLevel, int x, int y,
                 float healthMultiplier);
    // For a block that is only looked at.
    void Prepare(const LevelBlockRow& data) { m_data = &data; }
    void SetPosition(int x, int y, int rowOffset);

    const LevelBlockRow& Data() const { return *m_data; }
    int X() const { return m_cell.X; }
    int Y() const { return m_cell.Y; }
    GridRect Rect() const { return {m_cell.X, m_cell.Y, m_data->Width, m_data->Height}; }
    bool Destroyed() const { return m_destroyed; }
    // In the arena, as opposed to waiting beyond its top.
    bool IsShown() const { return Owner().IsActive() && !m_destroyed; }
    bool IsDestroyable() const { return m_statLevel->HP.has_value(); }
    float Health() const { return m_health; }
    float MaxHealth() const { return m_maxHealth; }
    float GetMeleeDamage() const;
    float GetProjectileDamage() const;

    // Keeps the health between 0 and its maximum, and returns the change that was made.
    float ChangeHealth(float delta);
    void SetHealth(float maxHealth, float health);
    Damage TakeDamage(float damage);
    // A projectile's hit, to which the block first reacts.
    Damage OnHit(float damage);
    // Takes the block off the grid, which counts toward victory.
    void Remove(RemoveReason reason);
    void Destroy();

    void Appear(bool animate);
    void Disappear(bool destroyAfter);
    void OnTurnEnd();
    // Lifts the block above the arena's dimming.
    void SetHighlighted(bool highlight);

    Protocol::BattleState::BlockState Save() const;
    void Load(const Protocol::BattleState::BlockState& msg);

    // The cells that an effect reaches from `origin`.
    static GridRect AreaAround(const GridRect& origin, const EffectRow& effect);
    // Draws against the effect's chance, if it has one.
    static bool Procs(const EffectRow& effect);
    // Whether this is a kind of block that the effect is aimed at.
    bool CanApplyEffect(const EffectRow& effect) const;
    // Whether a shield stops a projectile's effect that strikes the surface with this normal.
    bool IsBlockedByShield(const EffectRow& effect, Vec2 normal) const;
    bool HasBuff(EffectRow::EffectType type) const { return static_cast<bool>(FindBuff(type)); }
    // The new or renewed buff, whose visual the caller creates; empty when nothing changed.
    Shared<BuffEffect> AddEffect(const EffectRow& effect, float value);

private:
    using Effects = Zarn::ArrayCell<EffectValue>;

    void OnLevelStart();
    void OnAdvanceStart();
    void Die();
    Routine ReachHero();
    // Glides the picture from a point in the world into the block's place.
    Routine SpawnAnimation(Vec3 position, float delay);
    void SetAlpha(float alpha);
    void SetSolid(bool solid);

    bool CanPerformEffect(const EffectRow& effect, bool willMelee) const;
    void PerformEffects(const Effects& effects, bool willMelee);
    void PerformBuffs(bool willMelee);
    void PerformEffect(const EffectRow& effect, float value);
    // False when it came to nothing, and there is nothing to show.
    bool Act(const EffectRow& effect, float value);
    bool ActOnArea(const EffectRow& effect, const std::function<bool(LevelBlock&)>& act);
    bool SpawnMonsters(const EffectRow& effect, int level);
    void HandDown(const EffectRow& effect, LevelBlock& spawned);
    bool Jump(const EffectRow& effect);
    bool Charge(const EffectRow& effect);
    void MoveTo(GridCell cell);
    GridRect EffectAreaRect(const EffectRow& effect) const { return AreaAround(Rect(), effect); }
    std::vector<GridCell> GenerateRandomCoordinates(const EffectRow& effect) const;
    void DoVisual(const EffectRow& effect);
    void DoAreaVisual(const EffectRow& effect, LevelBlock& target, Action after);

    float DamageMultiplier() const;
    Shared<BuffEffect> FindBuff(EffectRow::EffectType type) const;
    // In place of one of the same type.
    void SetBuff(const EffectRow& effect, float value, std::optional<int> duration);
    void RemoveBuff(Shared<BuffEffect> buff);
    void ClearBuffs();

    Shared<Level> m_level;
    Ptr<const LevelBlockRow> m_data;
    Ptr<const LevelBlockStatRow> m_statLevel;
    Ref<LevelBlockVisuals> m_blockVisuals;
    GridCell m_cell;
    float m_health = 0;
    float m_maxHealth = 0;
    std::vector<Shared<BuffEffect>> m_buffs;
    // The turn ends that it has seen.
    int m_turnCounter = 0;
    // From the killing blow on, while its last effects may still strike it.
    bool m_dying = false;
    bool m_destroyed = false;
    bool m_highlighted = false;
    Tween m_disappearTween;
    RoutineHandle m_spawnAnimation;
};
