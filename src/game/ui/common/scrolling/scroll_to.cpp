/*
 * Works out one clamped goal for the content on a freshly rebuilt layout, then tweens to it once
 * the list's own movement is stopped.
 */
#include "game/ui/common/scrolling/scroll_to.h"

#include "engine/animation/tween.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/scroll_view.h"
#include "zarn/ui/layout/ui_utils.h"

void ScrollTo(ScrollView& list, Object& row, float pivot, float seconds) {
    Layout::RebuildNow(list.Owner());
    RectTransform& content = list.Content();
    Vec2 goal = Zarn::UIUtils::PlaceContentVerticallyInViewportAccordingToElement(row.GetRect(), content,
                                                                                  list.Viewport(), pivot, pivot);
    // With the pivot at the top, content of 1000 and a viewport of 400 allow 0 to 600; content
    // shorter than the viewport stays at the top.
    const float top = content.Height() * (content.Pivot().y - 1);
    goal.y = std::clamp(goal.y, top, top + std::max(content.Height() - list.Viewport().Height(), 0.0f));
    list.StopMovement();
    Tween::AnchoredPosition(content.Owner(), {.to = goal, .options = {.duration = seconds, .ease = Ease::InOutCubic}});
}
