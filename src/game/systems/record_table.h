#pragma once

#include "base/ptr.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// State records by their identifier. Iterating gives the records, in the order they were added; a loop whose body may
// change the table runs over a copy of All().
template <class Record, class Key = int64_t>
class RecordTable {
public:
    // One new record for each message of a list. Throws when one cannot be built or an identifier is repeated.
    template <class Message>
    static RecordTable From(const std::vector<Message>& messages, Key Message::*id) {
        RecordTable table;
        for (const Message& message : messages) {
            table.Add(message.*id, MakeShared<Record>(message));
        }
        return table;
    }

    // Empty when there is no such record.
    Shared<Record> Find(Key id) const {
        const auto found = m_byID.find(id);
        return found != m_byID.end() ? found->second : nullptr;
    }

    template <class Predicate>
    Shared<Record> FindFirst(Predicate matches) const {
        const auto found = std::find_if(begin(), end(), [&](const Shared<Record>& record) { return matches(*record); });
        return found != end() ? *found : nullptr;
    }

    // Throws when the identifier is taken.
    Shared<Record> Add(Key id, Shared<Record> record) {
        if (!m_byID.emplace(id, record).second) {
            throw std::invalid_argument(TypeName(typeid(Record)) + " " + std::to_string(id) + " was already added");
        }
        m_records.push_back(record);
        return record;
    }

    // Adds the record, or puts it in the place of the one with this identifier.
    Shared<Record> Set(Key id, Shared<Record> record) {
        const auto found = m_byID.find(id);
        if (found == m_byID.end()) {
            return Add(id, std::move(record));
        }
        *std::ranges::find(m_records, found->second) = record;
        return found->second = record;
    }

    // The record that was removed, if there was one.
    Shared<Record> Remove(Key id) {
        const Shared<Record> record = Find(id);
        m_byID.erase(id);
        std::erase(m_records, record);
        return record;
    }

    void Clear() {
        m_byID.clear();
        m_records.clear();
    }

    bool Contains(Key id) const { return m_byID.contains(id); }
    const std::vector<Shared<Record>>& All() const { return m_records; }

    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }
    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }

private:
    std::vector<Shared<Record>> m_records;
    std::unordered_map<Key, Shared<Record>> m_byID;
};
