/*
 * Changes how a block's picture looks, through animator triggers and through tweens that write to
 * its sprite renderers. The highlight and darken tweens both go through Paint but set different
 * colour properties, so they can run together. Paint reaches only the renderers that Prepare has
 * gathered, while ghost mode looks them up anew at each step of its fade.
 */
#include "game/battle/blocks/level_block_visuals.h"

#include "engine/animation/animator.h"
#include "engine/render/world/sprite_renderer.h"
#include "game/battle/blocks/level_block.h"

namespace {

constexpr float GhostAlpha = 0.3f;

} // namespace

void LevelBlockVisuals::SetTrigger(std::string_view trigger) {
    m_animator->SetTrigger(trigger);
}

// Renderers added under the root later are not painted until this runs again.
void LevelBlockShaderEffects::Prepare(const Object& root) {
    const std::vector<SpriteRenderer*> renderers = root.FindAllInChildren<SpriteRenderer>(Inactive::Include);
    m_renderers.assign(renderers.begin(), renderers.end());
}

void LevelBlockShaderEffects::DamageHighlight() {
    if (m_damageHighlightTween.Restart()) {
        return;
    }
    m_damageHighlightTween =
        Tween::Value(this, Color{0.5f, 0.5f, 0.5f}, Color::Black(), {.duration = 1, .ease = Ease::OutCirc},
                     [this](Color color) { Paint(&SpriteRenderer::m_highlight, color); });
}

void LevelBlockShaderEffects::Darken(Color color) {
    m_darkenTween.Stop();
    // Starts from the colour last asked for, even if the tween towards it was cut short: white to
    // shade, then shade to white.
    m_darkenTween =
        Tween::Value(this, std::exchange(m_darkenColor, color), color, {.duration = 0.25f, .ease = Ease::InOutSine},
                     [this](Color shade) { Paint(&SpriteRenderer::m_multiply, shade); });
}

void LevelBlockShaderEffects::Paint(Color SpriteRenderer::*property, Color color) {
    for (const Ref<SpriteRenderer>& renderer : m_renderers) {
        (*renderer).*property = color;
    }
}

void LevelBlockGhostMode::GhostModeOn() {
    Fade(1, GhostAlpha);
}

void LevelBlockGhostMode::GhostModeOff() {
    Fade(GhostAlpha, 1);
}

void LevelBlockGhostMode::Fade(float from, float to) {
    m_sequence.Stop();
    m_sequence = Tween::Value(this, from, to, {.duration = 0.3f, .ease = Ease::Linear}, [this](float alpha) {
        for (SpriteRenderer* renderer : Owner().FindAllInChildren<SpriteRenderer>()) {
            renderer->SetAlpha(alpha);
        }
    });
}

void LevelBlockGhostModeTrigger::OnCreate() {
    m_ghostMode = Owner().FindInParents<LevelBlockGhostMode>();
}

void LevelBlockDisappearTrigger::Disappear() {
    Ptr(Owner().FindInParents<LevelBlock>())->Disappear(true);
}
