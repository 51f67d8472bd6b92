#pragma once

#include <mutex>
#include <vector>

// A list that one thread may add to while another reads it.
template <class T>
class Recording {
public:
    void Add(T item) {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(item));
    }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_items.clear();
    }

    std::vector<T> Items() const {
        const std::lock_guard lock(m_mutex);
        return m_items;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<T> m_items;
};
