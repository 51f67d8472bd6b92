#pragma once

#include "engine/scene/component.h"

class Text;

namespace Zarn {

// A labelled button of the developer screens. Its template binds the click to OnClick.
class DebugButton : public Component {
public:
    Ref<Text> m_text;

    // The action may be missing.
    void Prepare(std::string text, Action onClick);
    void OnClick() const;

private:
    Action m_onClick;
};

} // namespace Zarn
