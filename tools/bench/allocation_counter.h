#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Counts the allocations of this thread, through `new` or the C library, while it lives, and then reports them per
// iteration as "allocations". Make it just before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

    // What is allocated in between is not counted.
    void Pause();
    void Resume();

private:
    benchmark::State& m_state;
    int64_t m_start;
    int64_t m_pausedAt = 0;
};
