#pragma once

#include "game/systems/record_table.h"
#include "game/systems/system_base.h"

// A system that holds records of one kind by their identifier, and tells of each one added, changed or removed. Its
// list message replaces them all silently; screens catch up at the join.
template <class TSystem, class TRecord, class TKey = int64_t>
class RecordSystem : public SystemBase<TSystem> {
public:
    using Record = TRecord;
    using RecordDelegate = Signal<const Shared<TRecord>&>;

    static inline RecordDelegate OnAdd;
    static inline RecordDelegate OnUpdate;
    static inline RecordDelegate OnRemove;

    const RecordTable<TRecord, TKey>& State() const { return m_state; }
    // Empty when there is no such record.
    Shared<TRecord> Get(TKey id) const { return m_state.Find(id); }

protected:
    void Clear() override { m_state.Clear(); }

    // A record for each message of a list, and no events.
    template <class Message>
    void ResetRecords(const std::vector<Message>& messages, TKey Message::*id) {
        m_state = RecordTable<TRecord, TKey>::From(messages, id);
    }

    // Throws when the identifier is taken.
    void AddRecord(TKey id, Shared<TRecord> record) { OnAdd.Raise(m_state.Add(id, std::move(record))); }
    // A record sent again takes the place of the one held, and is announced as new.
    void PutRecord(TKey id, Shared<TRecord> record) { OnAdd.Raise(m_state.Set(id, std::move(record))); }
    // Patches the record in place. Does nothing when it is not held.
    template <class Patch>
    void UpdateRecord(TKey id, Patch patch) {
        if (const Shared<TRecord> record = Get(id)) {
            patch(*record);
            OnUpdate.Raise(record);
        }
    }
    void RemoveRecord(TKey id) {
        if (const Shared<TRecord> record = m_state.Remove(id)) {
            OnRemove.Raise(record);
        }
    }

    RecordTable<TRecord, TKey> m_state;
};
