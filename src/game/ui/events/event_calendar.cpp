/*
 * Turns a schedule sent by the server into week pages of coloured bars. When the view is enabled
 * it subscribes to the week selector and asks for the calendar; the answer is stored in `m_data`
 * and cut into selector options, and a change of selection builds the chosen page. Building a page
 * filters the entries to that week, groups them by UI row and makes one row label per group, which
 * in turn makes one bar per occurrence. The functions in `CalendarPages` hold the date arithmetic
 * and touch no UI. A click on a bar opens a tooltip made from the same event row.
 */
#include "game/ui/events/event_calendar.h"

#include "engine/ui/image.h"
#include "game/data/game_data.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/effects/highlights.h"
#include "game/ui/common/labels/time_labels.h"
#include "game/ui/common/selectors/selectors.h"
#include "game/ui/menu/items/item_label_base.h"
#include "platform/text/format.h"
#include "zarn/core/utils/date_extensions.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"

using Zarn::DateExtensions::InverseLerp;

namespace CalendarPages {

std::vector<DateTime> WeekStarts(DateTime start, DateTime end) {
    std::vector<DateTime> starts;
    // Weeks count from `start` itself, not from a fixed weekday. A range of 10 days gives starts
    // at day 0 and day 7, and one of exactly 14 days also gives two, because a week starting at
    // `end` is left out.
    for (DateTime week = start; week < end; week += Week) {
        starts.push_back(week);
    }
    return starts;
}

std::pair<float, float> Span(DateTime pageStart, DateTime from, DateTime to) {
    const DateTime pageEnd = pageStart + Week;
    // The anchors are fractions of the week: an event from day 2 to day 5 of the page gives 2/7
    // and 5/7.
    return {InverseLerp(pageStart, pageEnd, from), InverseLerp(pageStart, pageEnd, to)};
}

bool ShowsName(DateTime pageStart, DateTime from, DateTime to) {
    // The second test covers events that began on an earlier page. One that started three days
    // before this page and ends one day into it lasts four days, yet has a single day in sight, so
    // its name is hidden.
    return to - from >= Day * 2 && to - pageStart >= Day * 2;
}

std::pair<float, float> Today(DateTime pageStart, DateTime now) {
    const DateTime today = Zarn::DateExtensions::Floor(now, Day);
    return Span(pageStart, today, Zarn::DateExtensions::NextFloor(now, Day));
}

} // namespace CalendarPages

namespace {

std::string ShortDate(DateTime date) {
    const Culture& culture = Culture::Get(Zarn::Localization::Instance->CurrentLocale().value_or(""));
    return Formatting::Format(culture, "{0:d}", date);
}

} // namespace

void EventCalendarTooltip::Prepare(const EventRow& data) {
    m_textTitle->SetTextID(data.Title);
    m_textBody->SetTextID(data.EventUI ? data.EventUI->InfoDescription : std::string());
    m_contentMinigame->SetActive(!data.Minigames.empty());
    for (const Ptr<const MinigameRow> minigame : data.Minigames) {
        if (!minigame->Prizes) {
            continue;
        }
        for (const int index : minigame->MainPrizeIndices) {
            const auto& contents = minigame->Prizes->Contents;
            // The indices are values of the rows' `Index` field, not positions in `Contents`,
            // hence the search. The field is optional, and a row without it never matches.
            const auto prize = std::ranges::find(contents, std::optional(index), &BundleContentRow::Index);
            if (prize != contents.end() && (*prize)->Item) {
                ItemLabelBase::Create((*prize)->Item, 1, *m_minigamePrizeParent,
                                      {.showName = false, .showCount = false, .showSubtitle = false});
            }
        }
    }
}

void EventCalendarLabel::Prepare(Ptr<const EventRow> data, bool showName) {
    m_data = data;
    const Ptr<const EventUIRow> ui = data->EventUI;
    m_icon->Owner().SetActive(ui && ui->Icon);
    if (ui && ui->Icon) {
        m_icon->SetSprite(ui->Icon);
    }
    // Without a colour in the UI row the background keeps the one it already has.
    if (ui && ui->CalendarColor) {
        m_bg->SetColor(*ui->CalendarColor);
    }
    m_textName->Owner().SetActive(showName);
    if (showName) {
        m_textName->SetTextID(data->Title.empty() ? data->IDText : data->Title);
    }
}

void EventCalendarLabel::OnClick() {
    if (!m_data) {
        return;
    }
    EventCalendarTooltip& tooltip = m_tooltipPrefab.Instantiate(Owner());
    tooltip.Prepare(*m_data);
    tooltip.Show(Owner().Position());
}

