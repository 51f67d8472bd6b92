#include "platform/picture.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

void Bitmap::Clear() {
    if (Pixels.empty()) {
        return;
    }
    auto* const begin = reinterpret_cast<std::byte*>(Pixels.data());
    auto* const end = begin + Pixels.size() * sizeof(Pixel);
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* const first = reinterpret_cast<std::byte*>((reinterpret_cast<uintptr_t>(begin) + page - 1) / page * page);
    auto* const last = reinterpret_cast<std::byte*>(reinterpret_cast<uintptr_t>(end) / page * page);
    // Private memory that is given back reads as zeros when it is next touched.
    if (first < last && madvise(first, static_cast<size_t>(last - first), MADV_DONTNEED) == 0) {
        std::memset(begin, 0, static_cast<size_t>(first - begin));
        std::memset(last, 0, static_cast<size_t>(end - last));
    } else {
        std::memset(begin, 0, static_cast<size_t>(end - begin));
    }
}
