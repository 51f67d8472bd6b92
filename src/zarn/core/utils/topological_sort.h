#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// Orders entries by their dependencies.
namespace Zarn::TopologicalSort {

template <class T>
using DependenciesDelegate = std::function<std::vector<T*>(const T&)>;

// The entries and everything they depend on, each once and after its own dependencies; otherwise the order is kept.
// A cycle throws, naming one of its entries by its ToString().
template <class T>
std::vector<T*> Sort(const std::vector<T*>& entries,
                     const std::type_identity_t<DependenciesDelegate<T>>& getDependencies) {
    enum class State { InProgress, Done };
    std::unordered_map<T*, State> states;
    std::vector<T*> sorted;
    const std::function<void(T*)> visit = [&](T* entry) {
        if (const auto [found, isNew] = states.try_emplace(entry, State::InProgress); !isNew) {
            if (found->second == State::InProgress) {
                throw std::invalid_argument("Cyclic dependency found in " + entry->ToString());
            }
            return;
        }
        for (T* dependency : getDependencies(*entry)) {
            visit(dependency);
        }
        states[entry] = State::Done;
        sorted.push_back(entry);
    };
    for (T* entry : entries) {
        visit(entry);
    }
    return sorted;
}

} // namespace Zarn::TopologicalSort
