/*
 * Eases a scroll view's vertical position over several frames, towards a target worked out once
 * from the row height after waiting a frame.
 */
#include "game/ui/common/scrolling/scroll_rect_positioner.h"

#include "engine/async/time.h"
#include "engine/ui/widgets/scroll_view.h"

void ScrollRectPositioner::ScrollToIndex(int index, float time, float scrollPivot, float elementPivot) {
    StartRoutine(Glide(index, time, scrollPivot, elementPivot));
}

Routine ScrollRectPositioner::Glide(int index, float time, float scrollPivot, float elementPivot) {
    // Rows that were just added have their places by then.
    co_await NextFrame();
    const float start = m_scrollRect->NormalizedPosition(1);
    const float target = PositionOf(index + elementPivot, scrollPivot);
    for (float t = 0; t < 1;) {
        m_scrollRect->SetNormalizedPosition(1, Math::Lerp(start, target, t * t * (3 - 2 * t)));
        // A time of zero or less finishes after a single step and avoids the division.
        t = time > 0 ? t + Time::Delta() / time : 1;
        co_await NextFrame();
    }
    m_scrollRect->SetNormalizedPosition(1, target);
}

float ScrollRectPositioner::PositionOf(float rows, float scrollPivot) const {
    const RectTransform& content = m_scrollRect->Content();
    const auto count = std::ranges::count_if(content.Owner().Children(), &Object::IsActive);
    const float viewport = m_scrollRect->Viewport().Height();
    // Ten rows in 1000 of content, a viewport of 200, row 3 and both pivots 0.5: the point 350
    // lies between 900 at the bottom (0) and 100 at the top (1), which gives 0.6875.
    const float atBottom = content.Height() - viewport * (1 - scrollPivot);
    return count > 0 ? Math::InverseLerp(atBottom, viewport * scrollPivot, content.Height() / count * rows) : 0;
}
