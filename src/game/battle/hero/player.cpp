/*
 * Runs the hero through a battle: stats from the equipped cards, the entry, aiming and shooting,
 * the walk to the next place, and damage. Readiness to shoot comes with the end of the entry, goes
 * with each shot and returns when the advance ends. In between, the first projectile to hit the
 * bottom sets the column that MoveToNextPlace walks to. The end of the level stops whatever entry
 * or walk is still running.
 */
#include "game/battle/hero/player.h"

#include "engine/animation/animator.h"
#include "game/battle/arena/arena_visuals.h"
#include "game/battle/arena/audio_manager.h"
#include "game/battle/arena/ingame_camera.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/blocks/level_object_indicator.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/loadout.h"
#include "game/battle/hero/trajectory.h"
#include "game/battle/level.h"
#include "game/battle/projectiles/projectile_spawner.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/common/audio/sfx_params.h"

namespace {

// The world x of the outermost columns.
constexpr float Reach = (Level::Width - 1) / 2;

constexpr float WalkSpeed = 3.5f;
constexpr float CastleWalkSpeed = 5;
// Degrees a second.
constexpr float TurnSpeed = 270;
constexpr float LandingShake = 20;
constexpr float DamageShake = 7;

const Quat Upright = Math::RotationZ(0);

// A direction straight up has an angle of 90 and so gives no rotation. A zero direction has no
// angle and gives Upright too.
Quat Facing(Vec2 direction) {
    return Math::Normalized(direction) == Vec2(0) ? Upright : Math::RotationZ(Math::AngleOf(direction) - 90);
}

template <class Row>
void AddStats(Player::StatSet& stats, const Zarn::RowRefs<Row>& rows, const InventoryItem& card) {
    const std::optional<int> level = Loadout::LevelOf(card);
    for (const Ptr<const Row> row : rows) {
        // Only rows for exactly this level count; those of lower levels are not added up.
        if (row->Level == level) {
            stats.Add(row->Stat->Attribute, row->Stat->Operation, row->Value, row->Stat->Priority);
        }
    }
}

// A destroyable block doesn't keep the hero out of a column; only one that can't be destroyed
// does.
bool CanStandIn(int column) {
    const GameManager& game = *GameManager::Instance;
    const LevelBlock* block = game.Level()->BlockAt({column, game.HeroRow()});
    return !block || block->IsDestroyable();
}

} // namespace

// Reads the inventory afresh on each call. Only the first hero counts, while every piece of gear
// adds its stats.
Player::StatSet Player::GatherStats() {
    const std::vector<Shared<InventoryItem>> heroes = Loadout::Cards(InventoryContextRow::LoadoutHero);
    if (heroes.empty()) {
        throw std::runtime_error("No hero is equipped");
    }
    StatSet stats;
    AddStats(stats, heroes.front()->Data.As<HeroItemRow>()->Hero->Stats, *heroes.front());
    for (const Shared<InventoryItem>& gear : Loadout::Cards(InventoryContextRow::LoadoutGear)) {
        AddStats(stats, gear->Data.As<GearItemRow>()->Gear->Stats, *gear);
    }
    return stats;
}

float Player::GetCombinedHP() {
    return GatherStats().Evaluate(StatRow::HP->Attribute, 0);
}

void Player::OnCreate() {
    SingletonBehaviour::OnCreate();
    // PlaceAt measures every later position from here.
    m_initialPosition = Owner().Position();
}

void Player::OnEnable() {
    Observe(GameManager::OnLevelStart, [this] { m_entrySequence = StartRoutine(EntrySequence()); });
    Observe(GameManager::OnAdvanceEnd, &Player::OnAdvanceEnd);
    Observe(GameManager::OnLevelEnd, &Player::OnLevelEnd);
    Observe(ProjectileSpawner::OnLastProjectile, [this] { m_animator->SetTrigger("Idle"); });
}

