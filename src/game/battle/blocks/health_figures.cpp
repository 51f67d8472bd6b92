/*
 * Shows health, damage and heals as numbers in the world. The bar and the damage number only mark
 * their label as due when a value changes, and write the text in the late frame, so several hits
 * in one frame format it once.
 */
#include "game/battle/blocks/health_figures.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/render/world/world_text.h"
#include "game/ui/common/labels/stat_label.h"

void HealthBar::Prepare(float health, float maxHealth) {
    m_health = health;
    m_maxHealth = maxHealth;
    Owner().SetActive(true);
    // A change of zero scales the bar without playing the damage animation, and the direct late
    // frame call writes the number at once.
    OnChange(0);
    OnLateFrame();
}

void HealthBar::OnChange(float delta) {
    if (delta < 0) {
        m_animation->Restart();
    }
    m_health += delta;
    m_scaleNode->SetLocalScale(Vec3(Math::InverseLerp(0, m_maxHealth, m_health), 1, 1));
    m_labelDue = true;
}

void HealthBar::OnLateFrame() {
    if (std::exchange(m_labelDue, false)) {
        m_text->SetText(StatLabel::FormatNumberSuffix(m_health));
    }
}

void DamageIndicator::OnDamage(float damage) {
    m_totalDamage += damage;
    // Each hit restarts the wait, so hits at 0 and 0.5 seconds share one sum that hides at 1.25.
    m_hideTimer = 0.75f;
    m_text->Owner().SetActive(true);
    m_labelDue = true;
    m_animation->Restart();
}

void DamageIndicator::OnLateFrame() {
    if (std::exchange(m_labelDue, false)) {
        m_text->SetText(StatLabel::FormatNumberSuffix(-m_totalDamage));
    }
}

void DamageIndicator::OnFrame() {
    if (m_hideTimer > 0 && (m_hideTimer -= Time::UnscaledDelta()) <= 0) {
        Hide();
    }
}

void DamageIndicator::Hide() {
    m_text->Owner().SetActive(false);
    m_totalDamage = 0;
    // Otherwise the late frame would write the cleared sum into the hidden label.
    m_labelDue = false;
}

void HealIndicator::OnHeal(float heal) {
    m_text->SetText("+" + StatLabel::FormatNumberSuffix(heal));
    m_animation->Restart();
}

void SimpleDamageIndicator::Prepare(float damage) {
    m_textDamage->SetText(StatLabel::FormatNumberSuffix(damage));
}
