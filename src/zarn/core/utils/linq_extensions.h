/*
 * Runs each query at once and in the source's order; those that return lists build new vectors.
 * Keys and values are only compared for equality, so they need no hash or ordering.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// Queries over sequences. Selectors may be member pointers.
namespace Zarn::LinqExtensions {

// Drops the reference and const that a member pointer's result carries, so that keys can be stored
// by value.
template <class Range, class Selector>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector, std::ranges::range_reference_t<const Range>>>;

template <class First, class Second>
bool AnyIntersect(const First& first, const Second& second) {
    return std::ranges::find_first_of(first, second) != std::ranges::end(first);
}

// The first element of each key, in order.
template <class Range, class KeySelector, class Comparer = std::equal_to<>>
auto DistinctBy(const Range& source, KeySelector keySelector, Comparer comparer = {}) {
    std::vector<Selected<Range, KeySelector>> seen;
    std::vector<std::ranges::range_value_t<Range>> distinct;
    for (const auto& element : source) {
        auto key = std::invoke(keySelector, element);
        // Each key is compared with those kept so far, so the cost grows with elements times
        // distinct keys.
        if (std::ranges::none_of(seen, [&](const auto& other) { return comparer(other, key); })) {
            seen.push_back(std::move(key));
            distinct.push_back(element);
        }
    }
    return distinct;
}

// selector(element, rank) of each element. Equal neighbours share a rank: 9, 9, 7 rank 1, 1, 3.
template <class Range, class ValueSelector, class Selector>
auto SelectRank(const Range& source, ValueSelector valueSelector, Selector selector) {
    std::vector<std::invoke_result_t<Selector, std::ranges::range_reference_t<const Range>, int>> ranked;
    std::optional<Selected<Range, ValueSelector>> rankValue;
    int rank = 0;
    for (const auto& element : source) {
        auto value = std::invoke(valueSelector, element);
        // Only neighbours are compared, so equal values have to stand together to share a rank: 9,
        // 7, 9 ranks 1, 2, 3.
        if (!rankValue || *rankValue != value) {
            // The position of the element, counted from 1, which leaves a gap after a tie.
            rank = static_cast<int>(ranked.size()) + 1;
            rankValue.emplace(std::move(value));
        }
        ranked.push_back(selector(element, rank));
    }
    return ranked;
}

} // namespace Zarn::LinqExtensions
