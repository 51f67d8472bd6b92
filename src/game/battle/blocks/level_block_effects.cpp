/*
 * Carries out the effects described by the data rows. PerformEffects and PerformBuffs filter by
 * melee and turn interval, PerformEffect draws the chance, and Act does the work and reports
 * whether there is something to show, which DoVisual then plays. Effects on an area go through the
 * level, which is handed a callback to run on a target block. Jumps and charges change the cell at
 * once and let the picture glide after it. Buffs are held one per type, and shared pointers keep
 * them alive while a thrown visual is in flight.
 */
#include "engine/async/random.h"
#include "game/battle/arena/ingame_camera.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/blocks/level_block_visuals.h"
#include "game/battle/fx/effect_fx.h"
#include "game/battle/fx/effect_pool.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/level.h"
#include "game/battle/projectiles/monster_projectile.h"
#include "zarn/core/utils/random_picks.h"

using EffectType = EffectRow::EffectType;

namespace {

int RangeOf(std::optional<int> range) {
    return range.value_or(EffectRow::UnlimitedRange);
}

std::vector<Ptr<const LevelBlockRow>> PickMonsters(const EffectRow& effect) {
    std::vector<Ptr<const LevelBlockRow>> monsters;
    // Without a count, each listed monster comes once, in random order. With one, the draws are
    // independent: a count of 3 from A and B may give A, A, B.
    if (!effect.Count) {
        monsters = effect.Monster.Elements();
        Zarn::Extensions::Shuffle(monsters);
    } else if (!effect.Monster.empty()) {
        std::generate_n(std::back_inserter(monsters), *effect.Count,
                        [&] { return Zarn::Extensions::GetRandom(effect.Monster.Elements()); });
    }
    return monsters;
}

} // namespace

void LevelBlock::BuffEffect::CreateVisual() {
    if (!Visual && Effect->VisualFX && Parent) {
        Visual = EffectPool::Instance->Get(Effect->VisualFX, Parent->Position(), Parent->Rotation(), Parent.Get());
    }
}

void LevelBlock::BuffEffect::DestroyVisual() {
    // Emptying the field first means that a second call finds nothing, and the visual goes back to
    // the pool once.
    if (const Ref<Object> visual = std::exchange(Visual, nullptr)) {
        EffectPool::Instance->Free(*visual);
    }
}

GridRect LevelBlock::AreaAround(const GridRect& origin, const EffectRow& effect) {
    const int left = RangeOf(effect.RangeLeft);
    const int top = RangeOf(effect.RangeTop);
    // The size includes the origin's own: a block of 1 by 1 at (3, 5) with a range of 1 on each
    // side gives a corner of (2, 4) and a size of 3 by 3.
    return {origin.X - left, origin.Y - top, left + origin.Width + RangeOf(effect.RangeRight),
            top + origin.Height + RangeOf(effect.RangeBottom)};
}

bool LevelBlock::Procs(const EffectRow& effect) {
    return !effect.ProcChance || Random::Value() <= *effect.ProcChance;
}

bool LevelBlock::CanApplyEffect(const EffectRow& effect) const {
    // Every bit of the block's type must be in the target mask: type 2 passes a mask of 6, while
    // type 1 does not.
    return !effect.TargetType || (static_cast<int>(m_data->Type) & ~static_cast<int>(*effect.TargetType)) == 0;
}

bool LevelBlock::IsBlockedByShield(const EffectRow& effect, Vec2 normal) const {
    constexpr float SinOneDegree = 0.017452406f;
    // The normal must point downward by more than one degree, so the shield covers the underside,
    // and hits on upright sides or the top get through.
    return !effect.BypassShield && -normal.y > SinOneDegree && HasBuff(EffectType::Shield);
}

bool LevelBlock::CanPerformEffect(const EffectRow& effect, bool willMelee) const {
    if (willMelee && !effect.AllowOnMelee) {
        return false;
    }
    if (!effect.Interval) {
        return true;
    }
    // An interval of 3 with an offset of 1 matches counts 1, 4 and 7. An interval of 0 cannot be a
    // divisor; there the count itself must equal the offset, which suits an effect for a single
    // turn.
    const int phase = *effect.Interval != 0 ? m_turnCounter % *effect.Interval : m_turnCounter;
    return phase == effect.IntervalOffset.value_or(0);
}

