/*
 * Tests the event calendar in two layers: the arithmetic that cuts a range into weeks and places
 * bars in them, and the view that draws those weeks. The arithmetic gets times counted in days
 * from Start and answers in fractions of a week's width. For the view, the server is muted, so
 * that the calendar pushed by the test is the only answer its request gets. Rows then sums up what
 * is drawn, as one name and bar count per row.
 */
#include "game/ui/home/home_fixture.h"

#include "game/data/rows/event_rows.h"
#include "game/ui/common/selectors/selectors.h"
#include "game/ui/events/event_calendar.h"

namespace {

using CalendarPages::Day;

// A whole number of days from zero, so that Start falls exactly on the border between two days.
const DateTime Start = DateTime{0} + Day * 740'000;

DateTime At(double days) {
    return Start + Day * days;
}

TEST(CalendarPagesTest, CoverTheRangeWeekByWeek) {
    EXPECT_EQ(CalendarPages::WeekStarts(Start, At(14)).size(), 2u);
    // One day beyond two weeks opens a third page, which starts at day 14.
    EXPECT_EQ(CalendarPages::WeekStarts(Start, At(15)).size(), 3u);
    EXPECT_EQ(CalendarPages::WeekStarts(Start, At(15))[2], At(14));
    EXPECT_TRUE(CalendarPages::WeekStarts(Start, Start).empty());
    EXPECT_TRUE(CalendarPages::WeekStarts(Start, At(-3)).empty());
}

TEST(CalendarPagesTest, PlaceBarsInTheWeekAndNameOnlyThoseWithRoom) {
    struct Case {
        double from, to;
        float left, right;
        bool named;
    };
    // Bars are clipped to the week, and the name depends on the part that is left. From day -1 to
    // 1.5 only 1.5 days remain, too few, while -1 to 2 leaves two, which is enough; so is 5 to 9,
    // cut to 5 to 7.
    for (const auto& [from, to, left, right, named] : std::initializer_list<Case>{
             {-1, 2, 0, 2.0f / 7, true},
             {-1, 1.5, 0, 1.5f / 7, false},
             {3, 4, 3.0f / 7, 4.0f / 7, false},
             {3, 5, 3.0f / 7, 5.0f / 7, true},
             {5, 9, 5.0f / 7, 1, true},
         }) {
        const auto [l, r] = CalendarPages::Span(Start, At(from), At(to));
        EXPECT_NEAR(l, left, 1e-5f) << from;
        EXPECT_NEAR(r, right, 1e-5f) << from;
        EXPECT_EQ(CalendarPages::ShowsName(Start, At(from), At(to)), named) << from << " " << to;
    }
    // Today covers its whole day, so 3.4 gives 3/7 to 4/7. A day past the week gives a mark
    // without width at the right edge.
    const auto [left, right] = CalendarPages::Today(Start, At(3.4));
    EXPECT_NEAR(left, 3.0f / 7, 1e-5f);
    EXPECT_NEAR(right, 4.0f / 7, 1e-5f);
    EXPECT_EQ(CalendarPages::Today(Start, At(9)), std::pair(1.0f, 1.0f));
}

class CalendarTest : public HomeTest {
protected:
    static int IDOf(std::string_view idText) {
        for (const Ptr<const EventRow> row : GameData::Events) {
            if (row->IDText == idText) {
                return row->ID;
            }
        }
        throw std::logic_error("No such event");
    }
    // Opens the view with its request left unanswered, for the test to push the answer.
    EventCalendarView& Open() {
        // Must come before the view is shown, since showing it sends the request.
        m_server->ForEachSession(&Server::Session::Mute);
        Zarn::View::Create<EventCalendarView>().Show();
        Sync();
        Step(2);
        return The<EventCalendarView>();
    }
    static std::vector<std::string> Rows(const EventCalendarView& view) {
        std::vector<std::string> names;
        for (const Object* row : view.m_eventRowParent->Children()) {
            // The number counts the bars in the row, so occurrences of one look add up there.
            names.push_back(fmt::format("{}:{}", row->Name(), row->Children().size()));
        }
        return names;
    }
};

TEST_F(CalendarTest, GroupsTheWeeksOccurrencesByTheirLookInOrderOfStart) {
    EventCalendarView& view = Open();
    const int wheel = IDOf("EVENT_WHEEL");
    const int shop = IDOf("EVENT_SHOP_WEEK");
    // The shop is listed first, but the wheel began on day -1 and so gets the upper row. The
    // shop's two occurrences share a row, the wheel of day 8 belongs to the second page, and an ID
    // without an event row is left out.
    Push(Protocol::EventCalendar{.Start = Start,
                                 .End = At(15),
                                 .Calendar = {{At(2), At(3), shop},
                                              {At(-1), At(2), wheel},
                                              {At(5), At(6), shop},
                                              {At(8), At(9), wheel},
                                              {At(1), At(2), 999'999}}});
    Step(2);
    EXPECT_EQ(view.m_dateSelector->SelectedOption().Index, 0);
    EXPECT_THAT(Rows(view), testing::ElementsAre("EVENT_UI_WHEEL:1", "EVENT_UI_SHOP:2"));

    view.m_dateSelector->Next();
    Step(2);
    EXPECT_THAT(Rows(view), testing::ElementsAre("EVENT_UI_WHEEL:1"));

    // Asked again, a range that ends where it starts has no page and shows nothing.
    view.Owner().SetActive(false);
    // Switching the view off and on makes it send its request again.
    view.Owner().SetActive(true);
    Push(Protocol::EventCalendar{.Start = Start, .End = Start, .Calendar = {{At(0), At(2), wheel}}});
    Step(2);
    EXPECT_TRUE(Rows(view).empty());
}

} // namespace
