#pragma once

#include "engine/scene/component.h"

class ScrollView;

// Glides a vertical list of equally tall rows to one of them.
class ScrollRectPositioner : public Component {
public:
    Ref<ScrollView> m_scrollRect;

    // The row's point `elementPivot` comes to rest on the viewport's `scrollPivot`; 0 is the top edge and 1 the bottom.
    void ScrollToIndex(int index, float time, float scrollPivot, float elementPivot);

private:
    Routine Glide(int index, float time, float scrollPivot, float elementPivot);
    float PositionOf(float rows, float scrollPivot) const;
};