void Player::Prepare() {
    // Stays hidden until EntrySequence shows it.
    m_heroTransform->SetActive(false);
    m_heroTransform->SetLocalRotation(Upright);
    Owner().SetPosition(m_initialPosition);

    m_stats = GatherStats();
    m_health = m_maxHealth = m_stats.Evaluate(StatRow::HP->Attribute, 0);
    m_stateIndicator->Prepare(m_health, m_maxHealth);

    m_healthBar->SetActive(false);
    m_nextPositionIndicator->SetActive(false);
    m_firstProjectileBottomHitPosition.reset();
    m_readyToShoot = false;
    m_projectileSpawner->PrepareProjectiles();
}

// Only x is saved, since the height follows from the current turn.
Protocol::BattleState::PlayerState Player::Save() const {
    return {.Health = m_health, .Position = Owner().Position().x};
}

// Needs Prepare to have run, as m_maxHealth isn't part of the message, and the current turn to be
// restored already, as PlaceAt takes the height from it.
void Player::Load(const Protocol::BattleState::PlayerState& msg) {
    m_health = msg.Health;
    m_stateIndicator->Prepare(m_health, m_maxHealth);
    Owner().SetPosition(PlaceAt(msg.Position));
}

// The hero can shoot 2 seconds after landing begins.
Routine Player::EntrySequence() {
    m_landSFX->Play();
    m_heroTransform->SetActive(true);
    co_await WaitSeconds(0.5f);
    IngameCamera::Instance->Shake(LandingShake);
    m_healthBar->SetActive(true);
    co_await WaitSeconds(1.5f);
    m_readyToShoot = true;
    OnReady.Raise();
}

void Player::OnAdvanceEnd() {
    if (IsAlive()) {
        m_readyToShoot = true;
        m_animator->SetTrigger("Idle");
        OnReady.Raise();
    }
}

void Player::OnLevelEnd(Protocol::BattleResult result) {
    // Both are stopped before the state below is reset; an entry left running would make the hero
    // ready again and show the health bar.
    m_entrySequence.Stop();
    m_moveSequence.Stop();
    m_readyToShoot = false;
    m_healthBar->SetActive(false);
    m_nextPositionIndicator->SetActive(false);
    CancelAim();
    // Every result but a win plays the death, even if the hero still has health.
    if (result != Protocol::BattleResult::Win) {
        m_deathSFX->Play();
        m_animator->SetTrigger("Die");
    }
}

void Player::Aim(Vec2 aimPosition) {
    if (!IsAlive()) {
        return;
    }
    m_aiming = true;
    m_aimTrajectory->Owner().SetActive(true);
    m_aimTrajectory->UpdateTrajectory(aimPosition);
    // While the hero isn't ready the trajectory still follows the aim, but the body is left alone,
    // since a walk may be turning it.
    if (m_readyToShoot) {
        m_heroTransform->SetLocalRotation(Facing(aimPosition - Vec2(Owner().Position())));
    }
    OnAim.Raise();
}

void Player::CancelAim() {
    m_aiming = false;
    m_aimTrajectory->Owner().SetActive(false);
}

void Player::Shoot(Vec2 aimPosition) {
    if (!IsAlive()) {
        return;
    }
    m_animator->SetTrigger("Attack");
    m_readyToShoot = false;
    CancelAim();
    m_projectileSpawner->SpawnSequence(aimPosition);
    OnShoot.Raise();
}

// Only the first hit of a turn counts; later ones return until MoveToNextPlace has cleared the
// position.
void Player::OnProjectileHitBottom(Projectile& projectile, Vec2 point) {
    if (m_firstProjectileBottomHitPosition) {
        return;
    }
    // With 7 columns Reach is 3, so a projectile at 3.4 sends the hero to 3.
    m_firstProjectileBottomHitPosition = std::clamp(projectile.Owner().Position().x, -Reach, Reach);
    m_nextPositionIndicator->SetPosition(Vec2(std::clamp(point.x, -Reach, Reach), point.y));
    m_nextPositionIndicator->SetActive(true);
}

