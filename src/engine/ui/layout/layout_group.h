#pragma once

#include "engine/ui/layout/layout.h"

// The room left free inside a rectangle's edges.
struct Padding {
    constexpr Padding(float all = 0) : Padding(all, all) {}
    constexpr Padding(float horizontal, float vertical) : Padding(horizontal, vertical, horizontal, vertical) {}
    constexpr Padding(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    // On the left or at the top.
    float Leading(int axis) const { return axis == Layout::Horizontal ? Left : Top; }
    float Total(int axis) const { return axis == Layout::Horizontal ? Left + Right : Top + Bottom; }

    bool operator==(const Padding&) const = default;

    float Left;
    float Top;
    float Right;
    float Bottom;
};

// Where something goes in more room than it needs. Start is the left or the top.
enum class Align { Start, Center, End };

// Base of the behaviours that size and place their object's children.
class LayoutGroup : public LayoutBehaviour {
protected:
    static float Offset(Align align, float spareRoom);

    // The active children that have a rectangle and do not ignore layout.
    std::vector<RectTransform*> Items() const;

    void OnChildrenChanged() override { MarkLayoutDirty(); }
};
