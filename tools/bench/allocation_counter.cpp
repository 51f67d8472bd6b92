#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

} // namespace

// The sanitizers bring their own operators, so under them nothing is counted.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

#endif

AllocationCounter::AllocationCounter(benchmark::State& state) : m_state(state), m_start(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocations - m_start);
    m_state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
