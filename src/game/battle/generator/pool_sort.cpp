/*
 * Sorts the pool by ascending Order, which leaves the highest entry at the back, where the row
 * builder takes from. Sort splits long ranges around a pivot and leaves short ones to insertion.
 * The sort is not stable: the exact sequence of comparisons and swaps decides where equal entries
 * land, so the threshold, the choice of pivot and the strictness of each comparison must stay as
 * they are.
 */
#include "game/battle/generator/row_builder.h"

#include <bit>
#include <span>

// An introspective sort: quicksort, with heap sort for when that goes too deep and insertion for short ranges.
namespace LevelGenerator {
namespace {

using Range = std::span<Entry>;

// Longer ranges have at least 17 entries, so the positions that Partition uses are all distinct.
constexpr size_t ShortRange = 16;

void CompareExchange(Entry& first, Entry& second) {
    if (first.Order > second.Order) {
        std::swap(first, second);
    }
}

void SortThree(Entry& first, Entry& second, Entry& third) {
    CompareExchange(first, second);
    CompareExchange(first, third);
    CompareExchange(second, third);
}

void SortShort(Range range) {
    // Not a mere shortcut: Orders 2, 2, 1 come out with the two equal entries exchanged, where the
    // insertion below would keep them in sequence.
    if (range.size() == 3) {
        SortThree(range[0], range[1], range[2]);
        return;
    }
    for (size_t next = 1; next < range.size(); ++next) {
        for (size_t i = next; i > 0 && range[i - 1].Order > range[i].Order; --i) {
            std::swap(range[i - 1], range[i]);
        }
    }
}

// Positions in the heap count from 1.
void SiftDown(Range heap, size_t position) {
    for (size_t child; (child = 2 * position) <= heap.size(); position = child) {
        // Takes the larger child, and the left one when they are equal.
        if (child < heap.size() && heap[child - 1].Order < heap[child].Order) {
            ++child;
        }
        if (!(heap[position - 1].Order < heap[child - 1].Order)) {
            return;
        }
        std::swap(heap[position - 1], heap[child - 1]);
    }
}

void HeapSort(Range range) {
    // Starts at the last position with a child and works back to the root, which then holds the
    // highest Order.
    for (size_t position = range.size() / 2; position >= 1; --position) {
        SiftDown(range, position);
    }
    for (size_t size = range.size(); size >= 2; --size) {
        std::swap(range[0], range[size - 1]);
        SiftDown(range.first(size - 1), 1);
    }
}

// Returns the pivot's place.
size_t Partition(Range range) {
    const size_t last = range.size() - 1;
    // Leaves an entry no higher than the pivot at the front and one no lower at the back.
    SortThree(range[0], range[last / 2], range[last]);
    const float pivot = range[last / 2].Order;
    // Parks the pivot next to the end. With 17 entries it goes from 8 to 15, and the scans begin
    // at 1 and 14. The pivot and the front entry stop the scans, which have no bounds check.
    std::swap(range[last / 2], range[last - 1]);

    size_t left = 0;
    for (size_t right = last - 1; left < right;) {
        while (range[++left].Order < pivot) {
        }
        while (pivot < range[--right].Order) {
        }
        if (left < right) {
            std::swap(range[left], range[right]);
        }
    }
    std::swap(range[left], range[last - 1]);
    return left;
}

void Sort(Range range, int depthLimit) {
    while (range.size() > ShortRange) {
        if (depthLimit-- == 0) {
            HeapSort(range);
            return;
        }
        // The pivot is in its final place and belongs to neither side, so every pass shortens the
        // range.
        const size_t pivot = Partition(range);
        Sort(range.subspan(pivot + 1), depthLimit);
        range = range.first(pivot);
    }
    SortShort(range);
}

} // namespace

void SortPool(std::vector<Entry>& pool) {
    // A pool of 100 has a bit width of 7, so 14 splits in depth are allowed before heap sort.
    Sort(pool, 2 * static_cast<int>(std::bit_width(pool.size())));
}

} // namespace LevelGenerator
