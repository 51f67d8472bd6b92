/*
 * Shows a pager with two lists, one that recycles its rows and one of draggable cards, above an
 * area that reports taps and swipes. A single caption at the top is shared: changing page writes
 * the page's name to it, and dropping a card writes the card's name. It is made first because both
 * writers capture it.
 */
#include "content/common/widgets.h"
#include "drive/gallery/gallery.h"
#include "game/ui/common/buttons/input_detection.h"
#include "game/ui/common/scrolling/draggable.h"
#include "game/ui/common/scrolling/scroll_rect_positioner.h"

namespace Drive {
namespace {

// Used for the recycled rows and the cards alike.
constexpr float RowHeight = 120;

void BuildRow(Object& root) {
    Kit::Backed(Kit::Size(root, -1, RowHeight), Shapes::Outlined(Palette::Surface));
    Kit::Value(root, "Text");
}

const Template<> RowTemplate("Row", BuildRow);

// Feeds the recycled list on its object.
class NumberedRows : public Component, public IScrollItemSource {
public:
    bool TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) override {
        // Indices run from 0 to 99,999. Returning false outside that range tells the recycler that
        // no such row exists, which is what bounds the list.
        if (index < 0 || index >= 100'000) {
            return false;
        }
        // A pooled row may have shown another index before, so its text has to be set on each
        // call. Index 0 reads "Row 1 of 100,000".
        Object& row = recycler.GetPooledItem(RowTemplate, index, item);
        row.FindInChildren<Text>()->SetText(fmt::format("Row {} of 100,000", index + 1));
        return true;
    }

private:
    // Expects a ScrollRecycler on the same object, as BuildListsPage arranges by adding this
    // component to the list's owner.
    void OnStart() override { Owner().Get<ScrollRecycler>().SetItemSource(this); }
};

// Adds a page to the pager and returns the column to be filled. The handler copies name, which is
// a parameter and ends with this call, but refers to caption, which is a widget.
Object& AddPage(SnappingScroller& pager, std::string name, Text& caption) {
    SnappingScrollerElement& page = Kit::Page(pager, name);
    page.m_onActive.Subscribe(&caption, [&caption, name] { caption.SetText(name); });
    return Kit::Column(page, "Column", {.spacing = Metrics::Spacing, .padding = {12, 0}});
}

void AddCards(Object& page, Text& caption) {
    Button& jump = Kit::TextButton(page, "Jump", "Go to card 30", Palette::Gold);
    ScrollView& list = Kit::List<ScrollRectNested>(page, "List", {.spacing = 12});
    for (int number = 1; number <= 40; ++number) {
        const std::string name = fmt::format("Card {}", number);
        Object& card = Kit::Size(Kit::Group(list.Content(), name), -1, RowHeight);
        Kit::Backed(card, Shapes::Outlined(Palette::Blue));
        Kit::Value(card, "Text", {.outline = true}, name + ": hold to pick up");
        card.Add<Draggable>();
    }
    // OnDragEnd is static, so this hears of every Draggable and not just the cards made above. The
    // object's name supplies the text, such as "Moved Card 7".
    Draggable::OnDragEnd.Subscribe(&caption,
                                   [&caption](Draggable& card) { caption.SetText("Moved " + card.Owner().Name()); });

    auto& positioner = list.Owner().Add<ScrollRectPositioner>();
    positioner.m_scrollRect = list;
    // Indices count from 0, so 29 is card 30, the one the button promises.
    Kit::OnClick(jump, positioner, [&positioner] { positioner.ScrollToIndex(29, 0.5f, 0.5f, 0.5f); });
}

void AddSwipeArea(Object& page) {
    Object& area = Kit::Size(Kit::Well(page, "Swipes", Palette::Ink), -1, 240);
    Text& text = Kit::Value(area, "Text", {.color = Palette::Muted}, "Tap or swipe here");
    Kit::FlexWidth(text);

    auto& input = area.Add<InputDetection>();
    // The list holds pointers to the signals, so that the subscriptions land on the component's
    // own members and not on copies.
    for (const auto& [signal, name] : {std::pair{&input.m_onClick, "Tapped"},
                                       {&input.m_onSwipeLeft, "Left"},
                                       {&input.m_onSwipeRight, "Right"},
                                       {&input.m_onSwipeUp, "Up"},
                                       {&input.m_onSwipeDown, "Down"}}) {
        signal->Subscribe(&text, [&text, name = name] { text.SetText(name); });
    }
}

} // namespace

void BuildListsPage(Object& page) {
    Text& caption = Kit::Value(page, "Caption", {.size = Metrics::TitleText, .outline = true});
    SnappingScroller& pager = Kit::Pager(page, "Pager");
    Kit::RecycledList(AddPage(pager, "Recycled", caption), "List").Owner().Add<NumberedRows>();
    AddCards(AddPage(pager, "Cards", caption), caption);
    AddSwipeArea(page);
}

} // namespace Drive
