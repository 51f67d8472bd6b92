#pragma once

#include <cstddef>

// Asks for the memory that a loop is about to reach, a few steps ahead, so that the misses of scattered objects overlap
// instead of following one another. It never faults, and changes nothing but timing.
inline void Prefetch(const void* address, size_t bytes) {
    constexpr size_t Line = 64;
    const char* first = static_cast<const char*>(address);
    for (size_t offset = 0; offset < bytes; offset += Line) {
        __builtin_prefetch(first + offset);
    }
}
