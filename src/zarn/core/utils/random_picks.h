#pragma once

#include "engine/async/random.h"
#include "zarn/core/utils/xoshiro128.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

// Random picks from lists. Those that take a generator draw in a fixed order, which seeded content relies on; those
// that take none use the engine's, on the main thread.
namespace Zarn::Extensions {

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

namespace Detail {

struct EngineRandom {
    int Range(int first, int end) const { return Random::Range(first, end); }
};

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::ranges::distance(list));
}

template <class List>
ElementOf<List> At(const List& list, int index) {
    return *std::ranges::next(std::ranges::begin(list), index);
}

template <class List, class Generator>
ElementOf<List> Pick(const List& list, Generator&& random) {
    if (std::ranges::empty(list)) {
        throw std::invalid_argument("List is empty!");
    }
    return At(list, random.Range(0, CountOf(list)));
}

template <class List, class Generator>
ElementOf<List> PickExcept(const List& list, const std::optional<ElementOf<List>>& exclude, Generator&& random,
                           const char* onlyExcludedMessage) {
    const int count = CountOf(list);
    const auto first = std::ranges::begin(list);
    const auto excluded = exclude ? std::distance(first, std::ranges::find(list, *exclude)) : count;
    if (excluded == count) {
        return Pick(list, random);
    }
    if (count == 1) {
        throw std::invalid_argument(onlyExcludedMessage);
    }
    const int drawn = random.Range(0, count - 1);
    return At(list, drawn < excluded ? drawn : drawn + 1);
}

} // namespace Detail

// These throw when the list is empty.
template <class List>
ElementOf<List> GetRandom(const List& list, Xoshiro128& random) {
    return Detail::Pick(list, random);
}

template <class List>
ElementOf<List> GetRandom(const List& list) {
    return Detail::Pick(list, Detail::EngineRandom());
}

template <class List>
std::optional<ElementOf<List>> TryGetRandom(const List& list) {
    return std::ranges::empty(list) ? std::nullopt : std::optional(GetRandom(list));
}

// These pass over the first element equal to `exclude`, and throw when there is no other.
template <class List>
ElementOf<List> GetRandomExcept(const List& list, const std::optional<ElementOf<List>>& exclude, Xoshiro128& random) {
    return Detail::PickExcept(list, exclude, random, "List only contains the excluded entry!");
}

template <class List>
ElementOf<List> GetRandomExcept(const List& list, const std::optional<ElementOf<List>>& exclude) {
    return Detail::PickExcept(list, exclude, Detail::EngineRandom(), "Supplied list only contains the excluded entry!");
}

// A lone element is returned without a draw. Otherwise a weight of 0 is never picked, and it throws when all are 0.
template <class List, class Weight>
ElementOf<List> GetWeightedRandom(const List& list, Xoshiro128& random, Weight weight) {
    if (Detail::CountOf(list) == 1) {
        return Detail::At(list, 0);
    }
    int64_t total = 0;
    for (const auto& element : list) {
        total += std::invoke(weight, element);
    }
    int64_t remaining = random.Range(0, static_cast<int>(total));
    for (const auto& element : list) {
        const int share = std::invoke(weight, element);
        if (share != 0 && remaining < share) {
            return element;
        }
        remaining -= share;
    }
    throw std::out_of_range("No element has a weight to be picked by");
}

template <class List>
void Shuffle(List& values, Xoshiro128& random = Xoshiro128::Default()) {
    const int count = Detail::CountOf(values);
    for (int i = 0; i + 1 < count; ++i) {
        if (const int j = random.Range(i, count); j != i) {
            std::ranges::swap(values[i], values[j]);
        }
    }
}

// Draws as for a shuffle of the whole list, however few are taken.
template <class List>
std::vector<ElementOf<List>> TakeRandom(const List& list, int count, Xoshiro128& random = Xoshiro128::Default()) {
    std::vector<ElementOf<List>> taken(std::ranges::begin(list), std::ranges::end(list));
    Shuffle(taken, random);
    taken.erase(taken.begin() + std::clamp(count, 0, Detail::CountOf(taken)), taken.end());
    return taken;
}

} // namespace Zarn::Extensions
