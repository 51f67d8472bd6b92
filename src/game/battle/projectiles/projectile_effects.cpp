/*
 * Decides what a projectile does to the block it has struck. PerformEffects runs the projectile's
 * effects one after another, and PerformEffect first asks the block whether the effect may act,
 * then branches on its type and reports whether the projectile is spent. Damage, buffs, healing
 * and new projectiles take place within the call, while chain damage goes on as a routine of the
 * game. Damage values live in the projectile's own effect list, so what one block absorbs is
 * missing for the next.
 */
#include "game/battle/projectiles/projectile.h"

#include "game/battle/arena/ingame_camera.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/fx/effect_fx.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/level.h"
#include "game/battle/projectiles/projectile_spawner.h"
#include "game/data/rows/card_rows.h"
#include "game/ui/common/audio/sfx_params.h"
#include "zarn/core/utils/xoshiro128.h"

#include <deque>

namespace {

using EffectType = EffectRow::EffectType;

// Seconds waited before each neighbour that a chain tries, so trying 15 of them takes about half a
// second.
constexpr float ChainDelay = 1.0f / 30;
// To either side of the bounce direction, so new shots can leave across 180 in total.
constexpr float SpawnSpread = 90;

// Unlike a block's own effects, a projectile's spread from the one cell that was struck.
GridRect EffectAreaRect(const LevelBlock& block, const CastHit& hit, const EffectRow& effect) {
    const GridRect whole = block.Rect();
    const Vec3 local = block.Owner().ToLocal(Vec3(hit.Point, 0));
    // Local coordinates are measured from the middle of the block, so half its size moves them to
    // its corner. A hit on the right edge of a block 2 wide has local.x = 1 and gives 2, one past
    // the last column, which the clamp brings back to 1.
    const int column = std::clamp(Math::Saturate(local.x + whole.Width * 0.5f), 0, whole.Width - 1);
    // Rows count downwards while local.y grows upwards, hence the subtraction.
    const int row = std::clamp(Math::Saturate(whole.Height * 0.5f - local.y), 0, whole.Height - 1);
    return LevelBlock::AreaAround({whole.X + column, whole.Y + row, 1, 1}, effect);
}

void DoVisual(const EffectRow& effect, Vec2 hitPosition, const LevelBlock& block) {
    if (effect.HitPointFX) {
        effect.HitPointFX->Play(Vec3(hitPosition, 0));
    }
    if (effect.HitBlockFX) {
        effect.HitBlockFX->Play(block.Owner().Position());
    }
    // An empty CameraShake never compares greater than zero, so the dereference below needs no
    // further check.
    if (effect.CameraShake > 0.0f) {
        IngameCamera::Instance->Shake(*effect.CameraShake);
    }
}

void DoAreaVisual(const EffectRow& effect, const LevelBlock& block) {
    if (effect.AreaBlockFX) {
        effect.AreaBlockFX->Play(block.Owner().Position());
    }
}

// Returns whether the block took the buff. AddEffect may give none, and then there is no visual to
// create.
bool AddBuff(LevelBlock& block, const EffectRow& effect, float value) {
    const Shared<LevelBlock::BuffEffect> buff = block.AddEffect(effect, value);
    if (buff) {
        buff->CreateVisual();
    }
    return static_cast<bool>(buff);
}

// It runs on the game, which outlives the projectile.
Routine ApplyProjectileChainDamage(Ref<GameManager> game, ProjectileEffect effect, Ref<LevelBlock> block) {
    // The effect was passed by value, so the chain keeps its starting damage even if the
    // projectile's own value shrinks meanwhile.
    const EffectRow& row = *effect.Effect;
    // Places rather than blocks, since those that the chain kills are gone by the time it goes on from them.
    std::deque<GridRect> queue{block->Rect()};
    std::vector<Ref<LevelBlock>> visited{block};
    // The struck block is hit at once and is not counted. With a Count of 3 the chain can thus
    // damage four blocks: this one and three more.
    block->OnHit(effect.Value);

    // Breadth first: all neighbours of one place are tried before the chain goes on from the next.
    // It ends when no place is left or Count is reached.
    for (int count = 0; !queue.empty(); queue.pop_front()) {
        const std::vector<LevelBlock*> connected = game->Level()->GetConnected(queue.front());
        // Blocks can die during the waits below, so the raw pointers are turned into Refs, which
        // can be tested afterwards.
        const std::vector<Ref<LevelBlock>> neighbours(connected.begin(), connected.end());
        for (const Ref<LevelBlock>& neighbour : neighbours) {
            if (std::ranges::find(visited, neighbour) != visited.end()) {
                continue;
            }
            co_await WaitSeconds(ChainDelay);
            // Tested after the wait, because the block may have changed by then. One that fails is
            // not marked as visited, so the chain may try it again from another place.
            if (!neighbour || neighbour->Destroyed() || !neighbour->CanApplyEffect(row)) {
                continue;
            }
            // The place is stored before the hit, which may destroy the block.
            queue.push_back(neighbour->Rect());
            visited.push_back(neighbour);
            neighbour->OnHit(effect.Value);
            DoAreaVisual(row, *neighbour);
            if (row.Count && ++count >= *row.Count) {
                co_return;
            }
        }
    }
}

} // namespace

