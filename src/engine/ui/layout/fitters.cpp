/*
 * Lets a rectangle size itself, either to its preferred size or to a fixed ratio. The ratio is
 * applied in the vertical pass, when widths have been arranged; a width changed there marks the
 * horizontal axis again and costs another round.
 */
#include "engine/ui/layout/fitters.h"

void SizeFitter::ArrangeSelf(int axis) {
    if (m_fit == Fit::Both || m_fit == (axis == Layout::Horizontal ? Fit::Width : Fit::Height)) {
        GetRect().SetSize(axis, Layout::Measure(GetRect(), axis).Preferred);
    }
}

LayoutSize AspectFitter::Measure(int axis) const {
    if (m_mode != Mode::HeightFromWidth || axis != Layout::Vertical || m_ratio <= 0) {
        return {};
    }
    const float height = GetRect().Width() / m_ratio;
    // The flexible share of 0 keeps a line from stretching the height past the ratio.
    return {height, height, 0};
}

void AspectFitter::ArrangeSelf(int axis) {
    if (axis != Layout::Vertical || m_ratio <= 0) {
        return;
    }
    RectTransform& rect = GetRect();
    if (m_mode == Mode::HeightFromWidth) {
        rect.SetSize(Layout::Vertical, rect.Width() / m_ratio);
    } else if (m_mode == Mode::WidthFromHeight) {
        rect.SetSize(Layout::Horizontal, rect.Height() * m_ratio);
    } else {
        FitToParent();
    }
}

// Stretched anchors make the rectangle change with its parent, which is how this hears of it.
void AspectFitter::FitToParent() {
    RectTransform& rect = GetRect();
    if (const RectTransform* parent = rect.ParentRect()) {
        // A 400 by 300 parent at ratio 2 gives widths 400 and 600: 400 by 200 fits inside, 600 by
        // 300 covers.
        const auto [narrow, wide] = std::minmax({parent->Width(), parent->Height() * m_ratio});
        const float width = m_mode == Mode::InsideParent ? narrow : wide;
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetSize({width, width / m_ratio});
    }
}
