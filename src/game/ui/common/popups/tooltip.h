#pragma once

#include "engine/scene/object.h"

class Animator;
struct PointerEvent;

namespace Zarn {
class TextLocalizer;
}

// A popup that is shown once, inside the scene's "Tooltips" area, until a press outside it or a change of screen.
// Its rectangle is anchored to the middle of its parent.
class Tooltip : public Component {
public:
    // Has a bool "Show", and deactivates the object once it has hidden it.
    Ref<Animator> m_animator;
    Ref<RectTransform> m_rectTransform;

    // Puts the pivot at a world position or at the pointer, or as near as the area allows.
    void Show(Vec3 position);
    void Show(const PointerEvent& eventData);
    void Remove();
    void Destroy() { Owner().Destroy(); }

protected:
    // Overrides call the base.
    void OnEnable() override;
    void OnDisable() override { Destroy(); }

private:
    void OnFrame() override;

    int64_t m_shownInFrame = -1;
};

// A title and a body, either of which may be empty.
class GenericTooltip : public Tooltip {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textBody;

    static GenericTooltip& Create(std::string title, std::string body, Object& parent);
};

// One text.
class TextTooltip : public Tooltip {
public:
    Ref<Zarn::TextLocalizer> m_text;

    void Prepare(std::string text);
};
