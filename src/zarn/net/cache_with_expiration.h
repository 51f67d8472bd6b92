#pragma once

#include "zarn/net/connection.h"

#include <optional>
#include <unordered_map>

namespace Zarn {

// Values that hold until a time on the server's clock, that instant included.
template <class K, class V>
class CacheWithExpiration {
public:
    void Set(const K& key, V value, DateTime validUntil) {
        m_cache.insert_or_assign(key, Entry{std::move(value), validUntil});
    }

    std::optional<V> TryGet(const K& key) const {
        const auto found = m_cache.find(key);
        if (found == m_cache.end() || found->second.ValidUntil < Connection::UtcNow()) {
            return std::nullopt;
        }
        return found->second.Value;
    }

private:
    struct Entry {
        V Value;
        DateTime ValidUntil;
    };

    std::unordered_map<K, Entry> m_cache;
};

} // namespace Zarn