void LevelBlock::PerformEffects(const Effects& effects, bool willMelee) {
    if (m_destroyed) {
        return;
    }
    for (const auto& [effect, value] : effects) {
        if (CanPerformEffect(*effect, willMelee)) {
            PerformEffect(*effect, value);
        }
    }
}

void LevelBlock::PerformBuffs(bool willMelee) {
    // Works on a copy, newest first, because an effect may add or remove buffs while the loop
    // runs. Buffs added meanwhile wait for the next turn end.
    for (const Shared<BuffEffect>& buff : std::vector(m_buffs.rbegin(), m_buffs.rend())) {
        if (!CanPerformEffect(*buff->Effect, willMelee)) {
            // A buff held back by its interval or by melee does not use up a turn of its duration.
            continue;
        }
        PerformEffect(*buff->Effect, buff->Value);
        if (m_destroyed) {
            return;
        }
        // Counted after acting, so a duration of 2 acts on two turns and goes with the second. A
        // failed chance draw still uses up the turn.
        if (buff->Duration && *buff->Duration <= 1) {
            RemoveBuff(buff);
        } else if (buff->Duration) {
            --*buff->Duration;
        }
    }
}

void LevelBlock::PerformEffect(const EffectRow& effect, float value) {
    if (Procs(effect) && Act(effect, value)) {
        DoVisual(effect);
    }
}

bool LevelBlock::Act(const EffectRow& effect, float value) {
    switch (effect.Type) {
    case EffectType::MonsterDamage: Player::Instance->OnTakeDamage(value * DamageMultiplier()); return true;
    case EffectType::SpawnMonsterProjectile: {
        EffectPool& pool = *EffectPool::Instance;
        pool.Get(effect.MonsterProjectile, Owner().Position(), Math::RotationZ(0), &pool.Owner())
            .Prepare(Owner().Position(), Player::Instance->Owner().Position(), value);
        return true;
    }
    case EffectType::HealSelf: ChangeHealth(value); return true;
    case EffectType::HealArea:
        return ActOnArea(effect, [&](LevelBlock& target) {
            // A target at full health reports no change, so it gets no visual and does not count
            // as healed.
            const bool healed = target.ChangeHealth(value) != 0;
            if (healed) {
                DoAreaVisual(effect, target, nullptr);
            }
            return healed;
        });
    case EffectType::AddEffect:
        return ActOnArea(effect, [&](LevelBlock& target) {
            const Shared<BuffEffect> buff = target.AddEffect(*effect.Effect, value);
            if (buff) {
                // The buff works at once, but its visual waits for the thrown object to land.
                // Should the buff be removed before that, its empty parent makes CreateVisual do
                // nothing.
                DoAreaVisual(effect, target, [buff] { buff->CreateVisual(); });
            }
            return static_cast<bool>(buff);
        });
    case EffectType::DamageOverTime:
        // Shown first, since the damage may be the block's end.
        if (CanApplyEffect(effect)) {
            DoVisual(effect);
            TakeDamage(value);
        }
        // False keeps PerformEffect from playing the visual a second time.
        return false;
    case EffectType::SpawnMonster: return SpawnMonsters(effect, Math::Saturate(value));
    case EffectType::Jump: return Jump(effect);
    case EffectType::Charge: return Charge(effect);
    case EffectType::EnableGhostMode: SetSolid(false); return true;
    case EffectType::DisableGhostMode: SetSolid(true); return true;
    default: return false;
    }
}

bool LevelBlock::ActOnArea(const EffectRow& effect, const std::function<bool(LevelBlock&)>& act) {
    return m_level->ActOnArea(effect, EffectAreaRect(effect), this, act);
}

