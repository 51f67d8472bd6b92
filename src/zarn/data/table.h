#pragma once

#include "base/ptr.h"

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zarn {

// The rows of a table, in sheet order.
template <class Row>
using Table = std::vector<Ptr<const Row>>;

[[noreturn]] void ThrowNoRowWithID(int id);

// The first row with the ID, or empty when there is none.
template <class Row>
Ptr<const Row> FindRowWithID(const Table<Row>& rows, int id) {
    for (const Ptr<const Row> row : rows) {
        if (row->ID == id) {
            return row;
        }
    }
    return nullptr;
}

// The first row with the ID. Throws when there is none.
template <class Row>
Ptr<const Row> RowWithID(const Table<Row>& rows, int id) {
    if (const Ptr<const Row> row = FindRowWithID(rows, id)) {
        return row;
    }
    ThrowNoRowWithID(id);
}

// A table whose rows are also found by their ID. Iterating gives the rows, in sheet order.
template <class Row>
class TableByID {
public:
    // False when the ID is taken.
    bool Add(Ptr<const Row> row) {
        if (!m_positions.emplace(row->ID, m_rows.size()).second) {
            return false;
        }
        m_rows.push_back(row);
        return true;
    }

    // Empty when there is no such row.
    Ptr<const Row> Find(int id) const {
        const auto found = m_positions.find(id);
        return found == m_positions.end() ? Ptr<const Row>() : m_rows[found->second];
    }

    // Throws when there is no such row.
    Ptr<const Row> operator[](int id) const {
        if (!Contains(id)) {
            ThrowNoRowWithID(id);
        }
        return Find(id);
    }

    bool Contains(int id) const { return m_positions.contains(id); }
    const Table<Row>& Rows() const { return m_rows; }

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

private:
    Table<Row> m_rows;
    std::unordered_map<int, std::size_t> m_positions;
};

// The elements of an array cell. A blank cell is absent, which is not the same as a cell that holds no element:
// it tests false, and reads as empty. Access by position is checked.
template <class T>
class ArrayCell {
public:
    using value_type = T;

    ArrayCell() = default;
    ArrayCell(std::vector<T> elements) : m_elements(std::move(elements)), m_present(true) {}
    ArrayCell(std::initializer_list<T> elements) : m_elements(elements), m_present(true) {}

    explicit operator bool() const { return m_present; }
    const std::vector<T>& Elements() const { return m_elements; }

    const T& operator[](std::size_t index) const { return m_elements.at(index); }
    T& operator[](std::size_t index) { return m_elements.at(index); }
    const T& front() const { return m_elements.at(0); }
    const T& back() const { return m_elements.at(m_elements.size() - 1); }

    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }
    std::size_t size() const { return m_elements.size(); }
    bool empty() const { return m_elements.empty(); }

private:
    std::vector<T> m_elements;
    bool m_present = false;
};

// An array cell of references: for each key in turn, every row that carries it.
template <class Row>
using RowRefs = ArrayCell<Ptr<const Row>>;

} // namespace Zarn
