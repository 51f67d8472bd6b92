#pragma once

#include "base/math.h"
#include "base/signal.h"
#include "platform/host_event.h"

// The state of the pointer and the keyboard in this frame. The mouse and a finger are the same pointer.
namespace Input {

// Key presses, with their repeats, and typed text, for whatever is being edited.
inline Signal<const HostEvent&> OnKeyboard;

// Queues an event for the next frame.
void Feed(HostEvent event);

// In screen pixels.
Vec2 PointerPosition();
// Notches to the right and upwards.
Vec2 WheelDelta();

bool IsHeld(PointerButton button);
bool WasPressed(PointerButton button);
bool WasReleased(PointerButton button);

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
// Like WasPressed, but only the first to ask sees the press. Escape is the back key.
bool ConsumeKey(Key key);

// For the frame loop: applies the queued events in order and sends the pointer events that follow from them.
void BeginFrame();
void Reset();

} // namespace Input