bool LevelBlock::SpawnMonsters(const EffectRow& effect, int level) {
    const std::vector<GridCell> cells = GenerateRandomCoordinates(effect);
    std::vector<Ptr<const LevelBlockRow>> monsters = PickMonsters(effect);
    bool spawnedAny = false;
    for (const GridCell cell : cells) {
        // When the last monster does not fit this cell, the cell is passed over and the same
        // monster is tried on the next one.
        if (monsters.empty() || !m_level->IsFree(*monsters.back(), cell.X, cell.Y)) {
            continue;
        }
        if (LevelBlock* spawned = m_level->SpawnLevelBlock(*monsters.back(), level, cell.X, cell.Y, true)) {
            // Buffs and health are handed down before Appear, whose effects may already depend on
            // them.
            HandDown(effect, *spawned);
            spawned->m_spawnAnimation =
                spawned->StartRoutine(spawned->SpawnAnimation(m_moveParent->Position(), Random::Range(0.05f, 0.15f)));
            spawned->Appear(true);
            spawnedAny = true;
        }
        // Dropped even if the level returned no block, so a monster that could not be spawned does
        // not hold up the others.
        monsters.pop_back();
    }
    return spawnedAny;
}

void LevelBlock::HandDown(const EffectRow& effect, LevelBlock& spawned) {
    const bool inheritsBuffs = effect.SpawnInheritsBuffs.value_or(false);
    if (inheritsBuffs) {
        for (const Shared<BuffEffect>& buff : m_buffs) {
            // SetBuff rather than AddEffect, because it passes on the turns that are left and
            // replaces a buff of the same type from the spawned block's own stats.
            spawned.SetBuff(*buff->Effect, buff->Value, buff->Duration);
        }
    }
    if (inheritsBuffs || effect.SpawnHealth == EffectRow::SpawnHealthType::Self) {
        spawned.SetHealth(m_maxHealth, m_health);
    }
}

bool LevelBlock::Jump(const EffectRow& effect) {
    for (const GridCell cell : GenerateRandomCoordinates(effect)) {
        // The block's own cell is skipped, since landing there would count as a jump without
        // moving.
        if (!m_destroyed && cell != m_cell && m_level->IsFree(*m_data, cell.X, cell.Y, 0, 0, this)) {
            MoveTo(cell);
            return true;
        }
    }
    return false;
}

bool LevelBlock::Charge(const EffectRow& effect) {
    int rows = 0;
    // Goes down row by row and stops before the first one that is not free, so it cannot pass over
    // an obstacle: with a range of 3 and the second row taken, it moves by 1.
    while (!m_destroyed && rows < RangeOf(effect.RangeBottom) &&
           m_level->IsFree(*m_data, X(), Y() + rows + 1, 0, 0, this)) {
        ++rows;
    }
    if (rows > 0) {
        MoveTo({X(), Y() + rows});
    }
    return rows > 0;
}

void LevelBlock::MoveTo(GridCell cell) {
    // Read before the level moves the block, which would carry the picture along and lose the
    // starting point of the glide.
    const Vec3 from = m_moveParent->Position();
    m_level->MoveBlock(*this, cell.X, cell.Y);
    // Two glides would fight over the position of the same node.
    m_spawnAnimation.Stop();
    m_spawnAnimation = StartRoutine(SpawnAnimation(from, 0));
}

std::vector<GridCell> LevelBlock::GenerateRandomCoordinates(const EffectRow& effect) const {
    // A side without a range ends at the edge of the arena.
    const GameManager& game = *GameManager::Instance;
    const GridRect area = EffectAreaRect(effect);
    const int left = effect.RangeLeft ? area.X : 0;
    const int top = effect.RangeTop ? area.Y : game.TopRow();
    // Right() holds even when the left side has no range, because that range is taken from X and
    // added to the width alike. At X 3, with a width of 1 and a right range of 1, it is 5, and
    // column 4 is the last.
    const int right = effect.RangeRight ? area.Right() : Level::Width;
    const int bottom = effect.RangeBottom ? area.Bottom() : game.HeroRow();

    std::vector<GridCell> cells;
    GridRect{left, top, right - left, bottom - top}.ForEachCell([&](GridCell cell) { cells.push_back(cell); });
    // Callers take the first cell that fits, so the shuffle is what makes their choice random.
    Zarn::Extensions::Shuffle(cells);
    return cells;
}

void LevelBlock::DoVisual(const EffectRow& effect) {
    if (!effect.AnimationTrigger.empty()) {
        m_blockVisuals->SetTrigger(effect.AnimationTrigger);
    }
    if (effect.HitBlockFX) {
        effect.HitBlockFX->Play(Owner().Position());
    }
    if (effect.CameraShake.value_or(0) > 0) {
        IngameCamera::Instance->Shake(*effect.CameraShake);
    }
}

