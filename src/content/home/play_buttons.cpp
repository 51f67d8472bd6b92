/*
 * Builds the play and restart buttons. Each is a text button with its game component on the same
 * object, and the component holds the price tag to fill in.
 */
#include "content/home/play_buttons.h"

#include "content/items/prices.h"

namespace Kit {

ButtonPlay& PlayButton(Node parent, std::string name, float height) {
    Button& button = TextButton(parent, std::move(name), "MI_PLAY", Palette::Gold, height);
    auto& play = button.Owner().Add<ButtonPlay>();
    OnClick(button, play, &ButtonPlay::OnClick);
    // The tag's size follows the button's height: a height of 100 gives 42.
    play.m_priceLabel = PriceTag(button, "Price", std::round(height * 0.42f));
    // Hidden at first, so that a level without an entry cost shows the caption alone.
    Hide(*play.m_priceLabel);
    return play;
}

ButtonRestart& RestartButton(Node parent, std::string name, Color color) {
    Button& button = TextButton(parent, std::move(name), "MI_RESTART", color);
    auto& restart = button.Owner().Add<ButtonRestart>();
    OnClick(button, restart, &ButtonRestart::OnClick);
    restart.m_contentFree = Icon(button, "Free", "ui/reroll", 64).Owner();
    restart.m_priceLabel = PriceTag(button, "Price");
    // The price's whole object is the counterpart of the free icon, so that the component can show
    // one in place of the other.
    restart.m_contentPrice = restart.m_priceLabel->Owner();
    return restart;
}

} // namespace Kit
