#pragma once

#include <compare>

// A cell of the battle's grid. Columns run to the right, and rows from the far end toward the hero.
struct GridCell {
    int X = 0;
    int Y = 0;

    auto operator<=>(const GridCell&) const = default;
};

// A rectangle of cells.
struct GridRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    // The first column and row beyond it.
    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }

    bool SharesColumns(const GridRect& other) const { return X < other.Right() && other.X < Right(); }
    bool SharesRows(const GridRect& other) const { return Y < other.Bottom() && other.Y < Bottom(); }
    bool Overlaps(const GridRect& other) const { return SharesColumns(other) && SharesRows(other); }
    // Along an edge; a corner is not enough.
    bool Touches(const GridRect& other) const {
        return (SharesRows(other) && (Right() == other.X || other.Right() == X)) ||
               (SharesColumns(other) && (Bottom() == other.Y || other.Bottom() == Y));
    }

    // Row by row.
    template <class Visit>
    void ForEachCell(Visit visit) const {
        for (int y = Y; y < Bottom(); ++y) {
            for (int x = X; x < Right(); ++x) {
                visit(GridCell{x, y});
            }
        }
    }
};
