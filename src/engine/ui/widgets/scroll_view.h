#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/rect_transform.h"

// Moves its content within a viewport: by dragging, with inertia and an elastic overshoot, and by the wheel.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    // A child of the viewport, at its scale.
    Ref<RectTransform> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
    bool m_inertia = true;

    // Raised late in a frame, with the normalized position, when the content has moved or either size has changed.
    Signal<Vec2> OnValueChanged;

    RectTransform& Content() const { return *m_content; }
    RectTransform& Viewport() const { return m_content->Owner().Parent()->GetRect(); }

    // 0 shows the content's left or lower end and 1 the other. It lies outside that range during an overshoot.
    Vec2 NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(int axis, float position);

    // Canvas units a second.
    Vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = {}; }

    // The content's anchored position when the drag began. Whoever moves the content under a drag moves this with it.
    Vec2 DragStart() const { return m_dragStart; }
    void SetDragStart(Vec2 position);
    bool IsDragging() const { return m_dragging; }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
    // In the viewport's space, and never smaller than the viewport.
    Rect ContentBounds() const;
    // How far the content would overshoot after moving by `shift`.
    float Overshoot(int axis, float shift = 0) const;
    void Shift(int axis, float distance);
    void Coast(int axis, float deltaTime);
    void ReportMove();

    Vec2 m_velocity{0};
    Vec2 m_dragStart{0};
    Vec2 m_pointerStart{0};
    Vec2 m_lastPosition{0};
    Rect m_reportedContent;
    Rect m_reportedViewport;
    bool m_dragging = false;
};
