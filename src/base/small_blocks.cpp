#include "base/small_blocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define SMALL_BLOCKS_POISON 1
#endif
#endif

namespace {

// A region is one large page, and each size takes spans of it as it needs them.
constexpr size_t RegionBytes = size_t(2) << 20;
constexpr size_t SpanBytes = size_t(16) << 10;
constexpr size_t SizeCount = SmallBlocks::MaxBytes / SmallBlocks::Alignment;

// Freed memory is kept unreadable, so that the address sanitizer still sees a block that is used after it was freed.
void Poison([[maybe_unused]] void* memory, [[maybe_unused]] size_t bytes) {
#ifdef SMALL_BLOCKS_POISON
    ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
}

void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] size_t bytes) {
#ifdef SMALL_BLOCKS_POISON
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
}

// Held for a few instructions at a time, and hardly ever wanted by two threads at once.
class SpinLock {
public:
    void lock() {
        while (m_locked.exchange(true, std::memory_order_acquire)) {
            while (m_locked.load(std::memory_order_relaxed)) {
                std::this_thread::yield();
            }
        }
    }
    void unlock() { m_locked.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_locked = false;
};

class Guard {
public:
    explicit Guard(SpinLock& lock) : m_lock(lock) { m_lock.lock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { m_lock.unlock(); }

private:
    SpinLock& m_lock;
};

// The freed blocks of a size are listed apart from them, the newest last: taking one then reads nothing of its memory,
// which has mostly left the cache by the time it is wanted again. The list has room for every block carved so far, so
// that freeing never needs memory.
struct Size {
    SpinLock Lock;
    void** Free = nullptr;
    size_t FreeCount = 0;
    size_t FreeCapacity = 0;
    size_t Carved = 0;
    // What is left of the span being carved.
    char* Next = nullptr;
    char* End = nullptr;
    size_t InUse = 0;
};

// Constant-initialised and never destroyed, so that it serves static objects made and dropped at any time.
constinit std::array<Size, SizeCount> sizes{};
// Each region begins with a link to the one before, so that every region stays reachable from here for a leak
// checker, even while none of its blocks is in use.
struct Region {
    Region* Previous;
};
constexpr size_t RegionHeader =
    (sizeof(Region) + SmallBlocks::Alignment - 1) / SmallBlocks::Alignment * SmallBlocks::Alignment;

constinit SpinLock regionLock;
constinit Region* lastRegion = nullptr;
constinit char* regionNext = nullptr;
constinit char* regionEnd = nullptr;
constinit thread_local int64_t allocations = 0;

size_t IndexOf(size_t bytes) {
    return (std::max<size_t>(bytes, 1) + SmallBlocks::Alignment - 1) / SmallBlocks::Alignment - 1;
}

// Gives `size` a new span to carve; the last one of a region is shorter by the region's header.
void NewSpan(Size& size, size_t blockBytes) {
    const Guard guard(regionLock);
    if (regionNext == regionEnd) {
        auto* memory = static_cast<char*>(std::aligned_alloc(RegionBytes, RegionBytes));
        if (!memory) {
            throw std::bad_alloc();
        }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // Only advice: where large pages are not to be had, the region is made of small ones.
        madvise(memory, RegionBytes, MADV_HUGEPAGE);
#endif
        lastRegion = new (memory) Region{lastRegion};
        Poison(memory + RegionHeader, RegionBytes - RegionHeader);
        regionNext = memory + RegionHeader;
        regionEnd = memory + RegionBytes;
    }
    char* const next = regionNext;
    char* const end = std::min(regionNext + SpanBytes, regionEnd);
    const size_t carvable = size.Carved + static_cast<size_t>(end - next) / blockBytes;
    if (carvable > size.FreeCapacity) {
        const size_t capacity = std::max(carvable, size.FreeCapacity * 2);
        auto* list = static_cast<void**>(std::realloc(size.Free, capacity * sizeof(void*)));
        if (!list) {
            throw std::bad_alloc();
        }
        size.Free = list;
        size.FreeCapacity = capacity;
    }
    size.Next = next;
    size.End = end;
    regionNext = end;
}

} // namespace

void* SmallBlocks::Allocate(size_t bytes) {
    if (bytes > MaxBytes) {
        return ::operator new(bytes);
    }
    const size_t index = IndexOf(bytes);
    const size_t blockBytes = (index + 1) * Alignment;
    Size& size = sizes[index];
    void* block = nullptr;
    {
        const Guard guard(size.Lock);
        if (size.FreeCount > 0) {
            block = size.Free[--size.FreeCount];
        } else {
            if (size.End - size.Next < static_cast<ptrdiff_t>(blockBytes)) {
                NewSpan(size, blockBytes);
            }
            block = std::exchange(size.Next, size.Next + blockBytes);
            ++size.Carved;
        }
        Unpoison(block, blockBytes);
        ++size.InUse;
    }
    ++allocations;
    return block;
}

void SmallBlocks::Free(void* block, size_t bytes) noexcept {
    if (!block) {
        return;
    }
    if (bytes > MaxBytes) {
        ::operator delete(block);
        return;
    }
    const size_t index = IndexOf(bytes);
    Size& size = sizes[index];
    const Guard guard(size.Lock);
    size.Free[size.FreeCount++] = block;
    --size.InUse;
    Poison(block, (index + 1) * Alignment);
}

int64_t SmallBlocks::Allocations() {
    return allocations;
}

size_t SmallBlocks::InUse(size_t bytes) {
    if (bytes > MaxBytes) {
        return 0;
    }
    Size& size = sizes[IndexOf(bytes)];
    const Guard guard(size.Lock);
    return size.InUse;
}
