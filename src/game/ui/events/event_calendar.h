#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "game/ui/common/popups/tooltip.h"
#include "protocol/events.h"
#include "zarn/ui/view.h"

class DateLabel;
class Flash;
class Image;
class LeftRightSelector;

namespace Zarn {
class TextLocalizer;
}

// Where things fall in the weeks of a calendar. Days are UTC days.
namespace CalendarPages {

inline constexpr TimeSpan Day{TimeSpan::TicksPerDay};
inline constexpr TimeSpan Week{7 * TimeSpan::TicksPerDay};

// The first day of each page: as many weeks as it takes to cover the range, and none when it is empty.
std::vector<DateTime> WeekStarts(DateTime start, DateTime end);
// The horizontal anchors of a span within the week from `pageStart`, cut at its edges.
std::pair<float, float> Span(DateTime pageStart, DateTime from, DateTime to);
// A bar has room for its name when it lasts two days and two of them are in sight.
bool ShowsName(DateTime pageStart, DateTime from, DateTime to);
// The column of today, which collapses to an edge on another week's page.
std::pair<float, float> Today(DateTime pageStart, DateTime now);

} // namespace CalendarPages

// The description of a calendar's event, with the main prizes of its minigames.
class EventCalendarTooltip : public Tooltip {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textBody;
    Ref<Object> m_contentMinigame;
    Ref<Object> m_minigamePrizeParent;

    void Prepare(const EventRow& data);
};

// One occurrence of an event in a week. Tapping it explains the event.
class EventCalendarLabel : public Component {
public:
    Ref<Image> m_icon;
    Ref<Image> m_bg;
    Ref<Zarn::TextLocalizer> m_textName;
    Template<EventCalendarTooltip> m_tooltipPrefab;

    void Prepare(Ptr<const EventRow> data, bool showName);
    void OnClick();

private:
    Ptr<const EventRow> m_data;
};

// The occurrences of the events of one look, in one week.
class EventCalendarRowLabel : public Component {
public:
    using Occurrence = std::pair<Protocol::EventCalendarEntry, Ptr<const EventRow>>;

    Template<EventCalendarLabel> m_eventLabel;

    void Prepare(DateTime start, DateTime end, const std::vector<Occurrence>& group);
};

// The server's schedule, a week to a page.
class EventCalendarView : public Zarn::View {
public:
    Ref<Object> m_eventRowParent;
    Template<EventCalendarRowLabel> m_eventRowLabel;
    Ref<LeftRightSelector> m_dateSelector;
    std::vector<Ref<DateLabel>> m_dateLabels;
    Ref<RectTransform> m_todayRect;
    Ref<Flash> m_flash;

    void OnEventCalendarHandler(const Protocol::EventCalendar& calendar);
    void BuildPage(int page);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelectorChanged(int index, int id, std::string value);
    void AskAgain();

    std::optional<Protocol::EventCalendar> m_data;
};

class EventCalendarButton : public Component {
public:
    void OnClick();
};
