/*
 * Runs a block's life on the grid, from its rows and visuals through its turns to its removal. A
 * projectile's damage goes from OnHit through TakeDamage to ChangeHealth, and a killing blow goes
 * on through Die and Remove to Destroy. At each turn end the buffs act first, then the block's own
 * effects, and a block that has come down to the hero's row starts its final attack. Two flags
 * guard the end: m_dying stops further health changes while the death effects run, and m_destroyed
 * stops effects and a second removal.
 */
#include "game/battle/blocks/level_block.h"

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "game/battle/arena/audio_manager.h"
#include "game/battle/blocks/level_block_visuals.h"
#include "game/battle/blocks/level_object_indicator.h"
#include "game/battle/fx/decal.h"
#include "game/battle/fx/loot_fx.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/level.h"
#include "game/data/game_data.h"
#include "zarn/ui/effects/fx.h"

namespace {

constexpr float FadeTime = 0.375f;
constexpr float MeleeTime = 0.5f;
// Added to BattleOrder::Blocks, which is 0, this gives 1000 and so passes Dimming at 900.
constexpr int HighlightOrder = 1000;

float SumOf(const Zarn::ArrayCell<EffectValue>& effects, EffectRow::EffectType type) {
    float sum = 0;
    for (const auto& [effect, value] : effects) {
        sum += effect->Type == type ? value : 0;
    }
    return sum;
}

// Leaves a copy of the template, if there is one, where the block stands.
template <class T>
T* LeaveBehind(const Template<T>& source, const Object& block) {
    // The copy becomes a sibling of the block, not a child, so it outlives the block's own object.
    return source ? &source.Instantiate(block.Parent(), [&](Object& root) { root.SetPosition(block.Position()); })
                  : nullptr;
}

} // namespace

void LevelBlock::Prepare(Shared<Level> level, const LevelBlockRow& data, const LevelBlockStatRow& statLevel, int x,
                         int y, float healthMultiplier) {
    GameManager::OnLevelStart.Subscribe(this, &LevelBlock::OnLevelStart);
    GameManager::OnAdvanceStart.Subscribe(this, &LevelBlock::OnAdvanceStart);
    // These are set before the rest, since SetPosition reads the level and the block's size, and
    // IsDestroyable reads the stats.
    m_level = std::move(level);
    m_data = &data;
    m_statLevel = &statLevel;
    SetPosition(x, y, m_level->RowOffset());

    // 15 HP with a multiplier of 1.5 gives 22.5 and is cut to 22; the lower bound of 1 keeps a
    // small multiplier from producing a block with no health.
    m_maxHealth = std::max(std::floor(statLevel.HP.value_or(0) * healthMultiplier), 1.0f);
    if (IsDestroyable()) {
        SetHealth(m_maxHealth, m_maxHealth);
    }
    m_blockVisuals = data.VisualPrefab.Instantiate(*BlockParent);
    ShaderEffects->Prepare(m_blockVisuals->Owner());
    for (const auto& [effect, value] : statLevel.Buffs) {
        if (const Shared<BuffEffect> buff = AddEffect(*effect, value)) {
            buff->CreateVisual();
        }
    }
}

void LevelBlock::SetPosition(int x, int y, int rowOffset) {
    m_cell = {x, y};
    // Rows count downward while the world's y goes up, and the object stands at the centre of its
    // cells: a block of 2 by 1 at (3, 4) with a row offset of 10 lands at (4, 5.5).
    Owner().SetLocalPosition(Vec3(x + m_data->Width * 0.5f, rowOffset - y - m_data->Height * 0.5f, 0));
    Owner().SetName(fmt::format("{0} [{1},{2}]", m_data->IDText, x, y));
}

float LevelBlock::GetMeleeDamage() const {
    return SumOf(m_statLevel->OnReachHero, EffectRow::EffectType::MonsterDamage) * DamageMultiplier();
}

float LevelBlock::GetProjectileDamage() const {
    // Left without the damage multiplier, just as Act launches the projectile with the plain
    // value.
    return SumOf(m_statLevel->OnEndTurn, EffectRow::EffectType::SpawnMonsterProjectile);
}

float LevelBlock::ChangeHealth(float delta) {
    if (!IsDestroyable() || m_dying) {
        return 0;
    }
    // At 8 of 10 health, a delta of 5 becomes 2 and a delta of -12 becomes -8.
    const float change = std::max(std::min(delta, m_maxHealth - m_health), -m_health);
    m_health += change;
    m_stateIndicator->OnHealthChange(change);
    return change;
}

void LevelBlock::SetHealth(float maxHealth, float health) {
    m_maxHealth = maxHealth;
    m_health = health;
    m_stateIndicator->Prepare(health, maxHealth);
}

