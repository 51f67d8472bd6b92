#pragma once

#include "engine/scene/template.h"
#include "game/systems/instance_system.h"

#include <tsl/ordered_map.h>

// A list that keeps one label for each key among the states of a system, and is built anew after every join.
// TKey and TState are handles, such as Shared<Offer> or Ptr<const OfferCategoryRow>.
template <class TKey, class TState, class TLabel>
class StateLabelHandler : public Component {
public:
    Template<TLabel> m_labelPrefab;
    Ref<Object> m_labelParent;

protected:
    // Overrides of these call the base.
    void OnCreate() override { InstanceSystem::OnInstanceJoined.Subscribe(this, &StateLabelHandler::OnInit); }
    void OnEnable() override {
        AddUpdateListeners();
        Refresh();
    }
    void OnDisable() override { RemoveUpdateListeners(); }

    // Catches up with the system. Labels that stay are not prepared again.
    virtual void Refresh() {
        const bool clear = std::exchange(m_clearOnRefresh, false);
        std::vector<TKey> gone;
        for (const auto& [key, label] : m_labels) {
            if (clear || !StateContainsKey(key)) {
                gone.push_back(key);
            }
        }
        bool changed = false;
        for (const TKey& key : gone) {
            changed |= RemoveLabel(key);
        }
        for (const TState& state : GetStates()) {
            changed |= AddLabel(state);
        }
        if (changed) {
            OnLabelsChanged();
        }
    }

    // A state with an empty key is ignored.
    virtual TKey Key(const TState& state) const = 0;
    // Routes the system's events to OnAdd, OnUpdate and OnRemove. Subscriptions made with Observe need no removing.
    virtual void AddUpdateListeners() = 0;
    virtual void RemoveUpdateListeners() {}
    virtual bool AddFilter(const TState& state) const = 0;
    // Whether an update concerns the list, and whether it then takes the label away.
    virtual bool UpdateFilter(const TState& state) const = 0;
    virtual bool RemoveOnUpdateFilter(const TState& state) const = 0;
    virtual std::vector<TState> GetStates() const = 0;
    virtual bool StateContainsKey(const TKey& key) const = 0;
    virtual TLabel& CreateLabel(const TState&) { return m_labelPrefab.Instantiate(*m_labelParent); }
    virtual void DestroyLabel(TLabel& label) { label.Owner().Destroy(); }
    virtual void PrepareLabel(TLabel& label, const TState& state) = 0;
    virtual void OnLabelsChanged() = 0;

    // Makes every label anew: now, or when the list is next enabled.
    void OnInit() {
        m_clearOnRefresh = true;
        if (Owner().IsActiveInHierarchy()) {
            Refresh();
        }
    }

    void OnAdd(const TState& state) {
        if (AddLabel(state)) {
            OnLabelsChanged();
        }
    }

    void OnUpdate(const TState& state) {
        if (!UpdateFilter(state)) {
            return;
        }
        if (RemoveOnUpdateFilter(state)) {
            RemoveLabel(Key(state));
        }
        OnLabelsChanged();
    }

    // An update alone never makes a label. A list whose states can come to pass the add filter through an update, as
    // an offer that is on sale again does, routes its updates here instead.
    void OnUpdateOrAdd(const TState& state) {
        if (AddFilter(state) && !m_labels.contains(Key(state))) {
            OnAdd(state);
        } else {
            OnUpdate(state);
        }
    }

    void OnRemove(const TState& state) {
        if (RemoveLabel(Key(state))) {
            OnLabelsChanged();
        }
    }

    // In the order of their making.
    tsl::ordered_map<TKey, Ref<TLabel>> m_labels;

private:
    bool AddLabel(const TState& state) {
        if (!AddFilter(state)) {
            return false;
        }
        const TKey key = Key(state);
        if (!key || m_labels.contains(key)) {
            return false;
        }
        TLabel& label = CreateLabel(state);
        PrepareLabel(label, state);
        m_labels.emplace(key, label);
        return true;
    }

    bool RemoveLabel(const TKey& key) {
        const auto found = m_labels.find(key);
        if (found == m_labels.end()) {
            return false;
        }
        const Ref<TLabel> label = found->second;
        m_labels.erase(found);
        if (label) {
            DestroyLabel(*label);
        }
        return true;
    }

    bool m_clearOnRefresh = false;
};
