#pragma once

#include "engine/scene/object.h"

class Canvas;
class CanvasGroup;
class Graphic;
class RectClip;

// What something asks of a layout along one axis. A negative value is no opinion.
struct LayoutSize {
    float Min = -1;
    float Preferred = -1;
    // Its share of the room that is left over. Exactly 0 also declines to be stretched across a row or a column.
    float Flexible = -1;
};

// What engine/ui keeps with each rectangle, so that walking the tree needs no search. The components are enabled ones.
struct InterfaceState {
    Graphic* Drawn = nullptr;
    CanvasGroup* Group = nullptr;
    RectClip* Clip = nullptr;
    Canvas* OwnCanvas = nullptr;
    std::array<LayoutSize, 2> Size;
    std::array<bool, 2> Measured{};
    std::array<bool, 2> NeedsLayout{};
};

// An interface rectangle anchored in its parent's, y up; Object::GetRect makes it. The anchors are fractions of the
// parent's rectangle and the pivot a fraction of this one. The object's origin lies at the pivot, and its local
// position and the anchored position follow each other. A new rectangle is 100 by 100 in the middle of its parent.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    // From the point between the anchors that corresponds to the pivot, to the pivot.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    // How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    // From each anchor to its corner.
    Vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (1.0f - m_pivot); }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, m_anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(m_anchorMin, anchor); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    // In the object's own space. Always current.
    const Rect& LocalRect() const { return m_rect; }
    Vec2 Size() const { return m_size; }
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    // Gives one axis (0 is x) or both this size, with the anchors as they are.
    void SetSize(int axis, float size);
    void SetSize(Vec2 size);
    // Anchors one axis to the parent's left or top edge, `inset` away from it.
    void SetSpan(int axis, float inset, float size);

    // The upright box around the rectangle's corners.
    Rect WorldBounds() const;
    RectTransform* ParentRect() const;

    // Under a canvas, world points are screen points.
    Vec2 ToScreen(Vec2 localPoint) const { return Vec2(Owner().ToWorld(Vec3(localPoint, 0))); }
    Vec2 FromScreen(Vec2 screenPoint) const { return Vec2(Owner().ToLocal(Vec3(screenPoint, 0))); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    InterfaceState& Interface() { return m_interface; }

    // Only GetRect adds one.
    explicit RectTransform(Object::Key) {}

private:
    friend class Object;

    Rect AnchorSpan() const;
    // Derives the rectangle and the local position from the settings, here and as far down as they change.
    void Place();
    void FollowLocalPosition();

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{0};
    Vec2 m_sizeDelta{100};
    Vec2 m_size{0};
    Rect m_rect;
    InterfaceState m_interface;
};
