#pragma once

#include "zarn/core/stat_operation.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Zarn {

// One modifier of an attribute.
template <class TAttr>
struct Stat {
    TAttr Attribute{};
    StatOperation Operation = StatOperation::Add;
    float Value = 0;
    int Priority = 0;
};

// The combined modifiers of one attribute at one priority.
struct AttributePriorityGroup {
    float AddValue = 0;
    float MulValue = 0;
    float ProdValue = 1;
    float CupValue = std::numeric_limits<float>::lowest();
    float CapValue = std::numeric_limits<float>::max();

    void Add(StatOperation operation, float value);
    void Merge(const AttributePriorityGroup& other);
    // Throws std::invalid_argument when the lower bound exceeds the upper one.
    float Apply(float value) const;
};

// Modifiers per attribute, applied group by group in ascending priority.
template <class TAttr>
class Stats {
public:
    void Add(const TAttr& attribute, StatOperation operation, float value, int priority) {
        auto entry = std::ranges::find(m_attributes, attribute, &Entry::first);
        if (entry == m_attributes.end()) {
            entry = m_attributes.emplace(entry, attribute, Groups());
        }
        auto& group = entry->second[priority];
        if (!group) {
            group = std::make_shared<AttributePriorityGroup>();
        }
        group->Add(operation, value);
    }

    void Add(const Stat<TAttr>& stat) { Add(stat.Attribute, stat.Operation, stat.Value, stat.Priority); }

    // An attribute without modifiers leaves the value as it is.
    float Evaluate(const TAttr& attribute, float value) const {
        const Groups* groups = Find(attribute);
        return groups ? Apply(*groups, value) : value;
    }

    // Merges in the other's modifiers of the attributes that are already here. A priority that is new here shares
    // the other's group, so later additions through either are seen by both.
    void LeftJoin(const Stats& other) {
        for (auto& [attribute, groups] : m_attributes) {
            const Groups* otherGroups = other.Find(attribute);
            if (!otherGroups) {
                continue;
            }
            for (const auto& [priority, group] : *otherGroups) {
                if (const auto [own, shared] = groups.try_emplace(priority, group); !shared) {
                    own->second->Merge(*group);
                }
            }
        }
    }

    // Every attribute, in the order of its first modifier, with its value for a base of 0.
    std::vector<std::pair<TAttr, float>> Values() const {
        std::vector<std::pair<TAttr, float>> values;
        for (const auto& [attribute, groups] : m_attributes) {
            values.emplace_back(attribute, Apply(groups, 0));
        }
        return values;
    }

private:
    using Groups = std::map<int, std::shared_ptr<AttributePriorityGroup>>;
    using Entry = std::pair<TAttr, Groups>;

    const Groups* Find(const TAttr& attribute) const {
        const auto entry = std::ranges::find(m_attributes, attribute, &Entry::first);
        return entry == m_attributes.end() ? nullptr : &entry->second;
    }

    static float Apply(const Groups& groups, float value) {
        for (const auto& [priority, group] : groups) {
            value = group->Apply(value);
        }
        return value;
    }

    std::vector<Entry> m_attributes;
};

} // namespace Zarn
