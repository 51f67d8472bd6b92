/*
 * Components that tutorials use in the scene: highlights that give an object a canvas of its own,
 * the pointer and text box that the manager switches on, and two that report triggers after a
 * wait.
 */
#include "game/tutorial/tutorial_widgets.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/scrolling/nested_scrolling.h"
#include "zarn/data/text_localizer.h"

void TutorialHighlightNoInput::Deactivate() {
    if (m_canvas) {
        m_canvas->RemoveNow();
    }
}

void TutorialHighlightNoInput::OnCreate() {
    m_canvas = Owner().Add<Canvas>(SortingOrder);
}

void TutorialHighlightInput::Deactivate() {
    // Undoes OnCreate in reverse, the raycaster before the canvas.
    if (m_raycaster) {
        m_raycaster->RemoveNow();
    }
    TutorialHighlightNoInput::Deactivate();
}

void TutorialHighlightInput::OnCreate() {
    TutorialHighlightNoInput::OnCreate();
    m_raycaster = Owner().Add<Raycaster>();
}

void TutorialIndicator::OnLateFrame() {
    if (Position) {
        // A rectangle is followed by the centre of its bounds, since its position need not be its
        // middle.
        const RectTransform* rect = Position->FindRect();
        Owner().SetPosition(rect ? rect->WorldBounds().Center() : Vec2(Position->Position()));
    }
}

void TutorialLabel::Prepare(const TutorialStepRow& data) {
    if (m_text) {
        m_text->SetTextID(data.Text);
    }
    if (m_icon) {
        m_icon->SetSprite(data.Icon);
        // Hides the icon of an earlier step when this one has none.
        m_icon->Owner().SetActive(static_cast<bool>(data.Icon));
    }
}

Routine TutorialTrigger::Report() {
    // Lets the enabling finish before the trigger can change the tutorial.
    co_await NextFrame();
    TutorialManager::OnTrigger(m_trigger, false);
}

void TutorialScrollRectScroller::OnStart() {
    const TweenOptions options{.duration = m_duration, .ease = Ease::InOutSine, .delay = m_startDelay};
    Tween::Value(this, m_from, m_to, options, [this](float position) {
        m_scrollRect->SetNormalizedPosition(1, position);
    }).OnComplete([this] { TutorialManager::OnTrigger(m_triggerAfter, true); });
}
