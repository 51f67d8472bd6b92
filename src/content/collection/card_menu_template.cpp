#include "content/collection/collection.h"

#include "content/items/prices.h"
#include "content/items/tiles.h"
#include "engine/ui/canvas.h"
#include "game/ui/menu/collection/card_ui.h"
#include "game/ui/menu/purchases/price_label.h"

namespace {

constexpr float ButtonHeight = 88;
// The ring stands this far above the card, and the buttons below it; there are three at most.
constexpr float Rise = 20;
constexpr Kit::TextOptions ButtonText{.size = 36, .outline = true};
constexpr float Width = Metrics::TileWidth + 40;
constexpr float RingHeight = Metrics::TileHeight + 40;
constexpr float Spacing = 10, Padding = 14;
// The upgrade button has its price under its text.
constexpr float UpgradeHeight = 124;
// The upgrade or info button, and two of use, swap and remove.
constexpr float ColumnHeight = UpgradeHeight + 2 * ButtonHeight + 2 * Spacing + 2 * Padding;
// The lists leave room for the buttons as a card of the collection draws them.
static_assert(CardMenuReach >=
              (RingHeight - Metrics::TileHeight - Rise + ColumnHeight) * CollectionCardWidth / Metrics::TileWidth);

// Keeps the buttons at the size they have on a card of the collection, however small the card they open on is drawn
// (a slot of the defence holds six in a row), and grows the menu's area to take them in, so that a press on a button
// counts as inside.
class MenuButtonScaler : public Component {
public:
    Ref<Object> m_buttons;

protected:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

private:
    void Fit() {
        const Object* card = Owner().Parent();
        const Canvas* canvas = Owner().FindInParents<Canvas>();
        if (!card || !canvas || !m_buttons) {
            return;
        }
        // The card's scale in units of the screen's canvas.
        const float scale = glm::length(Vec3(card->LocalToWorld()[0])) / canvas->ScaleFactor();
        if (!(scale > 0)) {
            return;
        }
        const float buttons = CollectionCardWidth / Metrics::TileWidth / scale;
        if (buttons == m_scale) {
            return;
        }
        m_scale = buttons;
        m_buttons->SetLocalScale(buttons);
        const float grown = std::max(buttons, 1.0f);
        Owner().GetRect().SetSizeDelta({Width * grown, RingHeight + ColumnHeight * grown});
    }

    float m_scale = 0;
};

Object& MenuButton(Kit::Node column, std::string name, std::string textID, Color color, CardUI& menu,
                   void (CardUI::*action)()) {
    Button& button = Kit::ButtonFrame(column, std::move(name), color, ButtonHeight);
    Kit::Label(button, "Text", std::move(textID), ButtonText);
    return Kit::OnClick(button, menu, action).Owner();
}

// Drops below the card it opens on, wide enough for the longest action in either language.
void BuildCardMenu(Object& root) {
    auto& menu = root.Add<CardUI>();
    Kit::Place(root, Kit::At::Top, {Width, RingHeight + ColumnHeight}, {0, Rise});
    menu.m_inputRect = root.GetRect();
    Image& ring = Kit::Picture(root, "Ring", Shapes::Outlined(Color::Clear(), Metrics::Radius, Palette::Gold));
    Kit::Place(ring, Kit::At::Top, {Width, RingHeight});

    Object& column = Kit::Column(root, "Buttons", {.spacing = Spacing, .padding = Padding});
    Kit::Backed(column, Shapes::Outlined(Palette::Ink.WithAlpha(0.92f), Metrics::Radius, Palette::Gold));
    // Right under the ring, whether it holds two buttons or three.
    Kit::PlaceFitted(column, Kit::At::Top, {0, -RingHeight}, Width);
    root.Add<MenuButtonScaler>().m_buttons = column;
    menu.m_buttonInfo = MenuButton(column, "Info", "MI_CARD_INFO", Palette::Blue, menu, &CardUI::ShowInfo);

    Button& upgrade = Kit::ButtonFrame(column, "Upgrade", Palette::Green, UpgradeHeight);
    Object& lines = Kit::FlexWidth(Kit::Column(upgrade, "Lines", {.align = Align::Center}));
    Kit::Label(lines, "Text", "MI_UPGRADE", ButtonText);
    menu.m_upgradePriceLabel = Kit::PriceTag(lines, "Price", 32);
    menu.m_buttonUpgrade = Kit::OnClick(upgrade, menu, &CardUI::ShowInfo).Owner();

    menu.m_buttonUse = MenuButton(column, "Use", "MI_CARD_USE", Palette::Gold, menu, &CardUI::Use);
    menu.m_buttonSwap = MenuButton(column, "Swap", "MI_CARD_SWAP", Palette::Orange, menu, &CardUI::Swap);
    menu.m_buttonRemove = MenuButton(column, "Remove", "MI_CARD_REMOVE", Palette::Red, menu, &CardUI::Remove);
}

} // namespace

const Template<CardUI> CardMenuTemplate("Card Menu", BuildCardMenu);
