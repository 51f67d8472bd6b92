/*
 * Builds the developer's debug view: a full screen with a row of tab buttons over three panels for
 * progress, items and the guild. Each panel carries its own component, which receives the parents
 * for its rows and the row templates to fill them with. Changes come in through number fields,
 * whose handlers run when editing ends, and through buttons tied to component methods. The
 * finished template is registered along with the chat's views.
 */
#include "content/chat/chat_views.h"

#include "content/home/top_bar.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/developer/debug_view.h"

// The developer's tools speak plain English.

namespace {

constexpr float RowHeight = 96;
// Shared by the captions and values on the light panels; a change here reaches every tab.
constexpr Kit::TextOptions Plain{.size = 36, .color = Palette::Ink, .align = TextAlign::Left};

InputField& NumberField(Kit::Node parent, std::string name, float width = 200) {
    InputField& field = Kit::TextField(parent, std::move(name));
    Kit::Size(field, width, RowHeight);
    return field;
}

// The text is both the object's name and the caption, so it is copied twice and not moved. A width
// of zero or less leaves the size as ButtonFrame made it, which suits rows that spread their
// buttons; a positive one fixes it.
Button& PlainButton(Kit::Node parent, std::string text, Color color = Palette::Violet, float width = -1) {
    Button& button = Kit::ButtonFrame(parent, text, color, RowHeight);
    Kit::Value(button, "Text", {.size = 34, .outline = true}, text);
    if (width > 0) {
        Kit::Size(button, width, RowHeight);
    }
    return button;
}

void BuildCampaignLabel(Object& root) {
    auto& label = root.Add<DebugCampaignLabel>();
    root.Add<OverlayLayout>(Padding{});
    Object& row = Kit::Well(root, "Row", Palette::Shade, {.spacing = 16, .padding = {20, 8}});
    label.m_textTitle = Kit::Value(row, "Title", Plain);
    Kit::FlexWidth(*label.m_textTitle);
    label.m_progress = Kit::Value(row, "Progress", Plain);
    label.m_inputField = NumberField(row, "Level");
    // Runs when editing ends and not at each key, so a level such as 12 is not first taken as 1.
    label.m_inputField->OnEndEdit.Subscribe(&label, &DebugCampaignLabel::OnEndEdit);
}

const Template<DebugCampaignLabel> CampaignLabelTemplate("Debug Campaign Label", BuildCampaignLabel);

// The flag decides at compile time whether the level controls exist. Without it the level's canvas
// group and field are never assigned, so the component must not count on them in that variant.
template <bool WithLevel>
void BuildItemLabel(Object& root) {
    auto& label = root.Add<DebugItemLabel>();
    root.Add<OverlayLayout>(Padding{});
    // The name above the controls, beside the item, so that a row fits the narrowest screen.
    Object& row = Kit::Well(root, "Row", Palette::Shade, {.spacing = 12, .padding = {16, 8}});
    label.m_itemParent = Kit::Size(Kit::Row(row, "Item", {.align = Align::Center}), 120, 120);
    Object& column = Kit::FlexWidth(Kit::Column(row, "Column", {.spacing = 4}));
    label.m_textName = Kit::Label(column, "Name", "", Plain);
    Object& controls = Kit::Row(column, "Controls", {.spacing = 12});
    label.m_inputFieldCount = NumberField(controls, "Count", 140);
    // Starts at 1 so that the add and remove buttons have an amount before anything is typed. It
    // is set before the handler is attached.
    label.m_inputFieldCount->SetText("1");
    label.m_inputFieldCount->OnEndEdit.Subscribe(&label, &DebugItemLabel::OnEndEditCount);
    Kit::OnClick(PlainButton(controls, "+", Palette::Green, 96), label, &DebugItemLabel::Add);
    Kit::OnClick(PlainButton(controls, "-", Palette::Red, 96), label, &DebugItemLabel::Remove);
    Kit::OnClick(PlainButton(controls, "Guild", Palette::Blue, 150), label, &DebugItemLabel::AddToGuild);
    // The widest case: the controls take 140 + 96 + 96 + 150 + 238 and four gaps of 12, 768 in
    // all. With the item of 120, a gap of 12 and padding of 16 on both sides, the row needs 932
    // units. Check this sum before adding another control.
    if constexpr (WithLevel) {
        Object& level = Kit::Row(controls, "Level", {.spacing = 8});
        label.m_canvasLevel = level.Add<CanvasGroup>();
        label.m_inputFieldLevel = NumberField(level, "Field", 120);
        label.m_inputFieldLevel->OnEndEdit.Subscribe(&label, &DebugItemLabel::OnEndEditLevel);
        Kit::OnClick(PlainButton(level, "Set", Palette::Orange, 110), label, &DebugItemLabel::SetLevel);
    }
}

const Template<DebugItemLabel> ItemLabelTemplate("Debug Item Label", BuildItemLabel<false>);
const Template<DebugItemLabel> ItemLevelLabelTemplate("Debug Item Label With Level", BuildItemLabel<true>);

// A single row that stands for all owned cards, so it has a caption in place of an item and its
// name.
void BuildLevelLabel(Object& root) {
    auto& label = root.Add<DebugItemLevelLabel>();
    root.Add<OverlayLayout>(Padding{});
    Object& row = Kit::Well(root, "Row", Palette::Shade, {.spacing = 16, .padding = {20, 8}});
    Kit::FlexWidth(Kit::Value(row, "Caption", Plain, "Level of every owned card"));
    label.m_inputField = NumberField(row, "Level");
    label.m_inputField->OnEndEdit.Subscribe(&label, &DebugItemLevelLabel::OnEndEdit);
}

const Template<DebugItemLevelLabel> LevelLabelTemplate("Debug Item Level Label", BuildLevelLabel);

// The root itself becomes the button, which lets the template be typed as Button. Caption and
// click handler are left to whoever creates an instance.
void BuildTabButton(Object& root) {
    Kit::MakeButtonFrame(root, Palette::Violet, RowHeight);
    Kit::Value(root, "Text", {.size = 36, .outline = true});
}

const Template<Button> TabButtonTemplate("Debug Tab Button", BuildTabButton);

Object& AddProgressTab(Kit::Node parent) {
    Object& tab = Kit::Panel(parent, "Progress", Palette::Paper, {.spacing = 12, .padding = 24});
    Kit::FlexHeight(tab);
    auto& progress = tab.Add<DebugProgressView>();

    Object& rating = Kit::Row(tab, "Rating", {.spacing = 16});
    Kit::FlexWidth(Kit::Value(rating, "Caption", Plain, "Rating"));
    progress.m_inputRating = NumberField(rating, "Field", 240);
    // The rating is applied as soon as editing ends, while the event type below is only read in
    // and waits for its trigger button.
    progress.m_inputRating->OnEndEdit.Subscribe(&progress, &DebugProgressView::SetRating);

    Object& event = Kit::Row(tab, "Event", {.spacing = 16});
    Kit::FlexWidth(Kit::Value(event, "Caption", Plain, "Event type"));
    progress.m_inputEventID = NumberField(event, "Field", 240);
    Kit::OnClick(PlainButton(event, "Trigger", Palette::Orange, 200), progress, &DebugProgressView::TriggerEvent);

    Object& actions = Kit::Row(tab, "Actions", {.spacing = 16, .expand = true});
    Kit::OnClick(PlainButton(actions, "Trigger all offers", Palette::Blue), progress,
                 &DebugProgressView::TriggerAllOffers);
    // SetMinimums is called without an object, so it is a static method and cannot be passed as a
    // pointer to member like the others; the lambda wraps it.
    Kit::OnClick(PlainButton(actions, "Set minimums", Palette::Green), progress,
                 [] { DebugProgressView::SetMinimums(); });

    progress.m_campaignParent = Kit::List(tab, "Campaigns", {.spacing = 8}).Content().Owner();
    progress.m_campaignPrefab = CampaignLabelTemplate;
    return tab;
}

// Two pages share this tab: the main one with a button for each table, and the rows of one table
// with a way back.
Object& AddItemsTab(Kit::Node parent) {
    Object& tab = Kit::Panel(parent, "Items", Palette::Paper, {.spacing = 12, .padding = 24});
    Kit::FlexHeight(tab);
    auto& selection = tab.Add<DebugItemSelection>();
    Object& main = Kit::Column(tab, "Main", {.spacing = 12});
    selection.m_mainTab = main;
    selection.m_tabButtonParent = Kit::Grid(main, "Tables", {.cellSize = {400, RowHeight}, .spacing = {16, 16}});
    selection.m_tabButtonPrefab = TabButtonTemplate;
    Kit::OnClick(PlainButton(main, "Give all items", Palette::Green), selection, &DebugItemSelection::GiveAllItems);

    Object& items = Kit::FlexHeight(Kit::Column(tab, "Table", {.spacing = 12}));
    selection.m_itemsTab = items;
    Kit::OnClick(PlainButton(items, "Back", Palette::Violet, 240), selection, &DebugItemSelection::ShowMainTab);
    selection.m_itemDisplayParent = Kit::List(items, "Rows", {.spacing = 8}).Content().Owner();
    // Three kinds of row go to the one parent above: the level of all cards, an item without a
    // level and an item with one.
    selection.m_itemLevelPrefab = LevelLabelTemplate;
    selection.m_itemDisplayPrefab = ItemLabelTemplate;
    selection.m_itemDisplayWithLevelPrefab = ItemLevelLabelTemplate;
    // Only the main page shows at first. The references are already set, so the component can
    // bring the hidden page up later.
    Kit::Hide(items);
    return tab;
}

Object& AddGuildTab(Kit::Node parent) {
    Object& tab = Kit::Panel(parent, "Guild", Palette::Paper, {.spacing = 12, .padding = 24});
    Kit::FlexHeight(tab);
    auto& guild = tab.Add<DebugGuildView>();
    Kit::Value(tab, "Caption", Plain, "Guild inventory");
    guild.m_itemDisplayParent = Kit::Column(tab, "Rows", {.spacing = 8});
    guild.m_itemDisplayPrefab = ItemLabelTemplate;
    // Takes up the height that is left, so the few rows stay at the top of the tab.
    Kit::Spacer(tab);
    return tab;
}

void BuildDebugView(Object& root) {
    auto& view = Kit::FullScreen<DebugView>(root);
    Kit::HideTopBar(root);
    Kit::Background(root);
    Object& column = Kit::Column(Kit::SafeArea(root), "Column", {.spacing = 16, .padding = {Metrics::Margin, 24}});
    // The caption is written straight to the text, because this view is not translated.
    Kit::Header(column, "").GetText().SetText("Debug");
    Object& tabs = Kit::Row(column, "Tabs", {.spacing = 12, .expand = true});
    Kit::OnClick(PlainButton(tabs, "Progress"), view, &DebugView::ShowProgress);
    Kit::OnClick(PlainButton(tabs, "Items"), view, &DebugView::ShowItems);
    Kit::OnClick(PlainButton(tabs, "Guild"), view, &DebugView::ShowGuild);
    // All three panels are built at once and none is hidden here; the view holds a reference to
    // each, and the tab buttons call its Show methods. Each panel asks for flexible height, so one
    // shown alone fills the column.
    view.m_tabProgress = AddProgressTab(column);
    view.m_tabItems = AddItemsTab(column);
    view.m_tabGuild = AddGuildTab(column);
}

} // namespace

// Declared extern in the included header, which gives this const a name that AddChatViews can
// reach from its own source file.
const Template<DebugView> DebugViewTemplate("Debug View", BuildDebugView);
