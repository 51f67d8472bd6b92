#pragma once

#include "engine/ui/layout/layout_group.h"

struct GridOptions {
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Padding padding = {};
    // 0 is as many as fit.
    int columns = 0;
    Align horizontal = Align::Center;
    Align vertical = Align::Start;
    // Aligns a row that is not full by its own width, instead of keeping it to the columns.
    bool alignShortRow = false;

    bool operator==(const GridOptions&) const = default;
};

// Puts the children into cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(const GridOptions& options = {}) : m_options(options) {}

    const GridOptions& Options() const { return m_options; }
    void SetOptions(const GridOptions& options) { SetLayoutValue(m_options, options); }
    void SetCellSize(Vec2 size) { SetLayoutValue(m_options.cellSize, size); }

    LayoutSize Measure(int axis) const override;
    void ArrangeChildren(int axis) override;

private:
    int ColumnCount() const;
    int RowCount(int items) const;
    // The length of this many cells, with their gaps and the padding.
    float Extent(int axis, int cells) const;

    GridOptions m_options;
};
