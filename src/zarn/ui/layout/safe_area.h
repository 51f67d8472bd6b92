#pragma once

#include "engine/ui/layout/layout.h"

namespace Zarn {

// Base of the behaviours that fit some edges of their rectangle to the screen.
class ScreenEdgeBehaviour : public LayoutBehaviour {
public:
    enum Edge { Left = 1, Right = 2, Top = 4, Bottom = 8, AllEdges = 15 };

    // A set of Edge flags.
    int m_edges = 0;

protected:
    // The left or bottom edge, and the right or top one.
    bool HasLowEdge(int axis) const { return m_edges & (axis == Layout::Horizontal ? Left : Bottom); }
    bool HasHighEdge(int axis) const { return m_edges & (axis == Layout::Horizontal ? Right : Top); }

    void OnEnable() override;

private:
    void OnLateFrame() override;

    Rect m_parentBounds{};
};

// Keeps its edges inside the device's safe area and clear of the shared borders, by moving its anchors.
class UISafeArea : public ScreenEdgeBehaviour {
public:
    static inline Signal<> OnBordersChanged;

    bool m_ignoreBorder = false;

    // Left, right, top and bottom, in canvas units. Whoever sets them clears them again.
    static Vec4 Borders() { return m_borders; }
    static void SetBorders(Vec4 borders);

    void ArrangeSelf(int axis) override;

protected:
    void OnEnable() override;

private:
    static inline Vec4 m_borders{0};
};

// A spacer at an edge of the screen: its minimum size plus that edge's safe-area inset.
class SafeAreaMargin : public ScreenEdgeBehaviour {
public:
    // Negative along an axis that has no edge selected.
    float PreferredWidth() const { return Measure(Layout::Horizontal).Preferred; }
    float PreferredHeight() const { return Measure(Layout::Vertical).Preferred; }

    LayoutSize Measure(int axis) const override;
    int LayoutPriority() const override { return 1; }
    void ArrangeSelf(int axis) override;
};

// Stretches its edges out to those of the screen, wherever its parent lies.
class ExtendToScreenEdge : public ScreenEdgeBehaviour {
public:
    void ArrangeSelf(int axis) override;
};

} // namespace Zarn
