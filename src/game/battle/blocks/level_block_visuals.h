#pragma once

#include "base/color.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Animator;
class SpriteRenderer;

// A block's animated picture.
class LevelBlockVisuals : public Component {
public:
    Ref<Animator> m_animator;

    void OnTakeDamage() { SetTrigger("Take Damage"); }
    void OnReachHero() { SetTrigger("Reach Hero"); }
    void SetTrigger(std::string_view trigger);
};

// Flashes a block's picture when it is hit, and shades it while the field is inspected.
class LevelBlockShaderEffects : public Component {
public:
    void Prepare(const Object& root);
    void DamageHighlight();
    void Darken(Color color);

private:
    void Paint(Color SpriteRenderer::*property, Color color);

    std::vector<Ref<SpriteRenderer>> m_renderers;
    Tween m_damageHighlightTween;
    Tween m_darkenTween;
    Color m_darkenColor = Color::White();
};

// Makes a block see-through while projectiles pass through it.
class LevelBlockGhostMode : public Component {
public:
    void GhostModeOn();
    void GhostModeOff();

private:
    void Fade(float from, float to);

    Tween m_sequence;
};

// For animation events.
class LevelBlockGhostModeTrigger : public Component {
public:
    void TriggerOn() { m_ghostMode->GhostModeOn(); }
    void TriggerOff() { m_ghostMode->GhostModeOff(); }

protected:
    void OnCreate() override;

private:
    Ref<LevelBlockGhostMode> m_ghostMode;
};

// For an animation event: the block fades away, and counts as having reached the hero.
class LevelBlockDisappearTrigger : public Component {
public:
    void Disappear();
};