void EventCalendarRowLabel::Prepare(DateTime start, DateTime, const std::vector<Occurrence>& group) {
    if (!group.empty()) {
        // Relies on `BuildPage`, which lets in no occurrence whose row or UI row is null.
        Owner().SetName(group.front().second->EventUI->IDText);
    }
    for (const auto& [entry, row] : group) {
        EventCalendarLabel& bar = m_eventLabel.Instantiate(Owner());
        const auto [left, right] = CalendarPages::Span(start, entry.Start, entry.End);
        RectTransform& rect = bar.Owner().GetRect();
        rect.SetAnchors({left, 0}, {right, 1});
        bar.Prepare(row, CalendarPages::ShowsName(start, entry.Start, entry.End));
        bar.Owner().SetName(fmt::format("{} ({} - {})", row->IDText, ShortDate(entry.Start), ShortDate(entry.End)));
    }
}

void EventCalendarView::OnEnable() {
    m_dateSelector->OnChange.Subscribe(this, &EventCalendarView::OnSelectorChanged);
    AskAgain();
}

void EventCalendarView::AskAgain() {
    Ask(*this, Protocol::GetEventCalendar{})
        .AtJoin(&EventCalendarView::AskAgain)
        .Until(&EventCalendarView::OnEventCalendarHandler);
}

void EventCalendarView::OnDisable() {
    m_dateSelector->OnChange.Unsubscribe(this);
}

void EventCalendarView::OnSelectorChanged(int index, int, std::string) {
    BuildPage(index);
}

void EventCalendarView::OnEventCalendarHandler(const Protocol::EventCalendar& calendar) {
    // Must be stored before the selector is prepared, since `BuildPage` returns at once while
    // `m_data` is empty.
    m_data = calendar;
    std::vector<LeftRightSelector::Option> options;
    int id = 0;
    for (const DateTime week : CalendarPages::WeekStarts(calendar.Start, calendar.End)) {
        options.push_back({id++, ShortDate(week) + " - " + ShortDate(week + CalendarPages::Week)});
    }
    // Raises the change, which builds the page, unless there is none.
    m_dateSelector->Prepare(0, std::move(options));
    if (id == 0) {
        BuildPage(0);
    }
}

void EventCalendarView::BuildPage(int page) {
    if (!m_data) {
        return;
    }
    const DateTime start = m_data->Start + CalendarPages::Week * page;
    const DateTime end = start + CalendarPages::Week;
    const auto [left, right] = CalendarPages::Today(start, ServerNow());
    m_todayRect->SetAnchors({left, 0}, {right, 1});

    m_eventRowParent->DestroyChildren();
    // An empty range has no page of its own.
    const bool any = m_data->End > m_data->Start;
    std::vector<EventCalendarRowLabel::Occurrence> shown;
    for (const Protocol::EventCalendarEntry& entry : m_data->Calendar) {
        const Ptr<const EventRow> row = GameData::Events.Find(entry.ID);
        // Both comparisons are strict, so an event ending exactly when the week starts is not on
        // this page, while one crossing the boundary is on both pages.
        if (any && entry.Start < end && start < entry.End && row && row->EventUI) {
            shown.emplace_back(entry, row);
        }
    }
    // Sorting before grouping also orders the rows: looks starting A on day 1, B on day 2 and A on
    // day 5 give row A with two bars, then row B.
    std::ranges::stable_sort(shown, {}, [](const auto& occurrence) { return occurrence.first.Start; });
    std::vector<std::pair<Ptr<const EventUIRow>, std::vector<EventCalendarRowLabel::Occurrence>>> groups;
    for (const auto& occurrence : shown) {
        const auto ui = occurrence.second->EventUI;
        auto group = std::ranges::find(groups, ui, [](const auto& g) { return g.first; });
        if (group == groups.end()) {
            // Inserting may reallocate the vector, so the iterator is taken from the result.
            group = groups.insert(groups.end(), {ui, {}});
        }
        group->second.push_back(occurrence);
    }
    for (const auto& [ui, group] : groups) {
        m_eventRowLabel.Instantiate(*m_eventRowParent).Prepare(start, end, group);
    }

    for (size_t i = 0; i < m_dateLabels.size(); ++i) {
        m_dateLabels[i]->Prepare(start + CalendarPages::Day * static_cast<double>(i));
    }
    m_flash->Play();
}

void EventCalendarButton::OnClick() {
    Zarn::View::Open<EventCalendarView>();
}
