#pragma once

// Drives the engine. Whoever owns the window calls it, from the main thread and never from inside a frame.
namespace FrameLoop {

// Runs one frame that lasted `seconds`, up to but without the drawing.
void Step(float seconds);

void NotifyPause(bool paused);

// Gives the quit notice, destroys everything and leaves the engine as it was at first, ready for another start.
void Shutdown();

} // namespace FrameLoop
