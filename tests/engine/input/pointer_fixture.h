#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

// A canvas whose units are pixels, and a pointer and keys that take one frame for each thing they do.
class PointerFixture : public EngineTest, public Tracked {
protected:
    using Type = HostEvent::Type;

    PointerFixture() {
        m_canvas.Add<Canvas>();
        m_canvas.Add<Raycaster>();
        Step();
    }

    // Takes the pointer. `area` is measured from the parent's lower left corner.
    static Object& AddBox(Object& parent, std::string name, const Rect& area) {
        RectTransform& rect = parent.AddChild(std::move(name)).Add<Image>().GetRect();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetOffsets(area.Min, area.Max);
        return rect.Owner();
    }

    static void Feed(Type type, Vec2 at) { Input::Feed({.type = type, .x = at.x, .y = at.y}); }
    static void Do(HostEvent event) {
        Input::Feed(std::move(event));
        Step();
    }
    static void Move(Vec2 to) { Do({.type = Type::PointerMove, .x = to.x, .y = to.y}); }
    static void Press(Vec2 at) { Do({.type = Type::PointerDown, .x = at.x, .y = at.y}); }
    static void Release() {
        Feed(Type::PointerUp, Input::PointerPosition());
        Step();
    }
    // Both halves within one frame, as from a touchpad.
    static void Tap(Vec2 at) {
        Feed(Type::PointerDown, at);
        Feed(Type::PointerUp, at);
        Step();
    }
    static void MoveBy(Vec2 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            Move(Input::PointerPosition() + step);
        }
    }
    static void Hit(Key key) {
        Input::Feed({.type = Type::KeyDown, .key = key});
        Do({.type = Type::KeyUp, .key = key});
    }

    // What was noted since the last call, joined by commas.
    std::string TakeNotes() { return fmt::to_string(fmt::join(std::exchange(m_notes, {}), ", ")); }

    Object& m_canvas = Object::Create("Canvas");
    std::vector<std::string> m_notes;
};
