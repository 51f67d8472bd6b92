/*
 * Gathers host events between frames and applies them at the start of the next. Feed only queues;
 * BeginFrame clears the presses, releases and wheel of the last frame, then applies the queue in
 * order, updating the state that the query functions read and passing the pointer's part on to
 * EventSystem. What is held lasts across frames until its release arrives.
 */
#include "engine/input/input.h"

#include "base/log.h"
#include "engine/input/event_system.h"

#include <bitset>

namespace Input {
namespace {

template <class Name>
struct Buttons {
    using Set = std::bitset<static_cast<size_t>(Name::Count)>;

    static size_t Index(Name name) { return static_cast<size_t>(name); }

    // A press and release within one frame leave Pressed and Released both set and Held clear, so
    // a quick tap is not missed.
    void Press(Name name) { Held[Index(name)] = Pressed[Index(name)] = true; }
    void Release(Name name) {
        Held[Index(name)] = false;
        Released[Index(name)] = true;
    }
    void BeginFrame() { Pressed = Released = {}; }

    Set Held;
    Set Pressed;
    Set Released;
};

struct {
    std::vector<HostEvent> Queue;
    Buttons<PointerButton> Pointer;
    Buttons<Key> Keys;
    Vec2 Position{0};
    Vec2 Wheel{0};
} state;

void MoveTo(const HostEvent& event) {
    state.Position = {event.x, event.y};
    EventSystem::Move(state.Position);
}

void Apply(const HostEvent& event) {
    using enum HostEvent::Type;
    switch (event.type) {
    case PointerMove: MoveTo(event); break;
    case PointerDown:
        // The hit must be fresh before EventSystem::Press picks its receivers from it, since a
        // finger can land anywhere without moving there first.
        MoveTo(event);
        state.Pointer.Press(event.button);
        if (event.button == PointerButton::Left) {
            EventSystem::Press();
        }
        break;
    case PointerUp:
        MoveTo(event);
        state.Pointer.Release(event.button);
        if (event.button == PointerButton::Left) {
            EventSystem::Release();
        }
        break;
    case PointerLeave: EventSystem::Leave(); break;
    case Wheel:
        // Adds up over the frame, while scroll handlers get each event's notches by themselves.
        state.Wheel += Vec2(event.x, event.y);
        EventSystem::Scroll({event.x, event.y});
        break;
    case KeyDown:
        // Repeats do not count as presses, yet they reach OnKeyboard below.
        if (!event.repeat && event.key != Key::None) {
            state.Keys.Press(event.key);
        }
        OnKeyboard.Raise(event);
        break;
    case KeyUp: state.Keys.Release(event.key); break;
    case Text: OnKeyboard.Raise(event); break;
    default: break;
    }
}

} // namespace

void Feed(HostEvent event) {
    state.Queue.push_back(std::move(event));
}

Vec2 PointerPosition() {
    return state.Position;
}

Vec2 WheelDelta() {
    return state.Wheel;
}

bool IsHeld(PointerButton button) {
    return state.Pointer.Held[state.Pointer.Index(button)];
}

bool WasPressed(PointerButton button) {
    return state.Pointer.Pressed[state.Pointer.Index(button)];
}

bool WasReleased(PointerButton button) {
    return state.Pointer.Released[state.Pointer.Index(button)];
}

bool IsHeld(Key key) {
    return state.Keys.Held[state.Keys.Index(key)];
}

bool WasPressed(Key key) {
    return state.Keys.Pressed[state.Keys.Index(key)];
}

bool WasReleased(Key key) {
    return state.Keys.Released[state.Keys.Index(key)];
}

bool ConsumeKey(Key key) {
    const bool pressed = WasPressed(key);
    // The key still counts as held.
    state.Keys.Pressed.reset(state.Keys.Index(key));
    return pressed;
}

void BeginFrame() {
    state.Pointer.BeginFrame();
    state.Keys.BeginFrame();
    state.Wheel = {};
    // The queue is emptied before the first event is applied, so events fed by a handler wait for
    // the next frame.
    for (const HostEvent& event : std::exchange(state.Queue, {})) {
        Log::Guard([&] { Apply(event); });
    }
}

void Reset() {
    state = {};
    EventSystem::Reset();
}

} // namespace Input
