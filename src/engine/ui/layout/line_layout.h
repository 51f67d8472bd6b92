#pragma once

#include "engine/ui/layout/layout_group.h"

struct LineOptions {
    float spacing = 0;
    Padding padding = {};
    // Where the children go along the line when none of them takes the room that is left.
    Align align = Align::Start;
    // Where a child goes across the line when it is not stretched.
    Align across = Align::Center;
    // Children fill the line's breadth, unless their size is fixed. Without this only the flexible ones do.
    bool stretch = true;
    // Children that have no opinion count as flexible along the line.
    bool expand = false;

    bool operator==(const LineOptions&) const = default;
};

// Puts the children one after another. Each gets its preferred size and the flexible ones share the rest; when room is
// short, all shrink toward their minimum.
class LineLayout : public LayoutGroup {
public:
    const LineOptions& Options() const { return m_options; }
    void SetOptions(const LineOptions& options) { SetLayoutValue(m_options, options); }

    LayoutSize Measure(int axis) const override;
    void ArrangeChildren(int axis) override;

protected:
    LineLayout(int axis, const LineOptions& options) : m_axis(axis), m_options(options) {}

private:
    LayoutSize MeasureAlong(RectTransform& item) const;
    LayoutSize SumOf(std::span<RectTransform* const> items) const;
    void ArrangeAlong(float room);

    int m_axis;
    LineOptions m_options;
};

// A line from left to right.
class RowLayout : public LineLayout {
public:
    explicit RowLayout(const LineOptions& options = {}) : LineLayout(Layout::Horizontal, options) {}
};

// A line from top to bottom.
class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(const LineOptions& options = {}) : LineLayout(Layout::Vertical, options) {}
};

// Lays the children over one another, each filling the rectangle, and asks for the size of the largest.
class OverlayLayout : public LayoutGroup {
public:
    explicit OverlayLayout(Padding padding = {}) : m_padding(padding) {}

    LayoutSize Measure(int axis) const override;
    void ArrangeChildren(int axis) override;

private:
    Padding m_padding;
};
