/*
 * Builds what shows a price and the two dialogs for running short: one for missing funds and one
 * for action points. PayButton combines a text button, a ButtonBuy and a PriceTag, and the funds
 * dialog reuses it with a lock in place of the price. The action point dialog sizes its stock list
 * through FitsItsList, so it grows with its lines up to a limit. The stickers and OpenActionPoints
 * are small pieces for other screens.
 */
#include "content/items/prices.h"

#include "content/common/labels.h"
#include "content/home/top_bar.h"
#include "content/items/item_labels.h"
#include "content/items/tiles.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/scroll_view.h"

namespace {

constexpr float MostConsumablesHeight = 400;

// As tall as its list, or its note when that is shown, up to a height beyond which the list scrolls.
class FitsItsList : public LayoutBehaviour {
public:
    // Measure dereferences both references without a check, so they must be set before the first
    // layout.
    Ref<ScrollView> m_list;
    Ref<Object> m_alternative;
    float m_maxHeight = 0;

    LayoutSize Measure(int axis) const override {
        // Asks for no width of its own. Just the height depends on the list.
        if (axis == Layout::Horizontal) {
            return {};
        }
        float height = Layout::Measure(m_list->Content(), axis).Preferred;
        if (m_alternative->IsActive()) {
            // The note counts while it is active. An empty list alone could measure almost nothing
            // and leave the note without room.
            height = std::max(height, Layout::Measure(m_alternative->GetRect(), axis).Preferred);
        }
        // With a limit of 400, lines of 250 in total give 250, and lines of 900 give 400 and
        // scroll.
        height = std::min(height, m_maxHeight);
        // Minimum and preferred are equal and nothing is flexible, so the layout has no room to
        // squeeze or stretch the list.
        return {.Min = height, .Preferred = height, .Flexible = 0};
    }
};

constexpr Kit::TextOptions StickerText{.size = Metrics::SmallText, .outline = true};

Object& Sticker(Kit::Node parent, std::string name) {
    // The height is fixed at 68, and the padding of 24 leaves room at either side of the text.
    Object& sticker = Kit::Size(Kit::Stack(parent, std::move(name), {24, 0}), -1, 68);
    // Takes no raycasts, so the sticker's backing does not catch presses meant for what is under
    // it.
    Kit::Backed(sticker, Shapes::Outlined(Palette::Red)).SetRaycastTarget(false);
    return sticker;
}

void BuildInsufficientFundsView(Object& root) {
    auto& view = Kit::Dialog<InsufficientFundsView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_INSUFFICIENT_FUNDS_TITLE");
    Kit::Body(panel, "Body", "MI_INSUFFICIENT_FUNDS_BODY");
    view.m_itemParent = Kit::TileGrid(panel, "Items");

    // What cannot be bought has no price to show.
    ButtonBuy& buy = Kit::PayButton(panel, "Buy", "MI_BUY_MISSING");
    // Just the price and the lock trade places. The button's text belongs to neither, so it stays
    // in both states.
    buy.m_contentEnabled = buy.m_priceLabel->Owner();
    buy.m_contentDisabled = Kit::Hide(Kit::Icon(buy, "Lock", "ui/lock", 64));
    view.m_buttonBuy = buy;
    Kit::CloseButton(panel);
}

void BuildActionPointView(Object& root) {
    auto& view = Kit::Dialog<ActionPointView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_ACTION_POINTS_TITLE");
    view.m_currencySlider = Kit::CurrencyBar(panel, "Points", 88);
    view.m_countdownTimer = Kit::Countdown(panel, "Countdown", {.color = Palette::Violet});

    // List and note share this group, one over the other. The group carries FitsItsList, which
    // gives the dialog's column a single height for the pair.
    Object& stock = Kit::Group(panel, "Consumables");
    ScrollView& list = Kit::List(stock, "List");
    // The lines go into the list's content and not into the scroll view, since the content is what
    // FitsItsList measures.
    view.m_labelParent = list.Content().Owner();
    view.m_itemLabelPrefab = ConsumableLineTemplate;
    view.m_emptyContent = Kit::Well(stock, "Empty", Palette::Shade, {.padding = 64, .align = Align::Center});
    Kit::Body(*view.m_emptyContent, "Text", "MI_NO_CONSUMABLES");
    auto& fit = stock.Add<FitsItsList>();
    fit.m_list = list;
    fit.m_alternative = view.m_emptyContent;
    fit.m_maxHeight = MostConsumablesHeight;
    Kit::CloseButton(panel);
}

} // namespace

const Template<InsufficientFundsView> InsufficientFundsViewTemplate("InsufficientFundsView",
                                                                    BuildInsufficientFundsView);
const Template<ActionPointView> ActionPointViewTemplate("ActionPointView", BuildActionPointView);

namespace Kit {

PriceLabel& PriceTag(Node parent, std::string name, float size) {
    Object& row = Row(parent, std::move(name), {.spacing = 6, .align = Align::Center});
    auto& label = row.Add<PriceLabel>();
    // A little larger than the text: at a size of 50 the icon is 60.
    label.m_icon = Icon(row, "Icon", "", std::round(size * 1.2f));
    // Hidden because it has no sprite yet. Whoever sets the price has to show it.
    Hide(*label.m_icon);
    label.m_textPrice = Label(row, "Amount", "", {.size = size, .outline = true});
    label.m_unaffordableColor = Palette::Red;
    return label;
}

// The ButtonBuy is on the button's own object, so a caller can reach the button, its canvas group
// and the price from the one reference returned.
ButtonBuy& PayButton(Node parent, std::string name, std::string textID, Color color, float height) {
    Button& button = TextButton(parent, std::move(name), "", color, height);
    auto& buy = button.Owner().Add<ButtonBuy>();
    buy.m_button = OnClick(button, buy, &ButtonBuy::OnClick);
    buy.m_canvasGroup = button.Owner().Add<CanvasGroup>();
    // The button is made with an empty text. Its localizer is looked up first, so that m_text is
    // set by the time SetText hands over the real text ID.
    buy.m_text = button.Owner().FindInChildren<Zarn::TextLocalizer>();
    buy.SetText(std::move(textID));
    // Scales with the button: a height of 100 gives a price of size 42.
    buy.m_priceLabel = PriceTag(button, "Price", std::round(height * 0.42f));
    return buy;
}

// Turns an existing button into one that opens the action points, by adding the opener to the
// button's own object.
ButtonActionPoints& OpenActionPoints(Button& button) {
    auto& opener = button.Owner().Add<ButtonActionPoints>();
    OnClick(button, opener, &ButtonActionPoints::OnClick);
    return opener;
}

DiscountLabel& DiscountSticker(Node parent, std::string name) {
    auto& label = Sticker(parent, std::move(name)).Add<DiscountLabel>();
    label.m_text = Value(label, "Text", StickerText);
    return label;
}

ValueLabel& ValueSticker(Node parent, std::string name) {
    auto& label = Sticker(parent, std::move(name)).Add<ValueLabel>();
    // Starts with a text ID, unlike the discount sticker, whose text is empty until it is set.
    label.m_text = Label(label, "Text", "MI_X_PERCENT_VALUE", StickerText);
    return label;
}

} // namespace Kit
