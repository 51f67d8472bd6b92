/*
 * Holds a script up until time has passed or the active objects look as wanted, stepping frames
 * meanwhile. The conditions search the scene afresh on each check, so objects may come and go
 * during the wait.
 */
#include "drive/commands/commands.h"
#include "engine/ui/text.h"

#include <chrono>
#include <thread>

namespace Drive {
namespace {

void AwaitPresence(Driver& driver, Arguments& arguments, bool present) {
    const float timeout = arguments.TrailingNumber().value_or(Driver::DefaultTimeout);
    const std::string name = arguments.Rest();
    // With present set this waits for a non-empty result, otherwise for an empty one.
    if (!driver.StepUntil([&] { return Driver::FindAll(name).empty() != present; }, timeout)) {
        throw std::runtime_error(name + (present ? " is not active" : " is still active"));
    }
}

std::vector<std::string> TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const Object* object : Driver::FindAll(name)) {
        for (const Text* text : object->FindAllInChildren<Text>()) {
            texts.push_back(text->ShownText());
        }
    }
    return texts;
}

} // namespace

void Wait(Driver& driver, Arguments& arguments) {
    driver.StepSeconds(static_cast<float>(arguments.Number()));
}

void Sleep(Driver& driver, Arguments& arguments) {
    using Seconds = std::chrono::duration<double>;
    const Seconds length(arguments.Number());
    // Every round adds a pause of one frame's length to the time the step takes, so fewer than 60
    // frames run per real second. The last round may overshoot the length a little.
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < length;) {
        driver.Step();
        std::this_thread::sleep_for(Seconds(Driver::FrameTime));
    }
}

void Until(Driver& driver, Arguments& arguments) {
    AwaitPresence(driver, arguments, true);
}

void UntilGone(Driver& driver, Arguments& arguments) {
    AwaitPresence(driver, arguments, false);
}

void UntilText(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string text = arguments.Rest();
    // One of the texts must equal the wanted one as a whole; a part of it is not enough.
    if (!driver.StepUntil([&] { return std::ranges::count(TextsOf(name), text) > 0; })) {
        throw std::runtime_error(fmt::format("{} shows [{}]", name, fmt::join(TextsOf(name), ", ")));
    }
}

} // namespace Drive
