#pragma once

#include "engine/scene/rect_transform.h"

namespace Zarn::UIUtils {

// The anchored position of `content` that brings a point of `element` to a point of `viewport`; for both pivots 0 is
// the top edge and 1 the bottom. The content must be anchored to the viewport's top, and the element to the content's.
inline Vec2 PlaceContentVerticallyInViewportAccordingToElement(const RectTransform& element,
                                                               const RectTransform& content,
                                                               const RectTransform& viewport, float viewportPivot,
                                                               float entryPivot) {
    const float point = element.AnchoredPosition().y + element.LocalRect().Max.y - element.Height() * entryPivot;
    return {content.AnchoredPosition().x,
            content.Height() * (content.Pivot().y - 1) - point - viewport.Height() * viewportPivot};
}

} // namespace Zarn::UIUtils
