/*
 * Counts the blocks destroyed since the turn began, and shows a label at two set counts or when a
 * clear leaves the level empty. A new label replaces the one before it, and a label destroys
 * itself when its clip is over.
 */
#include "game/battle/fx/feedback_labels.h"

#include "engine/animation/animation.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/game_manager.h"
#include "game/battle/level.h"

namespace {

constexpr int GoodCount = 10;
constexpr int GreatCount = 20;

} // namespace

void FeedbackLabel::OnEnable() {
    m_tween = Tween::Delay(this, m_animation->m_defaultClip.Length(), [this] { Owner().Destroy(); });
}

void FeedbackLabels::OnEnable() {
    Observe(LevelBlock::OnRemove, [this](const LevelBlock&, LevelBlock::RemoveReason reason) {
        if (reason == LevelBlock::RemoveReason::Destroyed) {
            OnBlockDestroyed();
        }
    });
    Observe(GameManager::OnTurnStart, [this] { m_destroyedRound = 0; });
    Observe(GameManager::OnCleared, &FeedbackLabels::OnCleared);
}

void FeedbackLabels::OnBlockDestroyed() {
    ++m_destroyedRound;
    // Equality shows each label once: the 10th block brings good, the 20th great, and those
    // between bring nothing.
    if (m_destroyedRound == GoodCount) {
        Show(m_labelGood);
    } else if (m_destroyedRound == GreatCount) {
        Show(m_labelGreat);
    }
}

void FeedbackLabels::OnCleared() {
    if (m_destroyedRound > 0 && GameManager::Instance->Level()->Empty()) {
        // With the field empty, 12 destroyed blocks give cleared, and 20 or more give perfect.
        Show(m_destroyedRound >= GreatCount ? m_labelPerfect : m_labelCleared);
    }
    m_destroyedRound = 0;
}

void FeedbackLabels::Show(const Template<FeedbackLabel>& label) {
    if (m_label) {
        m_label->Owner().DestroyNow();
    }
    m_label = label.Instantiate(*m_parent);
}
