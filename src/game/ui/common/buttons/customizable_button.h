#pragma once

#include "engine/scene/object.h"

class Image;
class Sprite;
class Text;

// A dialog's button, whose text, colour and action are given in code.
class CustomizableButton : public Component {
public:
    enum class Color { Blue, Green, Orange, Red };
    // Asked every frame, unless the button's view is covered or closing. True presses the button.
    using Shortcut = std::function<bool()>;

    Ref<Text> m_text;
    Ref<Image> m_buttonBG;
    Ptr<const Sprite> m_buttonSpriteBlue;
    Ptr<const Sprite> m_buttonSpriteGreen;
    Ptr<const Sprite> m_buttonSpriteOrange;
    Ptr<const Sprite> m_buttonSpriteRed;

    // The shortcut for a button that declines. It consumes the press.
    static bool BackKey();

    void Prepare(std::string text, Action onClick, Color color, Shortcut shortcut = nullptr);

private:
    void OnFrame() override;

    bool IsInFront() const;
    Ptr<const Sprite> SpriteOf(Color color) const;

    Shortcut m_shortcut;
};
