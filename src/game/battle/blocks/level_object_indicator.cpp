/*
 * Shows health changes as floating numbers and a bar, and for blocks also the melee and projectile
 * damage while the field is inspected. An inspect signal switches the figures and the shading on
 * or off together, and a shot by the player switches them off. m_visible remembers which state
 * they are in.
 */
#include "game/battle/blocks/level_object_indicator.h"

#include "game/battle/blocks/level_block.h"
#include "game/battle/blocks/level_block_visuals.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/ui/ingame_view.h"

namespace {

void ShowFigure(SimpleDamageIndicator& figure, float damage, float height) {
    figure.Owner().SetLocalPosition(Vec3(0, height, 0));
    figure.Owner().SetActive(damage > 0);
    figure.Prepare(damage);
}

} // namespace

void LevelObjectIndicator::OnHealthChange(float delta) {
    if (delta < 0) {
        m_damageIndicator->OnDamage(delta);
    } else if (delta > 0) {
        m_healIndicator->OnHeal(delta);
    }
    // The bar is told of a change of zero too, for which no number appears.
    m_healthBar->OnChange(delta);
}

void LevelObjectIndicator::OnDeath() {
    Object& number = m_damageIndicator->Owner();
    // Moved out of the dying object, so that it is not destroyed along with it.
    number.SetParent(&GameManager::Instance->BlocksRoot(), Keep::World);
    number.Destroy(2);
}

void LevelObjectIndicatorBlock::DisableIndicators() {
    m_visible = false;
    m_meleeDamageIndicator->Owner().SetActive(false);
    m_shootDamageIndicator->Owner().SetActive(false);
    SetDimming(false);
}

void LevelObjectIndicatorBlock::SetDimming(bool enable) {
    m_levelBlock->ShaderEffects->Darken(enable ? m_levelBlockShadeColor : Color::White());
}

void LevelObjectIndicatorBlock::OnEnable() {
    Observe(IngameView::OnInspect, &LevelObjectIndicatorBlock::IngameView_OnInspect);
    Observe(Player::OnShoot, &LevelObjectIndicatorBlock::Player_OnShoot);
}

void LevelObjectIndicatorBlock::IngameView_OnInspect() {
    if (std::exchange(m_visible, true)) {
        DisableIndicators();
        return;
    }
    const float melee = m_levelBlock->GetMeleeDamage();
    const float shoot = m_levelBlock->GetProjectileDamage();
    // With melee 5 and shoot 3 the figures stand at -0.12 and 0.12; a lone one stays at 0.
    const float apart = melee > 0 && shoot > 0 ? 0.12f : 0;
    ShowFigure(*m_meleeDamageIndicator, melee, -apart);
    ShowFigure(*m_shootDamageIndicator, shoot, apart);
    SetDimming(true);
}

void LevelObjectIndicatorBlock::Player_OnShoot() {
    // Without this check each shot would start another shading tween on blocks that show nothing.
    if (m_visible) {
        DisableIndicators();
    }
}
