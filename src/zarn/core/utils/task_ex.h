#pragma once

#include "engine/async/task.h"

// Polling waits that can be cancelled, and tasks that nobody awaits.
namespace Zarn::TaskEx {

// The predicate is asked now and then once a frame. One that holds now ends the wait whatever the token says.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

// Logs how the task ends, unless it succeeds. A cancellation is a plain line, since every restart causes some.
void Run(Task<> task);
void Run(const std::function<Task<>()>& function);

} // namespace Zarn::TaskEx
