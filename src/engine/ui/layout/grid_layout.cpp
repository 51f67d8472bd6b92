/*
 * Computes cell positions from an item's index alone, since the children's own measurements play
 * no part. The column count, fixed or derived from the present width, decides the row count and so
 * the height. Widths must therefore be settled before heights are measured.
 */
#include "engine/ui/layout/grid_layout.h"

LayoutSize GridLayout::Measure(int axis) const {
    const int count = static_cast<int>(Items().size());
    if (axis == Layout::Horizontal && m_options.columns <= 0) {
        // With free columns the grid can shrink to one column and would like all items in a single
        // row.
        return {Extent(axis, 1), Extent(axis, count)};
    }
    const float extent = Extent(axis, axis == Layout::Horizontal ? m_options.columns : RowCount(count));
    return {extent, extent};
}

void GridLayout::ArrangeChildren(int axis) {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = ColumnCount();
    const float pitch = m_options.cellSize[axis] + m_options.spacing[axis];
    const auto place = [&](RectTransform& item, Align align, int cell, int cells) {
        const float start = Offset(align, GetRect().Size()[axis] - Extent(axis, cells));
        item.SetSpan(axis, m_options.padding.Leading(axis) + start + cell * pitch, m_options.cellSize[axis]);
    };
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        if (axis == Layout::Vertical) {
            place(*items[i], m_options.vertical, row, RowCount(count));
        } else {
            // With 7 items in 3 columns, the last row has 7 - 2 * 3 = 1 cell to align by.
            const int cells = m_options.alignShortRow ? std::min(columns, count - row * columns) : columns;
            place(*items[i], m_options.horizontal, i % columns, cells);
        }
    }
}

int GridLayout::ColumnCount() const {
    if (m_options.columns > 0) {
        return m_options.columns;
    }
    // Rounding must not cost an exact fit its last column.
    constexpr float Tolerance = 0.01f;
    // One spacing is added because n cells have only n - 1 gaps. Cells of 100 with gaps of 10 in a
    // width of 320 give 330 / 110 = 3 columns.
    const float room = GetRect().Width() - m_options.padding.Total(Layout::Horizontal) + m_options.spacing.x;
    return std::max(1, Math::FloorToInt((room + Tolerance) / (m_options.cellSize.x + m_options.spacing.x)));
}

int GridLayout::RowCount(int items) const {
    // Rounds up: 7 items in 3 columns make 6 / 3 + 1 = 3 rows.
    return items > 0 ? (items - 1) / ColumnCount() + 1 : 0;
}

float GridLayout::Extent(int axis, int cells) const {
    return m_options.padding.Total(axis) + cells * m_options.cellSize[axis] +
           std::max(cells - 1, 0) * m_options.spacing[axis];
}
