/*
 * Keeps the elements in a vector that the constructor sizes once, with m_start as the slot of the
 * front and m_size as the count. Callers use logical indexes, 0 being the front, and Slot turns
 * them into slots that wrap round. Pushes and pops move m_start or m_size, not the other elements.
 * Access is checked against the count rather than the capacity, so unused slots stay out of reach.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

namespace Zarn {

// A ring of fixed capacity: pushing at one end of a full buffer overwrites the element at the other.
template <class T>
class CircularBuffer {
public:
    // Walks from the front to the back.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        // Holds a logical index, so after a PopFront the same iterator means the next element. The
        // buffer must outlive it.
        Iterator(const CircularBuffer& buffer, int index) : m_buffer(&buffer), m_index(index) {}

        const T& operator*() const { return (*m_buffer)[m_index]; }
        Iterator& operator++() { return *this = Iterator(*m_buffer, m_index + 1); }
        Iterator operator++(int) { return Iterator(*m_buffer, m_index++); }
        bool operator==(const Iterator&) const = default;

    private:
        const CircularBuffer* m_buffer = nullptr;
        int m_index = 0;
    };

    explicit CircularBuffer(int capacity, std::vector<T> items = {})
        : m_buffer(std::move(items)), m_size(static_cast<int>(m_buffer.size())) {
        if (capacity <= 0) {
            throw std::invalid_argument("Circular buffer cannot have negative or zero capacity.");
        }
        if (m_size > capacity) {
            throw std::invalid_argument("Too many items to fit circular buffer");
        }
        // Grows only after m_size has counted the items, since the vector's length is the capacity
        // from here on.
        m_buffer.resize(capacity);
    }

    int Capacity() const { return static_cast<int>(m_buffer.size()); }
    int Size() const { return m_size; }
    bool IsFull() const { return m_size == Capacity(); }
    bool IsEmpty() const { return m_size == 0; }

    const T& Front() const {
        RequireElements("Cannot access an empty buffer.");
        return m_buffer[m_start];
    }

    const T& Back() const {
        RequireElements("Cannot access an empty buffer.");
        return m_buffer[Slot(m_size - 1)];
    }

    T& operator[](int index) { return m_buffer[CheckedSlot(index)]; }
    const T& operator[](int index) const { return m_buffer[CheckedSlot(index)]; }

    void PushBack(T item) {
        // In a full buffer Slot(m_size) is the slot of the front, so the front is overwritten and
        // m_start then moves on to the next element.
        m_buffer[Slot(m_size)] = std::move(item);
        if (IsFull()) {
            m_start = Slot(1);
        } else {
            ++m_size;
        }
    }

    void PushFront(T item) {
        // One step back, written as capacity - 1 steps forward to keep the index from going
        // negative: with capacity 4 and m_start 0 it gives 3. In a full buffer that is the slot of
        // the back.
        m_start = Slot(Capacity() - 1);
        m_buffer[m_start] = std::move(item);
        m_size = std::min(m_size + 1, Capacity());
    }

    void PopBack() {
        RequireElements("Cannot take elements from an empty buffer.");
        m_buffer[Slot(--m_size)] = T();
    }

    void PopFront() {
        RequireElements("Cannot take elements from an empty buffer.");
        // Resetting the slot lets go of whatever the element held. It has to happen before m_start
        // moves on.
        m_buffer[m_start] = T();
        m_start = Slot(1);
        --m_size;
    }

    void Clear() {
        std::ranges::fill(m_buffer, T());
        m_start = 0;
        m_size = 0;
    }

    // The elements from the front to the back, as the runs before and after the wrap.
    std::array<std::span<const T>, 2> ToArraySegments() const {
        const std::span<const T> slots = m_buffer;
        // With capacity 5, m_start 3 and 4 elements, the runs are slots 3 to 4 and 0 to 1. The
        // spans view the buffer itself, so later changes show through them.
        const int beforeWrap = std::min(m_size, Capacity() - m_start);
        return {slots.subspan(m_start, beforeWrap), slots.first(m_size - beforeWrap)};
    }

    std::vector<T> ToArray() const {
        std::vector<T> items;
        for (const std::span<const T> segment : ToArraySegments()) {
            items.insert(items.end(), segment.begin(), segment.end());
        }
        return items;
    }

    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, m_size); }

private:
    // The index must not be negative, as % could then give a negative slot.
    int Slot(int index) const { return (m_start + index) % Capacity(); }

    int CheckedSlot(int index) const {
        if (IsEmpty()) {
            throw std::out_of_range(fmt::format("Cannot access index {}. Buffer is empty", index));
        }
        if (index < 0 || index >= m_size) {
            throw std::out_of_range(fmt::format("Cannot access index {}. Buffer size is {}", index, m_size));
        }
        return Slot(index);
    }

    void RequireElements(const char* message) const {
        if (IsEmpty()) {
            throw std::logic_error(message);
        }
    }

    std::vector<T> m_buffer;
    int m_start = 0;
    int m_size;
};

} // namespace Zarn
