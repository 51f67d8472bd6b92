/*
 * Turns script arguments into taps, drags, key presses and typed text. Each function reads its
 * arguments and passes them on to the driver, which steps the client as the events go in. Reading
 * an argument consumes it, so the order of the reads is part of each command's syntax.
 */
#include "base/strings.h"
#include "drive/commands/commands.h"
#include "engine/scene/screen.h"

namespace Drive {
namespace {

constexpr std::pair<std::string_view, Key> NamedKeys[] = {
    {"escape", Key::Escape}, {"back", Key::Escape},         {"enter", Key::Enter}, {"return", Key::Enter},
    {"tab", Key::Tab},       {"space", Key::Space},         {"left", Key::Left},   {"right", Key::Right},
    {"up", Key::Up},         {"down", Key::Down},           {"home", Key::Home},   {"end", Key::End},
    {"delete", Key::Delete}, {"backspace", Key::Backspace},
};

// Expects lower case. Letters and digits are offsets from the first key of their run, so "c" is
// Key::A plus 2; this relies on Key numbering both runs without gaps. An unknown name throws.
Key KeyNamed(const std::string& name) {
    const auto after = [](Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        return after(Key::A, name[0] - 'a');
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return after(Key::Digit0, name[0] - '0');
    }
    for (const auto& [keyName, key] : NamedKeys) {
        if (keyName == name) {
            return key;
        }
    }
    throw std::runtime_error("There is no such key");
}

// Script points count from the top and screen points from the bottom, so y is flipped: 0.25 0.1 in
// a window of 540 by 960 becomes (135, 864). Separate statements fix the order of the reads, which
// the arguments of one call would not.
Vec2 TakePoint(Arguments& arguments) {
    const double x = arguments.Number();
    const double y = arguments.Number();
    return Vec2(x, 1 - y) * Screen::Size;
}

} // namespace

void Tap(Driver& driver, Arguments& arguments) {
    driver.Tap(arguments.Rest());
}

void DoubleTap(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Rest();
    const Vec2 point = driver.Tap(name);
    // Once it would take the press again, or else once it is gone.
    (void)driver.StepUntil([&] { return Driver::Reach(name) || Driver::FindAll(name).empty(); }, 2);
    driver.Press(point);
    driver.Release(point);
}

void Hold(Driver& driver, Arguments& arguments) {
    // Taken off the end first, so that what remains is the name alone.
    const std::optional<float> seconds = arguments.TrailingNumber();
    if (!seconds) {
        throw std::runtime_error("The seconds are missing");
    }
    driver.Tap(arguments.Rest(), *seconds);
}

void Drag(Driver& driver, Arguments& arguments) {
    constexpr int Frames = 15;
    const Vec2 from = TakePoint(arguments);
    const Vec2 to = TakePoint(arguments);
    // Without a hold this takes 17 frames: the press, 15 moves and the release.
    driver.Drag(from, to, Frames, arguments.IsEmpty() ? 0 : static_cast<float>(arguments.Number()));
}

void PressKey(Driver& driver, Arguments& arguments) {
    const Key key = KeyNamed(Strings::ToLower(arguments.Word()));
    // Zero or a negative number of times presses nothing.
    for (int times = arguments.IsEmpty() ? 1 : Math::Saturate(arguments.Number()); times > 0; --times) {
        driver.PressKey(key);
    }
}

void Type(Driver& driver, Arguments& arguments) {
    driver.GetClient().Feed({.type = HostEvent::Type::Text, .text = arguments.Rest()});
    driver.Step();
}

} // namespace Drive
