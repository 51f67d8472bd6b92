#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

// Memory for the small records that the scene makes and drops by the thousand: objects, components, their shares and
// their lives. Blocks of one size lie side by side in regions that the system may back with large pages, so that a pass
// over thousands of objects touches few pages. A freed block is reused for the next block of its size. Safe from any
// thread; the memory is never given back.
namespace SmallBlocks {

// Larger blocks come from `new`, and so do those that SmallBlockAllocator needs aligned more strictly than this.
constexpr size_t MaxBytes = 1024;
constexpr size_t Alignment = 16;

// Free takes the size that the block was allocated with.
void* Allocate(size_t bytes);
void Free(void* block, size_t bytes) noexcept;

// How many blocks this thread has taken from the regions, for the benchmarks' allocation counts.
int64_t Allocations();
// Those of each size that are in use, from every thread.
size_t InUse(size_t bytes);

} // namespace SmallBlocks

// A standard allocator over SmallBlocks, for std::allocate_shared and containers.
template <class T>
class SmallBlockAllocator {
public:
    using value_type = T;

    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) {}

    T* allocate(size_t count) {
        const size_t bytes = count * sizeof(T);
        if (alignof(T) > SmallBlocks::Alignment) {
            return static_cast<T*>(::operator new(bytes, std::align_val_t(alignof(T))));
        }
        return static_cast<T*>(SmallBlocks::Allocate(bytes));
    }
    void deallocate(T* block, size_t count) noexcept {
        const size_t bytes = count * sizeof(T);
        if (alignof(T) > SmallBlocks::Alignment) {
            ::operator delete(block, std::align_val_t(alignof(T)));
        } else {
            SmallBlocks::Free(block, bytes);
        }
    }

    friend bool operator==(const SmallBlockAllocator&, const SmallBlockAllocator&) { return true; }
};

// std::make_shared, with the record and its counts in one small block.
template <class T, class... Args>
std::shared_ptr<T> MakeSmallShared(Args&&... args) {
    return std::allocate_shared<T>(SmallBlockAllocator<T>(), std::forward<Args>(args)...);
}
