/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * Each setter stores its settings and ends in Place, which carries a changed rectangle down to the
 * child rectangles. FollowLocalPosition goes the other way, from a local position back to the
 * setting.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_changes.h"

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of (10, 10) and (-10, -10) give a size delta of -20 and, with the pivot at 0.5, an
    // anchored position of 10 - 10 = 0.
    m_sizeDelta = max - min;
    m_anchoredPosition = min + m_sizeDelta * m_pivot;
    Place();
}

void RectTransform::SetSize(int axis, float size) {
    m_sizeDelta[axis] = size - AnchorSpan().Size()[axis];
    Place();
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan().Size());
}

void RectTransform::SetSpan(int axis, float inset, float size) {
    // With both anchors on one edge the span is 0 along this axis, so the size delta is the whole
    // size. At the top, inset 10, size 40 and pivot 0.5 give -10 - 20 = -30.
    m_anchorMin[axis] = m_anchorMax[axis] = axis == 0 ? 0 : 1;
    m_sizeDelta[axis] = size;
    m_anchoredPosition[axis] = axis == 0 ? inset + size * m_pivot.x : -inset - size * (1 - m_pivot.y);
    Place();
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const glm::mat2 axes(Owner().LocalToWorld());
    // A matrix flattened by a zero scale has no inverse, so such a rectangle contains no point.
    return glm::determinant(axes) != 0 &&
           m_rect.Contains(glm::inverse(axes) * (screenPoint - Vec2(Owner().Position())));
}

Rect RectTransform::WorldBounds() const {
    const auto corner = [this](float x, float y) { return ToScreen(m_rect.PointAt({x, y})); };
    Rect bounds{corner(0, 0), corner(0, 0)};
    for (const Vec2& point : {corner(1, 0), corner(0, 1), corner(1, 1)}) {
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

RectTransform* RectTransform::ParentRect() const {
    const Object* parent = Owner().Parent();
    return parent ? parent->FindRect() : nullptr;
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* parent = ParentRect();
    return parent ? Rect{parent->m_rect.PointAt(m_anchorMin), parent->m_rect.PointAt(m_anchorMax)} : Rect{};
}

void RectTransform::Place() {
    Object& owner = Owner();
    const Rect span = AnchorSpan();
    const Vec3 position(span.PointAt(m_pivot) + m_anchoredPosition, owner.m_localPosition.z);
    // Children are placed relative to this origin, so a move alone only marks matrices as stale.
    if (position != owner.m_localPosition) {
        owner.m_localPosition = position;
        SceneChanges::Note();
        owner.MarkMoved();
    }

    m_size = span.Size() + m_sizeDelta;
    const Rect rect{-m_size * m_pivot, m_size * (1.0f - m_pivot)};
    if (rect == m_rect) {
        return;
    }
    // Stored before the loop, because each child's AnchorSpan reads it. The hooks come last and
    // find the child rectangles placed.
    m_rect = rect;
    SceneChanges::Note();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        if (RectTransform* child = owner.Child(i).FindRect()) {
            child->Place();
        }
    }
    owner.NotifyRectChanged();
}

void RectTransform::FollowLocalPosition() {
    // Place's position formula solved for the anchored position; the size stays as it is.
    m_anchoredPosition = Vec2(Owner().m_localPosition) - AnchorSpan().PointAt(m_pivot);
}
