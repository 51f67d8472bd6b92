/*
 * Ties a taken unit to a shared pointer whose deleter gives it back, with one wait that blocks and
 * one that yields between tries.
 */
#include "zarn/core/utils/semaphore_slim_extensions.h"

namespace SemaphoreSlimExtensions {
namespace {

// Call it only with a unit already taken: the deleter releases one and leaves the semaphore itself
// alone.
AcquiredSemaphoreSlim Hold(std::counting_semaphore<>& semaphore) {
    return {&semaphore, [](std::counting_semaphore<>* held) { held->release(); }};
}

} // namespace

AcquiredSemaphoreSlim Acquire(std::counting_semaphore<>& semaphore) {
    semaphore.acquire();
    return Hold(semaphore);
}

Task<AcquiredSemaphoreSlim> AcquireAsync(std::counting_semaphore<>& semaphore) {
    while (!semaphore.try_acquire()) {
        co_await NextFrame();
    }
    co_return Hold(semaphore);
}

} // namespace SemaphoreSlimExtensions
