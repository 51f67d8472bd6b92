/*
 * Builds the event calendar: a dialog with a week selector, rows of event bars over a line of
 * seven dates, and the tooltip that a bar opens. The templates form a chain in which the view
 * holds the row template, the row holds the bar template and the bar holds the tooltip template,
 * so each is defined before the builder that uses it. The components create the rows and bars,
 * while the builders supply just the parents and references.
 */
#include "content/common/labels.h"
#include "content/common/popups.h"
#include "content/common/selectors.h"
#include "content/events/event_views.h"
#include "content/items/items.h"
#include "game/ui/common/effects/highlights.h"
#include "game/ui/common/labels/time_labels.h"
#include "game/ui/common/selectors/selectors.h"
#include "game/ui/events/event_calendar.h"
#include "zarn/ui/view_manager.h"

namespace {

constexpr float RowHeight = 92;
constexpr Kit::TextOptions TooltipText{.size = 38, .color = Palette::Ink, .wrap = true};

void BuildCalendarTooltip(Object& root) {
    auto& tooltip = root.Add<EventCalendarTooltip>();
    Object& panel = Kit::TooltipPanel(tooltip);
    tooltip.m_textTitle = Kit::Heading(panel, "Title");
    tooltip.m_textBody = Kit::Label(panel, "Body", "", TooltipText);
    // Caption and prize tiles share one column, which is handed over as m_contentMinigame, so that
    // both disappear together for an event without prizes.
    Object& prizes = Kit::Column(panel, "Prizes", {.spacing = 8});
    Kit::Label(prizes, "Caption", "MI_CALENDAR_MAIN_PRIZES", {.size = Metrics::SmallText, .color = Palette::Violet});
    tooltip.m_minigamePrizeParent = Kit::TileRow(prizes, "Items", 110, 10);
    tooltip.m_contentMinigame = prizes;
}

const Template<EventCalendarTooltip> CalendarTooltipTemplate("Calendar Tooltip", BuildCalendarTooltip);

void BuildCalendarBar(Object& root) {
    auto& bar = root.Add<EventCalendarLabel>();
    // Pulls the bar in from its anchors by 3 at the sides and 6 above and below. Two bars that
    // meet keep a gap of 6, and one anchored to the full height of a 92 row is 80 high.
    root.GetRect().SetOffsets({3, 6}, {-3, -6});
    // The sprite is white so that the image's colour can tint it; violet is just the starting
    // tint.
    bar.m_bg = Kit::Stretch(Kit::Picture(root, "Background", Shapes::Outlined(Palette::White, 22))).Get<Image>();
    bar.m_bg->SetColor(Palette::Violet);
    Object& row = Kit::Stretch(Kit::Row(root, "Content", {.spacing = 6, .padding = {10, 0}, .align = Align::Center}));
    bar.m_icon = Kit::Icon(row, "Icon", "", 56);
    bar.m_textName =
        Kit::Label(Kit::FlexWidth(row), "Name", "", {.size = 30, .align = TextAlign::Left, .outline = true});
    bar.m_tooltipPrefab = CalendarTooltipTemplate;
    Kit::OnClick(Kit::Pressable(root), bar, &EventCalendarLabel::OnClick);
}

const Template<EventCalendarLabel> CalendarBarTemplate("Calendar Bar", BuildCalendarBar);

const Template<EventCalendarRowLabel> CalendarRowTemplate("Calendar Row", [](Object& root) {
    Kit::Size(root, -1, RowHeight);
    root.Add<EventCalendarRowLabel>().m_eventLabel = CalendarBarTemplate;
});

void BuildCalendarView(Object& root) {
    auto& view = Kit::Dialog<EventCalendarView>(root);
    Object& panel = Kit::Place(Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 20, .padding = 36}),
                               Kit::At::Center, {1000, 1500});
    Kit::Title(panel, "Title", "MI_EVENT_CALENDAR");
    view.m_dateSelector = Kit::ArrowSelector(panel, "Weeks");

    // The mark for today, the column of rows and dates, and the flash are stretched over the same
    // area, so the mark can stand behind the rows and the dates at once.
    Object& week = Kit::FlexHeight(Kit::Group(panel, "Week"));
    Kit::Backed(week, Shapes::Rounded(), Palette::Shade);
    Image& today =
        Kit::Stretch(Kit::Picture(week, "Today", Shapes::Rounded(), Palette::Gold.WithAlpha(0.35f))).Get<Image>();
    view.m_todayRect = today.Owner().GetRect();
    Object& column = Kit::Stretch(Kit::Column(week, "Column", {.spacing = 8, .padding = {0, 16, 0, 12}}));
    ScrollView& rows = Kit::List(column, "Rows", {.spacing = 8});
    view.m_eventRowParent = rows.Content().Owner();
    view.m_eventRowLabel = CalendarRowTemplate;
    Object& days = Kit::Row(column, "Days", {.spacing = 0});
    // Dates are added from left to right, so index 0 of m_dateLabels is the leftmost day, named
    // "Day 1". Without spacing, the seven flexible labels share the row's full width.
    for (int i = 0; i < 7; ++i) {
        DateLabel& label = Kit::Date(days, fmt::format("Day {}", i + 1));
        Kit::FlexWidth(label);
        view.m_dateLabels.emplace_back(label);
    }

    view.m_flash = week.Add<Flash>();
    // The flash fades a white sheet from an alpha of 0.6 to 0 in 0.4 s. The sheet starts hidden,
    // so that it does not cover the week before the first flash.
    view.m_flash->m_graphic = Kit::Hide(Kit::Stretch(Kit::Picture(week, "Flash", Shapes::Rounded()))).Get<Image>();
    view.m_flash->m_duration = 0.4f;
    view.m_flash->m_gradient = {{0, Palette::White.WithAlpha(0.6f)}, {1, Palette::White.WithAlpha(0)}};
    Kit::CloseButton(panel);
}

} // namespace

const Template<EventCalendarView> EventCalendarViewTemplate("EventCalendarView", BuildCalendarView);

void AddCalendarViews(Zarn::ViewManager& layer) {
    layer.Register(EventCalendarViewTemplate);
}

// The click handler is a component on the button itself, so the column needs to know nothing about
// the calendar.
void AddCalendarButton(Object& column) {
    Button& button = Kit::IconButton(column, "Event Calendar", "ui/clock", Palette::Violet, 104);
    Kit::OnClick(button, button.Owner().Add<EventCalendarButton>(), &EventCalendarButton::OnClick);
}