void LevelBlock::DoAreaVisual(const EffectRow& effect, LevelBlock& target, Action after) {
    if (effect.AreaBlockFX) {
        effect.AreaBlockFX->Play(target.Owner().Position());
    }
    if (!effect.ThrowFX) {
        // With nothing to throw there is no flight to wait for, so the follow-up runs at once.
        if (after) {
            after();
        }
        return;
    }
    const Vec3 from = BlockParent->Position();
    EffectPool& pool = *EffectPool::Instance;
    Object& thrown = pool.Get(effect.ThrowFX, from, BlockParent->Rotation(), &pool.Owner());
    const float distance = glm::distance(Vec2(Owner().Position()), Vec2(target.Owner().Position()));
    // The thrown object follows the target as it moves. Once the target's node is gone, it heads
    // for where that stood at launch.
    const auto fly = [&thrown, from, goal = target.BlockParent, lastSeen = target.BlockParent->Position()](float t) {
        thrown.SetPosition(Math::Lerp(from, goal ? goal->Position() : lastSeen, t));
    };
    // The flight takes 0.15 seconds per unit of distance but at least 0.3: a distance of 1 takes
    // 0.3 and one of 4 takes 0.6.
    Tween::Value(&thrown, 0.0f, 1.0f, {.duration = std::max(0.3f, 0.15f * distance), .ease = Ease::OutCubic}, fly)
        .OnComplete([&pool, &thrown, after] {
            pool.Free(thrown);
            if (after) {
                after();
            }
        });
}

Shared<LevelBlock::BuffEffect> LevelBlock::AddEffect(const EffectRow& effect, float value) {
    if (m_destroyed) {
        return nullptr;
    }
    const Shared<BuffEffect> buff = FindBuff(effect.Type);
    if (!buff) {
        return m_buffs.emplace_back(MakeShared<BuffEffect>(BuffEffect{BlockParent, &effect, value, effect.Duration}));
    }
    // Both durations must exist for this, so a permanent buff is not given an end, and a permanent
    // effect does not extend a limited buff.
    const bool lastsLonger = buff->Duration && effect.Duration && *buff->Duration < *effect.Duration;
    // The held buff's row decides whether it can be renewed, and a renewal must bring a higher
    // value or more turns.
    if (!buff->Effect->Refreshable.value_or(false) || (!lastsLonger && value <= buff->Value)) {
        return nullptr;
    }
    if (lastsLonger) {
        buff->Duration = effect.Duration;
    }
    // Value and duration improve separately: a buff of 5 with 1 turn left, renewed by 3 for 4
    // turns, becomes 5 for 4 turns.
    buff->Value = std::max(buff->Value, value);
    return buff;
}

float LevelBlock::DamageMultiplier() const {
    const Shared<BuffEffect> buff = FindBuff(EffectType::MonsterDamageMultiplier);
    // Without the buff the factor is 1, which leaves the damage as it is.
    return buff ? buff->Value : 1;
}

Shared<LevelBlock::BuffEffect> LevelBlock::FindBuff(EffectType type) const {
    const auto found = std::ranges::find(m_buffs, type, [](const auto& buff) { return buff->Effect->Type; });
    return found != m_buffs.end() ? *found : nullptr;
}

void LevelBlock::SetBuff(const EffectRow& effect, float value, std::optional<int> duration) {
    if (const Shared<BuffEffect> held = FindBuff(effect.Type)) {
        RemoveBuff(held);
    }
    m_buffs.emplace_back(MakeShared<BuffEffect>(BuffEffect{BlockParent, &effect, value, duration}))->CreateVisual();
}

// Taken by value, since ClearBuffs passes an element of m_buffs itself, and a reference to it
// would not survive the erase.
void LevelBlock::RemoveBuff(Shared<BuffEffect> buff) {
    buff->DestroyVisual();
    // Something thrown may still be on its way to show this buff.
    buff->Parent = nullptr;
    std::erase(m_buffs, buff);
}

void LevelBlock::ClearBuffs() {
    // Each call erases the buff it is given, so the list shrinks until the loop ends.
    while (!m_buffs.empty()) {
        RemoveBuff(m_buffs.back());
    }
}
