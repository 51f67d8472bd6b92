/*
 * Checks that every block can be placed, sorts the pool and deals it from the back into rows,
 * starting with row 0. For each row the builder fills slots from left to right, shuffles the
 * narrow ones, works out which columns the next row may use and then records the blocks. The
 * occupancy of the columns is what carries over from row to row.
 */
#include "game/battle/generator/row_builder.h"

#include "game/battle/generator/level_generator.h"
#include "game/data/rows/card_rows.h"
#include "zarn/core/utils/xoshiro128.h"

#include <fmt/format.h>

namespace LevelGenerator {
namespace {

// A Height of 2 with a SpaceAfter of 1 closes the columns for 3 rows, the block's own row
// included.
int RowsClosedBy(const LevelBlockRow& block) {
    return block.Height + block.SpaceAfter.value_or(0);
}

class RowBuilder {
public:
    RowBuilder(std::vector<Entry> pool, Zarn::Xoshiro128& random) : m_pool(std::move(pool)), m_random(random) {}

    Protocol::DefenderLayout Build(const Parameters& parameters) {
        // Ends because closed columns reopen in time, and the first slot of a fully open row takes
        // any block that BuildRows has let through.
        for (int y = 0; !m_pool.empty(); ++y) {
            const float t =
                Math::InverseLerp(0, static_cast<float>(m_layout.Defenders.size()), static_cast<float>(m_pool.size()));
            CreateRow(y, Math::Lerp(parameters.BottomDensity, parameters.TopDensity,
                                    std::pow(t, parameters.DensityExponent)));
            ShuffleRow();
            UpdateSlotOccupancy();
            AddToLayout();
        }
        return std::move(m_layout);
    }

private:
    void CreateRow(int y, float density) {
        m_row.clear();
        bool hasGap = false;
        for (int x = 0; x < LevelWidth;) {
            // No row is filled from edge to edge.
            Entry& entry = m_row.emplace_back(GetBlockEntry(m_slotOccupancy[x] - (hasGap ? 0 : 1), x, density));
            entry.X = x;
            entry.Y = y;
            // Only open slots one column wide may trade places; a wider block could land on
            // columns that are closed or taken.
            entry.Pinned = m_slotOccupancy[x] <= 0 || (entry.Block && entry.Block->Width > 1);
            if (!entry.Block) {
                hasGap = true;
                ++x;
            } else if (entry.Block->Alone) {
                // A width of 3 leaves the columns 0 to 4 to choose from.
                entry.X = m_random.Range(0, LevelWidth + 1 - entry.Block->Width);
                // One more than for other blocks, because UpdateSlotOccupancy reopens every closed
                // column by a row right after this.
                m_slotOccupancy.fill(-RowsClosedBy(*entry.Block));
                return;
            } else {
                x += entry.Block->Width;
            }
        }
    }

    Entry GetBlockEntry(int maxWidth, int x, float density) {
        if (m_pool.empty()) {
            return {};
        }
        // Only the back of the pool is tried. If it doesn't fit, the slot stays empty, which keeps
        // the blocks in their sorted order.
        const Entry candidate = m_pool.back();
        // The first slot takes whatever fits, without a draw.
        if (candidate.Block->Width > maxWidth || (x != 0 && (candidate.Block->Alone || m_random.Single() > density))) {
            return {};
        }
        m_pool.pop_back();
        return candidate;
    }

    void ShuffleRow() {
        const int count = static_cast<int>(m_row.size());
        for (int i = 0; i < count - 2; ++i) {
            if (m_row[i].Pinned) {
                continue;
            }
            // The draw happens even if the slot it hits is pinned, and so counts in the sequence.
            if (const int j = m_random.Range(i, count); !m_row[j].Pinned) {
                // Swapping X first and then the entries leaves the columns in order and moves only
                // the blocks.
                std::swap(m_row[i].X, m_row[j].X);
                std::swap(m_row[i], m_row[j]);
            }
        }
    }

    void UpdateSlotOccupancy() {
        for (int& slot : m_slotOccupancy) {
            slot = slot < 0 ? slot + 1 : 0;
        }
        for (const Entry& entry : m_row) {
            if (entry.Block) {
                // A block that closes 1 row leaves 0, open for the next row; one that closes 3
                // leaves -2.
                std::fill_n(m_slotOccupancy.begin() + entry.X, entry.Block->Width, 1 - RowsClosedBy(*entry.Block));
            }
        }
        // Counts open columns from the right: 0, 0, -1, 0, 0, 0, 0 becomes 2, 1, -1, 4, 3, 2, 1.
        for (int x = LevelWidth - 1, run = 0; x >= 0; --x) {
            run = m_slotOccupancy[x] != 0 ? 0 : run + 1;
            m_slotOccupancy[x] += run;
        }
    }

    void AddToLayout() {
        for (const Entry& entry : m_row) {
            if (entry.Block) {
                m_layout.Defenders.push_back({entry.Block->ID, entry.Level, entry.X, entry.Y});
            }
        }
    }

    std::vector<Entry> m_pool;
    Zarn::Xoshiro128& m_random;
    // For each column, the free columns from it to the right; or, negated, the rows for which it stays closed.
    std::array<int, LevelWidth> m_slotOccupancy{7, 6, 5, 4, 3, 2, 1};
    std::vector<Entry> m_row;
    Protocol::DefenderLayout m_layout;
};

} // namespace

Protocol::DefenderLayout BuildRows(std::vector<Entry> pool, Zarn::Xoshiro128& random, const Parameters& parameters) {
    for (const Entry& entry : pool) {
        // A width of 0 would keep CreateRow on the same column, and a full-width block would never
        // be dealt, as each row needs a gap.
        if (entry.Block->Width < 1 || entry.Block->Width >= LevelWidth || RowsClosedBy(*entry.Block) < 1) {
            throw std::runtime_error(fmt::format("The block {} fits in no generated row", entry.Block->IDText));
        }
    }
    SortPool(pool);
    return RowBuilder(std::move(pool), random).Build(parameters);
}

} // namespace LevelGenerator
