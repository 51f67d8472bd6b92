#pragma once

#include "base/color.h"
#include "game/battle/blocks/health_figures.h"

class LevelBlock;

// The health bar and the floating numbers of a block or of the hero.
class LevelObjectIndicator : public Component {
public:
    Ref<HealthBar> m_healthBar;
    Ref<DamageIndicator> m_damageIndicator;
    Ref<HealIndicator> m_healIndicator;

    void Prepare(float health, float maxHealth) { m_healthBar->Prepare(health, maxHealth); }
    void OnHealthChange(float delta);
    // Leaves the last number behind, to finish where it is.
    void OnDeath();
};

// A block's indicator, which also shows the block's damage while the player inspects the field.
class LevelObjectIndicatorBlock : public LevelObjectIndicator {
public:
    Ref<SimpleDamageIndicator> m_meleeDamageIndicator;
    Ref<SimpleDamageIndicator> m_shootDamageIndicator;
    Ref<LevelBlock> m_levelBlock;
    Color m_levelBlockShadeColor;

    void DisableIndicators();
    void SetDimming(bool enable);

protected:
    void OnEnable() override;

private:
    void IngameView_OnInspect();
    void Player_OnShoot();

    bool m_visible = false;
};
