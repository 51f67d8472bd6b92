#pragma once

#include "game/ui/common/labels/state_label_handler.h"

#include <algorithm>

// A list with one label for each key among the records of a RecordSystem that pass the filter. The key is the record
// itself, unless a subclass groups records under another key, such as their category row: then the label stays for as
// long as one record of its key passes. A subclass gives only Filter, PrepareLabel and, for another key, KeyOf.
template <class TSystem, class TLabel, class TKey = Shared<typename TSystem::Record>>
class RecordLabelList : public StateLabelHandler<TKey, Shared<typename TSystem::Record>, TLabel> {
public:
    using Record = typename TSystem::Record;

protected:
    virtual bool Filter(const Shared<Record>&) const { return true; }
    // Only for a key that is not the record itself.
    virtual TKey KeyOf(const Shared<Record>&) const { return {}; }
    // After every change to the labels, for sorting them or showing an empty text.
    void OnLabelsChanged() override {}

    TKey Key(const Shared<Record>& record) const final {
        if constexpr (std::same_as<TKey, Shared<Record>>) {
            return record;
        } else {
            return KeyOf(record);
        }
    }

    std::vector<Shared<Record>> GetStates() const final {
        return TSystem::Instance ? TSystem::Instance->State().All() : std::vector<Shared<Record>>();
    }

    bool StateContainsKey(const TKey& key) const final {
        const std::vector<Shared<Record>> records = GetStates();
        return std::ranges::any_of(
            records, [&](const Shared<Record>& record) { return record && Key(record) == key && Filter(record); });
    }

private:
    void AddUpdateListeners() final {
        this->Observe(TSystem::OnAdd, &RecordLabelList::OnRecordAdd);
        this->Observe(TSystem::OnUpdate, &RecordLabelList::OnRecordUpdate);
        this->Observe(TSystem::OnRemove, &RecordLabelList::OnRecordRemove);
    }
    bool AddFilter(const Shared<Record>& record) const final { return Filter(record); }
    bool UpdateFilter(const Shared<Record>&) const final { return true; }
    bool RemoveOnUpdateFilter(const Shared<Record>& record) const final { return !StateContainsKey(Key(record)); }

    void OnRecordAdd(const Shared<Record>& record) { this->OnAdd(record); }

    // A record that comes to pass the filter gets its label; one that stops passing loses it with the last of its key.
    void OnRecordUpdate(const Shared<Record>& record) { this->OnUpdateOrAdd(record); }

    void OnRecordRemove(const Shared<Record>& record) {
        if (!StateContainsKey(Key(record))) {
            this->OnRemove(record);
        }
    }
};