Tween Player::MoveToNextPlace() {
    // Takes the position and clears it in one step, so the next turn's first hit counts again.
    // With no hit the hero keeps its x.
    const float x = std::exchange(m_firstProjectileBottomHitPosition, std::nullopt).value_or(Owner().Position().x);
    return Move(AvoidObstacles(PlaceAt(x)), WalkSpeed, [this] { m_nextPositionIndicator->SetActive(false); });
}

Vec3 Player::PlaceAt(float x) const {
    // Turn 1 is the starting height, and turn 4 lies 3 units above it.
    return {x, m_initialPosition.y + (GameManager::Instance->CurrentTurn() - 1), m_initialPosition.z};
}

Vec3 Player::AvoidObstacles(Vec3 position) const {
    // Adding half the width turns x into a column: with 7 columns, x = 0 gives 3.5, which is
    // column 3.
    if (CanStandIn(Math::Saturate(position.x + Level::Width * 0.5f))) {
        return position;
    }
    std::optional<float> nearest;
    for (int column = 0; column < Level::Width; ++column) {
        const float x = column - Reach;
        // The strict comparison gives a tie to the column further left. If no column will do, the
        // position stays as it was.
        if (CanStandIn(column) && (!nearest || std::abs(x - position.x) < std::abs(*nearest - position.x))) {
            nearest = x;
        }
    }
    return {nearest.value_or(position.x), position.y, position.z};
}

Tween Player::Move(Vec3 to, float speed, Action onCompleted) {
    m_animator->SetTrigger("Run");
    Object& body = *m_heroTransform;
    const Quat heading = Facing(to - Owner().Position());
    const Tween turn =
        Tween::LocalRotation(body, {.to = heading, .options = {.speed = TurnSpeed, .ease = Ease::InSine}});
    const Tween walk = Tween::Position(Owner(), {.to = to, .options = {.speed = speed, .ease = Ease::InOutSine}});
    const Tween turnBack = Tween::LocalRotation(
        body, {.from = heading, .to = Upright, .options = {.speed = TurnSpeed, .ease = Ease::InOutSine}});

    // The turn and the walk start together, and the turn back waits for them. OnLevelEnd stops the
    // walk through this handle.
    m_moveSequence = Tween::Sequence(this).Then(turn).With(walk).Then(turnBack);
    return m_moveSequence.OnComplete([this, onCompleted = std::move(onCompleted)] {
        // Idle comes before the callback, so that the Victory trigger of MoveToCastle is the last
        // one set. A dead hero isn't set to idle.
        if (IsAlive()) {
            m_animator->SetTrigger("Idle");
        }
        onCompleted();
    });
}

// Has to start after OnLevelEnd has run, which would otherwise stop this walk too.
void Player::MoveToCastle() {
    Move(ArenaVisuals::Instance->PlayerCastlePos(), CastleWalkSpeed, [this] {
        m_animator->SetTrigger("Victory");
        OnReachedCastle.Raise();
    });
}

void Player::OnTakeDamage(float damage) {
    // Further hits on a dead hero end here, so Die isn't called again for them.
    if (!IsAlive()) {
        return;
    }
    AudioManager::Instance->PlayLimitedSFX(m_takeDamageSFX);
    // Health isn't held at zero: a damage of 8 on a health of 5 leaves -3, and the full damage is
    // reported.
    m_health -= damage;
    m_stateIndicator->OnHealthChange(-damage);
    if (!IsAlive()) {
        // The level is told to end before OnHealthChange is raised for the fatal hit.
        Die();
    }
    IngameCamera::Instance->Shake(DamageShake);
    OnHealthChange.Raise(-damage, m_health);
}

void Player::Heal(float health) {
    if (m_health < m_maxHealth) {
        AudioManager::Instance->PlayLimitedSFX(m_healSFX);
    }
    // Healing by 25 at 90 of 100 adds 10, and the indicator is given that amount.
    const float amount = std::min(health, m_maxHealth - m_health);
    m_health += amount;
    m_stateIndicator->OnHealthChange(amount);
}

// Only reports the loss; the death sound and animation belong to OnLevelEnd.
void Player::Die() {
    GameManager::Instance->LevelEnded(Protocol::BattleResult::Lose);
}