LevelBlock::Damage LevelBlock::TakeDamage(float damage) {
    if (!IsDestroyable() || m_dying) {
        return {};
    }
    // Overkill is not counted: 30 damage against 12 health deals 12.
    const float dealt = std::min(m_health, damage);
    ChangeHealth(-dealt);
    if (dealt > 0) {
        m_blockVisuals->OnTakeDamage();
        ShaderEffects->DamageHighlight();
    }
    const bool killed = m_health <= 0;
    if (killed) {
        Die();
    }
    return {killed, dealt};
}

LevelBlock::Damage LevelBlock::OnHit(float damage) {
    // Reactions come before the damage, so a heal or a buff gained here already counts. If they
    // destroy the block, TakeDamage finds m_dying set and returns an empty result.
    PerformEffects(m_statLevel->OnProjectileHit, false);
    return TakeDamage(damage);
}

void LevelBlock::Die() {
    // Set before the death effects, so that one which damages this block cannot start Die again.
    // m_destroyed has to stay false until they have run, because PerformEffects does nothing after
    // that.
    m_dying = true;
    if (LootFX* loot = LeaveBehind(m_lootFXPrefab, Owner())) {
        loot->Spawn();
    }
    if (Zarn::FX* burst = LeaveBehind(m_levelBlockDisappearFX, Owner())) {
        burst->Play();
    }
    LeaveBehind(m_deathDecal, Owner());
    AudioManager::Instance->PlayLimitedSFX(m_sfxDeath);
    AudioManager::Instance->PlayLimitedSFX(m_data->DeathSFX);
    PerformEffects(m_statLevel->OnDeath, false);
    Remove(RemoveReason::Destroyed);
}

void LevelBlock::Remove(RemoveReason reason) {
    // Several paths can end here, such as a finished fade and a killing blow; the first one wins,
    // and the block is reported once.
    if (std::exchange(m_destroyed, true)) {
        return;
    }
    m_stateIndicator->OnDeath();
    m_level->RemoveCharacter(*this);
    // Listeners get the block while its buffs and object are still there, which Destroy then
    // clears.
    OnRemove.Raise(*this, reason);
    Destroy();
    GameManager::Instance->OnLevelBlockDied();
}

// Called directly, this discards the block without raising OnRemove or telling the level and the
// GameManager.
void LevelBlock::Destroy() {
    m_dying = m_destroyed = true;
    // A fade left running could still complete and call Remove or hide the object.
    m_disappearTween.Stop();
    StopRoutines();
    ClearBuffs();
    Owner().Destroy();
}

void LevelBlock::Appear(bool animate) {
    Owner().SetActive(true);
    if (animate) {
        m_appearAnimation->Restart();
    }
    // Listeners hear of the block before its own appearance effects can change or destroy it.
    OnAppear.Raise(*this);
    PerformEffects(m_statLevel->OnAppear, false);
}

void LevelBlock::Disappear(bool destroyAfter) {
    m_disappearTween.Stop();
    m_disappearTween =
        Tween::Value(this, 1.0f, 0.0f, {.duration = FadeTime, .ease = Ease::Linear}, &LevelBlock::SetAlpha);
    m_disappearTween.OnComplete([this, destroyAfter] {
        if (destroyAfter) {
            Remove(RemoveReason::ReachPlayer);
        } else {
            Owner().SetActive(false);
            // Opaque again once hidden, so that a later Appear does not show an invisible block.
            SetAlpha(1);
        }
    });
}

void LevelBlock::OnLevelStart() {
    if (m_showAlways || m_destroyed) {
        return;
    }
    // Larger rows are further down: with a top row of 5, a block in row 7 appears and one in row 5
    // fades out.
    if (Y() > GameManager::Instance->TopRow()) {
        Appear(false);
    } else {
        Disappear(false);
    }
}

void LevelBlock::OnAdvanceStart() {
    const GameManager& game = *GameManager::Instance;
    if (m_destroyed) {
        return;
    }
    if (!Owner().IsActive() && Y() > game.TopRow()) {
        Appear(true);
    } else if (!IsDestroyable() && game.HeroRow() < Rect().Bottom()) {
        // An indestructible block cannot be shot away, so it stops colliding once the hero's row
        // has moved above its lower edge.
        SetSolid(false);
    }
}

