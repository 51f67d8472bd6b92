#pragma once

#include "engine/scene/rect_transform.h"

class LayoutBehaviour;

// Sizes and places rectangles: all widths first, then all heights, and only where something has changed. An axis is 0
// for x and 1 for y.
namespace Layout {

inline constexpr int Horizontal = 0;
inline constexpr int Vertical = 1;

// What the object's layout behaviours ask for together: each value from the highest priority that has an opinion.
// 0 <= Min <= Preferred. A height holds for the present width.
LayoutSize Measure(RectTransform& rect, int axis);
// For a behaviour that builds on what the others of its object ask for.
LayoutSize MeasureOthers(const LayoutBehaviour& behaviour, int axis);

// Has the object laid out again before the frame is drawn.
void MarkDirty(Object& object);

// Brings the whole tree that the object is part of up to date, so that its size and place are final.
void RebuildNow(Object& object);
// Lays out the object and what is below it, within the room that it has now.
void RebuildSubtree(Object& object);

// How often a rectangle has been laid out along an axis. It stands still while the screen does.
int64_t RebuildCount();

// For the frame loop.
void RebuildAll();
void Reset();

} // namespace Layout

// Base of whatever takes part in layout: an element overrides Measure, a fitter ArrangeSelf, and a group Measure and
// ArrangeChildren. Overrides of the component hooks must call these.
class LayoutBehaviour : public Component {
public:
    RectTransform& GetRect() const { return Owner().GetRect(); }

    virtual LayoutSize Measure([[maybe_unused]] int axis) const { return {}; }
    virtual int LayoutPriority() const { return 0; }
    // Keeps the parent's group from placing this object.
    virtual bool IgnoresLayout() const { return false; }

    // Both may run when nothing has changed for them, and must then change nothing.
    virtual void ArrangeSelf([[maybe_unused]] int axis) {}
    virtual void ArrangeChildren([[maybe_unused]] int axis) {}

protected:
    // To be called when something that Measure or an Arrange reads has changed.
    void MarkLayoutDirty();

    template <class T>
    void SetLayoutValue(T& field, const T& value) {
        if (field != value) {
            field = value;
            MarkLayoutDirty();
        }
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { MarkLayoutDirty(); }
    void OnRectChanged() override;

private:
    float m_width = 0;
};
