/*
 * Scatters loot pieces around the object in an arc, and later sends them to the hero. Spawn
 * records each piece and starts a Burst routine for it. Collect, at the end of a turn or on a won
 * level, flies the recorded pieces off and schedules the destruction of the whole object.
 */
#include "game/battle/fx/loot_fx.h"

#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/render/world/sprite_renderer.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"

namespace {

constexpr float ScatterRadius = 0.75f;
constexpr float LifeAfterCollecting = 2;

} // namespace

void LootFX::OnEnable() {
    Observe(GameManager::OnTurnEnd, &LootFX::Collect);
    Observe(GameManager::OnLevelEnd, &LootFX::OnLevelEnd);
}

void LootFX::OnLevelEnd(Protocol::BattleResult result) {
    if (result == Protocol::BattleResult::Win) {
        Collect();
    }
}

void LootFX::Spawn() {
    for (int i = 0; i < m_count; ++i) {
        const Vec3 target = Owner().Position() + Vec3(Random::InsideUnitCircle() * ScatterRadius, 0);
        Object& piece = m_lootPrefab.Instantiate(Owner());
        piece.Get<SpriteRenderer>().SetColor(Math::Lerp(Color::White(), m_darkColor, Random::Value()));
        piece.SetLocalScale(Random::Range(m_minScale, m_maxScale));
        m_lootObjects.emplace_back(piece);
        StartRoutine(Burst(piece, target));
    }
}

void LootFX::Collect() {
    // Emptying the list first means that a second Collect, such as a win right after a turn's end,
    // launches no piece twice.
    for (const Ref<Object>& piece : std::exchange(m_lootObjects, {})) {
        StartRoutine(FlyToHero(piece));
    }
    // By default a flight takes at most 0.5 * 1.3 = 0.65 seconds, well within this delay.
    Owner().Destroy(LifeAfterCollecting);
}

Routine LootFX::Burst(Ref<Object> piece, Vec3 target) {
    const float height = Random::Range(0.3f, 0.8f);
    // Folds the angle into -180 to 180, so 500 becomes 140 and the piece turns by half a turn at
    // most.
    const float startAngle = std::remainder(Random::Range(-720.0f, 720.0f), 360.0f);
    for (float timer = 0; timer <= 1;) {
        timer += Time::Delta() / m_spawnFlyTime;
        const Vec3 arc(0, m_forceCurve.Evaluate(timer) * height, 0);
        piece->SetPosition(Math::Lerp(Owner().Position(), target, timer) + arc);
        piece->SetRotation(Math::RotationZ(Math::Lerp(startAngle, 0.0f, timer)));
        co_await NextFrame();
    }
}

Routine LootFX::FlyToHero(Ref<Object> piece) {
    const float flightTime = m_collectFlyTime * Random::Range(0.7f, 1.3f);
    const Vec3 start = piece->Position();
    for (float timer = 0; timer <= 1; timer += Time::Delta() / flightTime) {
        // The hero's position is read each frame, so the piece follows a hero who moves.
        piece->SetPosition(Math::Lerp(start, Player::Instance->Owner().Position(), timer));
        co_await NextFrame();
    }
    piece->SetActive(false);
}