void LevelBlock::OnTurnEnd() {
    if (!IsShown()) {
        return;
    }
    // Decided once, before the effects run, so that the buffs, the effects and the final attack go
    // by the same answer even if an effect moves the block.
    const bool willMelee = Rect().Bottom() == GameManager::Instance->HeroRow();
    PerformBuffs(willMelee);
    PerformEffects(m_statLevel->OnEndTurn, willMelee);
    // Counted after the effects, so a new block's first turn end sees 0.
    ++m_turnCounter;
    // Checked again because a buff or an effect may just have destroyed the block.
    if (willMelee && !m_destroyed && IsDestroyable() && !m_showAlways) {
        StartRoutine(ReachHero());
    }
}

Routine LevelBlock::ReachHero() {
    m_stateIndicator->Owner().SetActive(false);
    m_blockVisuals->OnReachHero();
    if (m_data->ChaseHero) {
        const Vec3 start = Owner().Position();
        for (float t = 0; t <= 1; t += Time::Delta() / MeleeTime) {
            // The target is read anew each frame, while the start stays fixed: the block covers
            // 70% of the way to the hero, raised by 0.65.
            const Vec3 lunge = (Player::Instance->Owner().Position() - start) * 0.7f + Vec3(0, 0.65f, 0);
            Owner().SetPosition(start + lunge * t);
            co_await NextFrame();
        }
    } else {
        co_await WaitSeconds(MeleeTime);
    }
    // The damage has to come before the removal, since a destroyed block performs no effects.
    PerformEffects(m_statLevel->OnReachHero, false);
    Remove(RemoveReason::ReachPlayer);
}

Routine LevelBlock::SpawnAnimation(Vec3 position, float delay) {
    m_moveParent->SetPosition(position);
    // The block already stands in its cell, so this local position is the offset still to be
    // covered. With the distance curve at 0.25, three quarters of it remain.
    const Vec2 start(m_moveParent->LocalPosition());
    if (delay > 0) {
        co_await WaitSeconds(delay);
    }
    for (float t = 0; t < 1; t += Time::Delta() / m_spawnDuration) {
        const float left = 1 - Math::Clamp01(m_spawnDistance.Evaluate(t));
        m_moveParent->SetLocalPosition(Vec3(start * left + Vec2(0, m_spawnYOffset.Evaluate(t)), 0));
        co_await NextFrame();
    }
    // The loop stops without drawing t = 1, so the last step to the exact place is made here.
    m_moveParent->SetLocalPosition(Vec3(0));
}

void LevelBlock::SetHighlighted(bool highlight) {
    // Repeating the same state changes nothing; otherwise the orders would add up.
    if (std::exchange(m_highlighted, highlight) != highlight) {
        for (WorldRenderer* renderer : Owner().FindAllInChildren<WorldRenderer>(Inactive::Include)) {
            renderer->m_sortingOrder += highlight ? HighlightOrder : -HighlightOrder;
        }
    }
}

void LevelBlock::SetAlpha(float alpha) {
    for (SpriteRenderer* renderer : Owner().FindAllInChildren<SpriteRenderer>(Inactive::Include)) {
        renderer->SetAlpha(alpha);
    }
    for (WorldText* text : Owner().FindAllInChildren<WorldText>(Inactive::Include)) {
        text->SetAlpha(alpha);
    }
}

void LevelBlock::SetSolid(bool solid) {
    if (BoxCollider* collider = Owner().Find<BoxCollider>()) {
        collider->SetEnabled(solid);
    }
}

Protocol::BattleState::BlockState LevelBlock::Save() const {
    Protocol::BattleState::BlockState state{.ID = m_data->ID,
                                            .Level = m_statLevel->Level.value_or(0),
                                            .X = X(),
                                            .Y = Y(),
                                            .Health = m_health,
                                            .TurnCounter = m_turnCounter};
    for (const Shared<BuffEffect>& buff : m_buffs) {
        state.Buffs.push_back({buff->Effect->ID, buff->Value, buff->Duration});
    }
    return state;
}

void LevelBlock::Load(const Protocol::BattleState::BlockState& msg) {
    m_turnCounter = std::clamp(msg.TurnCounter, 0, Level::MaxRows);
    // A missing, infinite or NaN health leaves what Prepare has set.
    if (IsDestroyable() && msg.Health && std::isfinite(*msg.Health)) {
        // The saved health may include a buff that the maximum does not.
        SetHealth(std::max(m_maxHealth, *msg.Health), std::max(*msg.Health, 0.0f));
    }
    // The saved list replaces the buffs that Prepare added from the stats, so a buff that had run
    // out before saving does not return.
    ClearBuffs();
    for (const Protocol::BattleState::BuffState& buff : msg.Buffs) {
        if (const Ptr<const EffectRow> effect = GameData::Effects.Find(buff.Effect)) {
            SetBuff(*effect, buff.Value, buff.Duration);
        } else {
            Log::Error("There is no effect with the ID {}", buff.Effect);
        }
    }
}
