#pragma once

#include <string>

// The keys that the client tells apart.
enum class Key {
    None,
    Escape,
    Enter,
    Tab,
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    Backquote,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,
};

// A touch counts as the left button.
enum class PointerButton { Left, Right, Middle, Count };

// Something that the user or the desktop did. Each type fills the fields named beside it.
struct HostEvent {
    enum class Type {
        PointerMove, // x, y
        PointerDown, // x, y, button
        PointerUp,   // x, y, button
        PointerLeave,
        Wheel,   // x, y: notches to the right and upwards
        KeyDown, // key, repeat, shift, control
        KeyUp,   // key, shift, control
        Text,    // text
        Resize,  // x, y: the new size in pixels
        Pause,
        Resume,
        Quit,
    };

    Type type = Type::PointerMove;
    // Pointer positions are in pixels from the window's bottom left corner, y up.
    float x = 0;
    float y = 0;
    PointerButton button = PointerButton::Left;
    Key key = Key::None;
    bool repeat = false;
    bool shift = false;
    bool control = false;
    std::string text = {};
};
