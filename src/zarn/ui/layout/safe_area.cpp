/*
 * Fits rectangles to the screen's edges or its safe area, one axis per ArrangeSelf call, and
 * changes the anchors, size and position of that axis alone. A screen change or new shared borders
 * mark the layout dirty, while a late-frame check watches the parent's bounds. Screen points go
 * through FromScreen first, so that they can be compared with the parent's local rectangle.
 */
#include "zarn/ui/layout/safe_area.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace Zarn {

void ScreenEdgeBehaviour::OnEnable() {
    LayoutBehaviour::OnEnable();
    Observe(Canvas::OnScreenChanged, &ScreenEdgeBehaviour::MarkLayoutDirty);
}

// A fit that was made while the view was still sliding or growing into place must not stay.
void ScreenEdgeBehaviour::OnLateFrame() {
    if (const RectTransform* parent = GetRect().ParentRect()) {
        SetLayoutValue(m_parentBounds, parent->WorldBounds());
    }
}

// The borders are static, so one call affects each enabled UISafeArea that doesn't ignore them.
void UISafeArea::SetBorders(Vec4 borders) {
    m_borders = borders;
    OnBordersChanged.Raise();
}

void UISafeArea::ArrangeSelf(int axis) {
    RectTransform& rect = GetRect();
    const RectTransform* parent = rect.ParentRect();
    if (!parent) {
        return;
    }
    const Vec4 borders = m_ignoreBorder ? Vec4(0) : m_borders;
    const Rect room = parent->LocalRect();
    // The tighter limit wins on each side. With a parent from 0 to 1000, a safe area from 50 and a
    // left border of 80, low is 80 and the anchor becomes 0.08.
    const Vec2 low = glm::max(parent->FromScreen(Screen::SafeArea.Min), room.Min + Vec2(borders[0], borders[3]));
    const Vec2 high = glm::min(parent->FromScreen(Screen::SafeArea.Max), room.Max - Vec2(borders[1], borders[2]));

    Vec2 anchorMin = rect.AnchorMin();
    Vec2 anchorMax = rect.AnchorMax();
    if (HasLowEdge(axis)) {
        anchorMin[axis] = Math::InverseLerp(room.Min[axis], room.Max[axis], low[axis]);
    }
    if (HasHighEdge(axis)) {
        anchorMax[axis] = Math::InverseLerp(room.Min[axis], room.Max[axis], high[axis]);
    }
    rect.SetAnchors(anchorMin, anchorMax);
}

void UISafeArea::OnEnable() {
    ScreenEdgeBehaviour::OnEnable();
    Observe(OnBordersChanged, &UISafeArea::MarkLayoutDirty);
}

LayoutSize SafeAreaMargin::Measure(int axis) const {
    if (!HasLowEdge(axis) && !HasHighEdge(axis)) {
        return {};
    }
    // With both edges selected the high one wins. Insets are in screen pixels, hence the division
    // by the canvas scale: 90 pixels at scale 3 add 30 units.
    const Vec2 insets = HasHighEdge(axis) ? Screen::Size - Screen::SafeArea.Max : Screen::SafeArea.Min;
    const Canvas* canvas = Owner().FindInParents<Canvas>();
    return {.Preferred = Layout::MeasureOthers(*this, axis).Min + insets[axis] / (canvas ? canvas->ScaleFactor() : 1)};
}

void SafeAreaMargin::ArrangeSelf(int axis) {
    const float size = Measure(axis).Preferred;
    if (size < 0) {
        return;
    }
    RectTransform& rect = GetRect();
    Vec2 anchorMin = rect.AnchorMin();
    Vec2 anchorMax = rect.AnchorMax();
    Vec2 position = rect.AnchoredPosition();
    const float edge = HasHighEdge(axis) ? 1 : 0;
    anchorMin[axis] = anchorMax[axis] = edge;
    // The anchors sit on the edge, so the pivot goes (pivot - edge) sizes away from it. At the
    // right edge, pivot 0.5 and size 80 give -40, and the rectangle spans -80 to 0.
    position[axis] = (rect.Pivot()[axis] - edge) * size;
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSize(axis, size);
    rect.SetAnchoredPosition(position);
}

void ExtendToScreenEdge::ArrangeSelf(int axis) {
    RectTransform& rect = GetRect();
    const RectTransform* parent = rect.ParentRect();
    if (!parent || (!HasLowEdge(axis) && !HasHighEdge(axis))) {
        return;
    }
    Vec2 anchorMin = rect.AnchorMin();
    Vec2 anchorMax = rect.AnchorMax();
    float low = rect.OffsetMin()[axis];
    float high = rect.OffsetMax()[axis];
    if (HasLowEdge(axis)) {
        anchorMin[axis] = 0;
        // Negative when the screen reaches beyond the parent: a parent that starts at -200 and a
        // screen edge at -260 give -60.
        low = (parent->FromScreen(Vec2(0)) - parent->LocalRect().Min)[axis];
    }
    if (HasHighEdge(axis)) {
        anchorMax[axis] = 1;
        high = (parent->FromScreen(Screen::Size) - parent->LocalRect().Max)[axis];
    }
    // Setting the offsets themselves would put the other axis through rounding, and so never let it settle.
    Vec2 sizeDelta = rect.SizeDelta();
    Vec2 position = rect.AnchoredPosition();
    // An edge that isn't selected keeps its old offset here. Low -60 and high 40 with pivot 0.5
    // give size 100 and position -10.
    sizeDelta[axis] = high - low;
    position[axis] = low + sizeDelta[axis] * rect.Pivot()[axis];
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

} // namespace Zarn