bool Projectile::PerformEffects(Vec2 deltaPosition, const CastHit& hit, LevelBlock& block, int nextHitCount) {
    bool consumed = false;
    for (ProjectileEffect& effect : m_onHitEffects) {
        // The |= does not short-circuit, so the remaining effects still run after one has spent
        // the projectile.
        consumed |= PerformEffect(deltaPosition, effect, hit, block, nextHitCount);
    }
    return consumed;
}

bool Projectile::PerformEffect(Vec2 deltaPosition, ProjectileEffect& effect, const CastHit& hit, LevelBlock& block,
                               int nextHitCount) {
    const EffectRow& row = *effect.Effect;
    if (block.IsBlockedByShield(row, hit.Normal) || !block.CanApplyEffect(row) || !LevelBlock::Procs(row)) {
        return false;
    }
    // The count moves on only if an effect gets past the checks. Effects of the same hit are given
    // the same number, so one hit counts once however many of them act.
    m_hitCount = nextHitCount;
    if (row.HitSFX) {
        row.HitSFX->Play();
    }

    const Level& level = *m_game->Level();
    const bool consumesDamage = m_projectileData->ConsumeDamage;
    bool consumed = false;
    bool shown = true;
    switch (row.Type) {
    case EffectType::ProjectileDamage:
        // The hit lands in the initialiser, whether or not the projectile consumes damage. If it
        // does, a value of 10 against a block that takes 4 leaves 6 and the flight goes on; it is
        // spent once nothing is left.
        if (const auto [killed, dealt] = block.OnHit(effect.Value); consumesDamage) {
            effect.Value -= dealt;
            consumed = effect.Value <= 0;
        }
        break;
    case EffectType::ProjectileAreaDamage:
        shown = level.ActOnArea(row, EffectAreaRect(block, hit, row), nullptr, [&](LevelBlock& target) {
            target.OnHit(effect.Value);
            DoAreaVisual(row, target);
            return true;
        });
        // An area hit does not reduce the value by what was dealt. It spends a consuming
        // projectile in one go.
        consumed = consumesDamage;
        break;
    case EffectType::ProjectileChainDamage:
        // The chain outlives this projectile.
        m_game->StartRoutine(ApplyProjectileChainDamage(m_game, effect, block));
        break;
    case EffectType::SpawnProjectile: SpawnProjectiles(deltaPosition, effect, hit); break;
    case EffectType::DamageOverTime: AddBuff(block, row, effect.Value); break;
    case EffectType::HealHero: Player::Instance->Heal(effect.Value); break;
    case EffectType::AddEffect:
        // The outer row sets the area and the value, and the row nested in it is the buff that
        // each target gets.
        shown = level.ActOnArea(row, EffectAreaRect(block, hit, row), nullptr,
                                [&](LevelBlock& target) { return AddBuff(target, *row.Effect, effect.Value); });
        break;
    case EffectType::RemoveProjectile: consumed = true; break;
    default: shown = false;
    }
    if (shown) {
        DoVisual(row, hit.Point, block);
    }
    return consumed;
}

// The effect's value is the level of the new projectiles.
void Projectile::SpawnProjectiles(Vec2 deltaPosition, const ProjectileEffect& effect, const CastHit& hit) {
    const ProjectileRow& data = *effect.Effect->Projectile;
    const ProjectileStatRow& level = StatsAt(data, effect.Value);
    // A direction of (0.6, 0.8) against a normal of (0, -1) becomes (0.6, -0.8). The speed is left
    // out, since Spawn applies the launch force itself.
    const Vec3 bounced(glm::reflect(Math::Normalized(deltaPosition), hit.Normal), 0);
    for (int i = 0; i < effect.Effect->Count.value_or(0); ++i) {
        const float angle = Zarn::Xoshiro128::Default().Range(-SpawnSpread, SpawnSpread);
        m_spawner->Spawn(data, level, hit.Centroid, Math::RotationZ(angle) * bounced);
    }
}
