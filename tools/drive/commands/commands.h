/*
 * Ties each command word of a script to its help text and the function that runs it. The functions
 * share one signature, and the table holds their addresses. A new command needs a declaration
 * here, a definition with exactly that signature and a row in the table.
 */
#pragma once

#include "drive/driver.h"
#include "drive/script.h"

namespace Drive {

// One row of the table. A command has no return value, so it reports failure by throwing.
struct Command {
    using Function = void(Driver& driver, Arguments& arguments);

    // A view, not a copy: the text must outlive the row, as the string literals in the table do.
    std::string_view Name;
    // Begins with the arguments, if there are any, with the optional ones in brackets.
    std::string_view Help;
    // A plain function pointer, which lets the whole table be a compile-time constant.
    Function* Run;
};

// These lines declare functions, not variables, since the alias is a function type. A definition
// with other parameters would be a separate overload and leave the declared one undefined when
// linking.
Command::Function Wait, Sleep, Until, UntilGone, UntilText;
Command::Function Tap, Hold, Drag, PressKey, Type, RunMonkey;
Command::Function Shot, Tree, PrintClipboard;
Command::Function Autoplay, Smite, WasteTurns, PrintLayout;
Command::Function ControlServer, Restart, OpenScene, Recode, OpenLink;

// clang-format off
inline constexpr Command Commands[] = {
    {"wait", "S: runs S seconds of frames, as fast as they go", Wait},
    {"sleep", "S: runs frames for S real seconds", Sleep},
    {"until", "NAME [S]: waits until it is active, for at most S seconds (10)", Until},
    {"until-gone", "NAME [S]: waits until it is not", UntilGone},
    {"until-text", "NAME TEXT: waits until it or something in it shows TEXT", UntilText},
    {"tap", "NAME: waits until a press would reach it, then presses and releases", Tap},
    {"hold", "NAME S: likewise, but releases after S seconds", Hold},
    {"drag", "X1 Y1 X2 Y2 [S]: fractions of the window, from the top left; first holds still for S seconds", Drag},
    {"key", "NAME [TIMES]: presses and releases a key, such as Escape", PressKey},
    {"type", "TEXT", Type},
    {"monkey", "N: so many random taps, drags and back presses; fails if the input stays blocked", RunMonkey},
    {"shot", "FILE.png", Shot},
    {"tree", "[NAME]: prints the active objects", Tree},
    {"clipboard", "prints what the game has copied, on a line of its own", PrintClipboard},
    {"autoplay", "[SHOTS]: aims, fires and dismisses introductions until the battle ends, or only so often", Autoplay},
    {"smite", "like autoplay, but every shot also destroys all blocks in sight", Smite},
    {"waste-turns", "like autoplay, but ends every turn as soon as the volley is off", WasteTurns},
    {"layout", "LEVEL SEED [DIFFICULTY]: prints that level's generated layout as ID:Level:X:Y;...", PrintLayout},
    {"server", "stop|start|drop|push HEX: acts on the tool's own server", ControlServer},
    {"restart", "starts the client afresh on the same data", Restart},
    {"scene", "NAME: signs in as a guest if asked to, and opens that scene once the start-up is over", OpenScene},
    {"recode", "HEX: decodes a frame, encodes it again and prints that", Recode},
    {"link", "URL: opens an app link, as the system would hand it to the game", OpenLink},
};
// clang-format on

} // namespace Drive
