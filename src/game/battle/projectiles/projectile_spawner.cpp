/*
 * Turns the loadout into a list of shots and releases them one by one on the fixed step.
 * PrepareProjectiles must build the list before SpawnSequence starts a volley; OnFixedStep then
 * counts down to each release. m_spawnIndex holds the state: Idle without a volley, otherwise the
 * next shot, and the list's size once all are out. Projectiles that effects create come through
 * Spawn too and join the same list, so the volley is over only when they are gone as well.
 */
#include "game/battle/projectiles/projectile_spawner.h"

#include "base/prefetch.h"
#include "engine/audio/audio_source.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/loadout.h"
#include "game/battle/projectiles/projectile.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/items/inventory.h"
#include "game/ui/common/audio/audio_utils.h"
#include "game/ui/common/audio/sfx_params.h"

namespace {

// Seconds spent at each speed before the next: double after 5, triple after 10, counted from the
// start of the volley.
constexpr float SpeedUpInterval = 5;

} // namespace

void ProjectileSpawner::OnEnable() {
    m_spawnIndex = Idle;
    m_sfx->SetVolume(0);
    Observe(GameManager::OnTurnEnd, &ProjectileSpawner::RemoveAll);
    Observe(GameManager::OnLevelEnd, &ProjectileSpawner::RemoveAll);
}

// Idle is the largest int and so never equals the size of the sequence. With five projectiles out
// and all removed this compares 5 with 5, or 0 with 0 once the list has been compacted.
bool ProjectileSpawner::NoActiveProjectiles() const {
    return m_spawnIndex == std::ssize(m_sequence) && std::ssize(m_projectiles) == m_removed;
}

const std::vector<Ref<Projectile>>& ProjectileSpawner::Projectiles() const {
    if (std::exchange(m_removed, 0) == 0) {
        return m_projectiles;
    }
    // Each one's life, and then the projectile itself, lie anywhere in memory: they are fetched ahead in two stages.
    const size_t count = m_projectiles.size();
    // The next free slot. From A, a removed one and C, the C moves into slot 1 and the list
    // shrinks to 2, so the order of release is kept.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i + 8 < count) {
            // The life is fetched eight ahead, because Get four ahead already has to read it
            // before the projectile can be fetched.
            Prefetch(m_projectiles[i + 8].GetLife().get(), sizeof(bool));
        }
        if (i + 4 < count) {
            if (const Projectile* ahead = m_projectiles[i + 4].Get()) {
                Prefetch(ahead, sizeof(Component));
            }
        }
        if (const Projectile* projectile = m_projectiles[i].Get(); projectile && projectile->IsEnabled()) {
            if (kept != i) {
                m_projectiles[kept] = std::move(m_projectiles[i]);
            }
            ++kept;
        }
    }
    m_projectiles.resize(kept);
    return m_projectiles;
}

// Two cards with counts of 2 and 3 give the sequence A A B B B, in the order of their Index. The
// shots point into the data rows, which must outlive the sequence.
void ProjectileSpawner::PrepareProjectiles() {
    m_sequence.clear();
    std::vector<Shared<InventoryItem>> cards = Loadout::Cards(InventoryContextRow::LoadoutProjectile);
    std::ranges::stable_sort(cards, {}, &InventoryItem::Index);
    for (const Shared<InventoryItem>& each : cards) {
        const Shared<InventoryItem> card = Inventory::Instance->GetByType(each->Context, each->Data->ID);
        const Ptr<const ProjectileRow> data = card->Data.As<ProjectileItemRow>()->Projectile;
        // Checked here, so that ReleaseNext can dereference the interval unasked.
        if (!data->SpawnInterval) {
            throw std::runtime_error(fmt::format("Projectile {} has no SpawnInterval", data->IDText));
        }
        const ProjectileStatRow& level = Projectile::StatsAt(*data, Loadout::LevelOf(*card));
        m_sequence.insert(m_sequence.end(), std::max(level.Count, 0), {data, &level});
    }
    RemoveAll();
}

