#pragma once

#include "base/ref.h"

// The way back from other threads.
namespace MainThread {

// Runs `action` on the main thread at the start of the next frame. May be called from any thread.
void Post(Action action);

// For the frame loop.
void RunPosted();
void DropPosted();

} // namespace MainThread
