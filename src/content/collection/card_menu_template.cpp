#include "content/collection/collection.h"

#include "content/items/prices.h"
#include "content/items/tiles.h"
#include "game/ui/menu/collection/card_ui.h"
#include "game/ui/menu/purchases/price_label.h"

namespace {

constexpr float ButtonHeight = 88;
// The ring stands this far above the card, and the buttons below it; there are three at most.
constexpr float Rise = 20;
static_assert(CardMenuReach == 3 * ButtonHeight + 80 - Rise);
constexpr Kit::TextOptions ButtonText{.size = 36, .outline = true};

Object& MenuButton(Kit::Node column, std::string name, std::string textID, Color color, CardUI& menu,
                   void (CardUI::*action)()) {
    Button& button = Kit::ButtonFrame(column, std::move(name), color, ButtonHeight);
    Kit::Label(button, "Text", std::move(textID), ButtonText);
    return Kit::OnClick(button, menu, action).Owner();
}

// Drops below the card it opens on, wide enough for the longest action in either language.
void BuildCardMenu(Object& root) {
    auto& menu = root.Add<CardUI>();
    constexpr float Width = Metrics::TileWidth + 40;
    Kit::Place(root, Kit::At::Top, {Width, Metrics::TileHeight + Rise + CardMenuReach}, {0, Rise});
    menu.m_inputRect = root.GetRect();
    Image& ring = Kit::Picture(root, "Ring", Shapes::Outlined(Color::Clear(), Metrics::Radius, Palette::Gold));
    Kit::Place(ring, Kit::At::Top, {Width, Metrics::TileHeight + 40});

    Object& column = Kit::Column(root, "Buttons", {.spacing = 10, .padding = 14});
    Kit::Backed(column, Shapes::Outlined(Palette::Ink.WithAlpha(0.92f), Metrics::Radius, Palette::Gold));
    // Right under the ring, whether it holds two buttons or three.
    Kit::PlaceFitted(column, Kit::At::Top, {0, -(Metrics::TileHeight + 40)}, Width);
    menu.m_buttonInfo = MenuButton(column, "Info", "MI_CARD_INFO", Palette::Blue, menu, &CardUI::ShowInfo);

    Button& upgrade = Kit::ButtonFrame(column, "Upgrade", Palette::Green, ButtonHeight);
    Kit::Label(upgrade, "Text", "MI_UPGRADE", ButtonText);
    menu.m_upgradePriceLabel = Kit::PriceTag(upgrade, "Price", 36);
    menu.m_buttonUpgrade = Kit::OnClick(upgrade, menu, &CardUI::ShowInfo).Owner();

    menu.m_buttonUse = MenuButton(column, "Use", "MI_CARD_USE", Palette::Gold, menu, &CardUI::Use);
    menu.m_buttonSwap = MenuButton(column, "Swap", "MI_CARD_SWAP", Palette::Orange, menu, &CardUI::Swap);
    menu.m_buttonRemove = MenuButton(column, "Remove", "MI_CARD_REMOVE", Palette::Red, menu, &CardUI::Remove);
}

} // namespace

const Template<CardUI> CardMenuTemplate("Card Menu", BuildCardMenu);
