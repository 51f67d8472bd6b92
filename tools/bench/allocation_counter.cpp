#include "bench/allocation_counter.h"

#include "base/small_blocks.h"

#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

// The scene's small blocks are allocations too, though they reach the C library only a region at a time.
int64_t Count() {
    return allocations + SmallBlocks::Allocations();
}

} // namespace

// The sanitizers bring their own allocator, so under them only the small blocks are counted.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

// The C library's allocator is replaced too, so that what the libraries allocate counts as well as `new`.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) {
    ++allocations;
    return __libc_realloc(memory, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    ++allocations;
    return __libc_memalign(alignment, size);
}

void* memalign(size_t alignment, size_t size) {
    ++allocations;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, size_t alignment, size_t size) {
    ++allocations;
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}

void* operator new(size_t size) {
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

#endif

AllocationCounter::AllocationCounter(benchmark::State& state) : m_state(state), m_start(Count()) {}

void AllocationCounter::Pause() {
    m_pausedAt = Count();
}

void AllocationCounter::Resume() {
    m_start += Count() - m_pausedAt;
}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(Count() - m_start);
    m_state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
