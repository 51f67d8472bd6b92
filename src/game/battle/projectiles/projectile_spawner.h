#pragma once

#include "engine/scene/object.h"
#include "game/data/rows/forward.h"

class AudioSource;
class Projectile;
class SFXParams;

// Releases the hero's volley on the fixed clock, and keeps track of it until the last projectile is gone.
class ProjectileSpawner : public Component {
public:
    // The launch speed, in world units a second.
    float m_force = 1;
    Ptr<const SFXParams> m_castSpellSFX;
    // Heard while a volley is being released.
    Ref<AudioSource> m_sfx;

    // Raised after the last release of a volley, and by RemoveAll.
    static inline Signal<> OnLastProjectile;

    // It grows as a volley drags on.
    float SpeedMultiplier() const { return m_speedMultiplier; }
    // The whole volley has been released and is gone. False while there is no volley.
    bool NoActiveProjectiles() const;
    // Those in flight, in the order of their release.
    const std::vector<Ref<Projectile>>& Projectiles() const;

    // Assembles the volley from the loadout. Throws when a card has no interval, or no stats at its level.
    void PrepareProjectiles();
    void SpawnSequence(Vec2 aimPosition);
    // Does nothing once the turn of the last volley is over.
    void Spawn(const ProjectileRow& projectile, const ProjectileStatRow& level, Vec2 position, Vec2 direction);

    void Remove(Projectile& projectile);
    void RemoveAll();
    // Without effects or events.
    void Clear();

protected:
    void OnEnable() override;

private:
    static constexpr int Idle = std::numeric_limits<int>::max();

    struct Shot {
        Ptr<const ProjectileRow> Data;
        Ptr<const ProjectileStatRow> Level;
    };

    void OnFixedStep() override;

    Routine SpeedUpSequence();
    void ReleaseNext();

    // m_removed of them are disabled, and stay until Projectiles compacts the list.
    mutable std::vector<Ref<Projectile>> m_projectiles;
    mutable int m_removed = 0;
    std::vector<Shot> m_sequence;
    int m_spawnIndex = Idle;
    int m_framesToNextSpawn = 0;
    int m_currentTurn = 0;
    Vec2 m_spawnDirection{0};
    float m_speedMultiplier = 1;
};
