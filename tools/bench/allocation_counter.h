#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Counts this thread's uses of `new` while it lives, and then reports them per iteration as "allocations". Make it
// just before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& m_state;
    int64_t m_start;
};
