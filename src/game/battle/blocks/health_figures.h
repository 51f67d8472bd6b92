#pragma once

#include "engine/scene/component.h"

class Animation;
class WorldText;

// The health of a block or of the hero, as a bar and a number.
class HealthBar : public Component {
public:
    Ref<WorldText> m_text;
    // Scaled along x.
    Ref<Object> m_scaleNode;
    // Played on damage.
    Ref<Animation> m_animation;

    // Also shows it, so that what cannot be destroyed has no bar.
    void Prepare(float health, float maxHealth);
    // The number follows at the end of the frame, once for all of its hits.
    void OnChange(float delta);

protected:
    void OnLateFrame() override;

private:
    float m_health = 0;
    float m_maxHealth = 1;
    bool m_labelDue = false;
};

// A floating number in which hits that follow each other closely add up.
class DamageIndicator : public Component {
public:
    Ref<WorldText> m_text;
    Ref<Animation> m_animation;

    // `damage` is the change of health, and so negative. The number follows at the end of the frame.
    void OnDamage(float damage);

protected:
    void OnEnable() override { Hide(); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Hide();

    float m_hideTimer = 0;
    float m_totalDamage = 0;
    bool m_labelDue = false;
};

// A floating number for a heal.
class HealIndicator : public Component {
public:
    Ref<WorldText> m_text;
    Ref<Animation> m_animation;

    void OnHeal(float heal);
};

// What a block would do to the hero.
class SimpleDamageIndicator : public Component {
public:
    Ref<WorldText> m_textDamage;

    void Prepare(float damage);
};