void ProjectileSpawner::SpawnSequence(Vec2 aimPosition) {
    m_projectiles.clear();
    m_removed = 0;
    m_spawnIndex = 0;
    // Makes the very next fixed step release the first shot.
    m_framesToNextSpawn = 0;
    // Spawn compares this with the game's turn, so an effect that fires late cannot add
    // projectiles to a later turn.
    m_currentTurn = GameManager::Instance->CurrentTurn();
    m_spawnDirection = Math::Normalized(aimPosition - Vec2(Owner().Position()));

    m_castSpellSFX->Play();
    AudioUtils::Fade(*m_sfx, 0, 0.06f, 0.2f);
    // Ends the speed-up of an earlier volley, which would otherwise go on raising the multiplier
    // during this one.
    StopRoutines();
    StartRoutine(SpeedUpSequence());
}

Routine ProjectileSpawner::SpeedUpSequence() {
    m_speedMultiplier = 1;
    co_await WaitSeconds(SpeedUpInterval);
    m_speedMultiplier = 2;
    co_await WaitSeconds(SpeedUpInterval);
    m_speedMultiplier = 3;
}

void ProjectileSpawner::OnFixedStep() {
    if (m_spawnIndex == 0 && m_sequence.empty()) {
        // No projectile will ever come back to end this turn.
        RemoveAll();
        GameManager::Instance->EndTurn(true);
    } else if (m_spawnIndex < std::ssize(m_sequence) && --m_framesToNextSpawn <= 0) {
        ReleaseNext();
    }
}

void ProjectileSpawner::ReleaseNext() {
    const Shot shot = m_sequence[m_spawnIndex++];
    m_framesToNextSpawn = *shot.Data->SpawnInterval;
    Spawn(*shot.Data, *shot.Level, Owner().Position(), m_spawnDirection);
    if (m_spawnIndex == std::ssize(m_sequence)) {
        AudioUtils::Fade(*m_sfx, 0.1f, 0, 0.5f);
        // Raised while projectiles may still be flying: it marks the last release, not the end of
        // the volley.
        OnLastProjectile.Raise();
    }
}

void ProjectileSpawner::Spawn(const ProjectileRow& projectile, const ProjectileStatRow& level, Vec2 position,
                              Vec2 direction) {
    GameManager& game = *GameManager::Instance;
    if (m_currentTurn != game.CurrentTurn() || game.Ended()) {
        return;
    }
    Projectile& spawned = projectile.Prefab.Instantiate(game.BlocksRoot());
    spawned.Owner().SetPosition(Vec3(position, 0));
    spawned.OnSpawn(game, *this, projectile, level, direction * m_force);
    m_projectiles.emplace_back(spawned);
}

// Erasing each one at once would make a volley quadratic; the list is compacted when it is next looked at.
void ProjectileSpawner::Remove(Projectile& projectile) {
    // Read before the removal disables the projectile. One that is already disabled adds nothing,
    // so a repeated call cannot upset the count.
    m_removed += projectile.IsEnabled();
    projectile.Remove();
}

void ProjectileSpawner::RemoveAll() {
    m_spawnIndex = Idle;
    StopRoutines();
    // Called for its side effect: it drops the entries that are gone and resets m_removed, so the
    // loop can follow each reference.
    Projectiles();
    // The list is emptied before the loop, so whatever looks at it during the removals finds no
    // projectiles.
    for (const Ref<Projectile>& projectile : std::exchange(m_projectiles, {})) {
        projectile->Remove();
    }
    AudioUtils::Fade(*m_sfx, m_sfx->Volume(), 0, 0.06f);
    OnLastProjectile.Raise();
}

void ProjectileSpawner::Clear() {
    Projectiles();
    for (const Ref<Projectile>& projectile : std::exchange(m_projectiles, {})) {
        projectile->Destroy();
    }
}
