/*
 * Shows the state of the client as text or as a picture. None of these commands steps the driver,
 * so they show what the previous command left behind. Describe makes the line for one object, and
 * Print walks the hierarchy with it.
 */
#include "base/strings.h"
#include "drive/commands/commands.h"
#include "engine/render/world/world_text.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "platform/window.h"

namespace Drive {
namespace {

std::string Describe(const Object& object) {
    std::vector<std::string> classes;
    for (const Component* component : object.FindAll<Component>()) {
        // The rect is left out of the classes, so an object with no other component prints as its
        // bare name.
        if (component != object.FindRect()) {
            classes.push_back(TypeName(typeid(*component)));
        }
    }
    std::string line =
        classes.empty() ? object.Name() : fmt::format("{} [{}]", object.Name(), fmt::join(classes, ", "));
    if (const Text* text = object.Find<Text>()) {
        line += fmt::format(" \"{}\"", text->ShownText());
    } else if (const WorldText* worldText = object.Find<WorldText>()) {
        line += fmt::format(" \"{}\"", worldText->GetText());
    }
    // Keeps each object on one line, even when its text has several.
    return Strings::Replace(line, "\n", "\\n");
}

// An inactive object hides its whole subtree. The indent is two spaces a level, so depth 2 gives
// four.
void Print(const std::vector<Object*>& objects, int depth) {
    for (const Object* object : objects) {
        if (object->IsActiveInHierarchy()) {
            fmt::print("{:{}}{}\n", "", 2 * depth, Describe(*object));
            Print(object->Children(), depth + 1);
        }
    }
}

} // namespace

void PrintClipboard(Driver&, Arguments&) {
    fmt::print("{}\n", Clipboard::Text());
    // Output to a pipe is buffered, and a program reading it should get the line at once.
    std::fflush(stdout);
}

void Shot(Driver& driver, Arguments& arguments) {
    driver.GetClient().GetRenderer().SaveScreenshot(arguments.Rest());
}

void Tree(Driver&, Arguments& arguments) {
    const bool all = arguments.IsEmpty();
    // A match inside another match is printed twice, once under its parent and once as a top of
    // its own.
    const std::vector<Object*> tops = all ? Scenes::Roots() : Driver::FindAll(arguments.Rest());
    if (!all && tops.empty()) {
        throw std::runtime_error("Nothing of that name is active");
    }
    Print(tops, 0);
}

} // namespace Drive
