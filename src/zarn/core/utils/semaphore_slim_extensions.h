#pragma once

#include "engine/async/task.h"

#include <memory>
#include <semaphore>

// Holds one unit of a semaphore until the last copy is gone.
using AcquiredSemaphoreSlim = std::shared_ptr<std::counting_semaphore<>>;

// Takes a unit of a semaphore as a scoped hold. The semaphore must outlive both the wait and the hold.
namespace SemaphoreSlimExtensions {

// Blocks the calling thread.
AcquiredSemaphoreSlim Acquire(std::counting_semaphore<>& semaphore);
// Tries once a frame. The task keeps a copy of the hold.
Task<AcquiredSemaphoreSlim> AcquireAsync(std::counting_semaphore<>& semaphore);

} // namespace SemaphoreSlimExtensions
