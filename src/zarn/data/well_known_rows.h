#pragma once

#include "base/ptr.h"

#include <vector>

namespace Zarn {

// The rows of one load that code knows by name, each filed under the static member that will hold it once the load
// is published. `tables.WellKnown[CurrencyItemRow::Gold]` uses only the member's address, so any thread may ask.
class WellKnownRows {
public:
    template <class Row>
    void Set(Ptr<const Row>& member, Ptr<const Row> row) {
        m_entries.push_back({&member, row.Get(), &Assign<Row>});
    }

    template <class Row>
    Ptr<const Row> operator[](const Ptr<const Row>& member) const {
        for (const Entry& entry : m_entries) {
            if (entry.Member == &member) {
                return static_cast<const Row*>(entry.Row);
            }
        }
        return nullptr;
    }

    void Publish() const {
        for (const Entry& entry : m_entries) {
            entry.Assign(entry.Member, entry.Row);
        }
    }

private:
    struct Entry {
        void* Member;
        const void* Row;
        void (*Assign)(void* member, const void* row);
    };

    template <class Row>
    static void Assign(void* member, const void* row) {
        *static_cast<Ptr<const Row>*>(member) = static_cast<const Row*>(row);
    }

    std::vector<Entry> m_entries;
};

} // namespace Zarn
