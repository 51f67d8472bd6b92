#pragma once

#include "base/color.h"
#include "engine/animation/curve.h"
#include "engine/scene/template.h"
#include "protocol/battles.h"

// The pieces that burst out of a destroyed block, and fly to the hero when the turn ends.
class LootFX : public Component {
public:
    // Its root has a sprite renderer.
    Template<> m_lootPrefab;
    int m_count = 0;
    Color m_darkColor;
    float m_minScale = 0.8f;
    float m_maxScale = 1;
    // The height of the arc along the burst.
    Curve m_forceCurve;
    float m_spawnFlyTime = 0.5f;
    float m_collectFlyTime = 0.5f;

    void Spawn();
    void Collect();

protected:
    void OnEnable() override;

private:
    void OnLevelEnd(Protocol::BattleResult result);

    Routine Burst(Ref<Object> piece, Vec3 target);
    Routine FlyToHero(Ref<Object> piece);

    std::vector<Ref<Object>> m_lootObjects;
};
