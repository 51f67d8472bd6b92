#pragma once

#include "engine/scene/component.h"

class Text;

namespace Zarn {

class TextLocalizer;

// Shows the application's version, as "v1.2.3".
class ApplicationVersionText : public Component {
public:
    Ref<Text> m_textVersion;

private:
    void OnEnable() override;
};

// Gives the player's identifier to a text as its {0}.
class PlayerIDText : public Component {
public:
    Ref<TextLocalizer> m_textPlayerID;

private:
    void OnEnable() override;
};

} // namespace Zarn
