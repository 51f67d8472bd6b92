#include "content/events/event_views.h"

#include "game/ui/events/battle_log.h"

void AddBattleLogViews(Object& views);
void AddLeaderboardViews(Object& views);
void AddLeaderboardButtons(Object& column);
void AddCalendarViews(Object& views);
void AddCalendarButton(Object& column);
void AddLiveEventViews(Object& views);

void AddEventViews(Object& views) {
    AddBattleLogViews(views);
    AddLeaderboardViews(views);
    AddCalendarViews(views);
    AddLiveEventViews(views);
}

namespace Kit {

void EventButtons(Node page) {
    Object& column = Kit::Column(page, "Event Buttons", {.spacing = 16});
    Kit::Place(column, Kit::At::TopLeft, {104, 600}, {24, -24});
    Button& log = Kit::IconButton(column, "Battle Log", "ui/defence", Palette::Violet, 104);
    Kit::OnClick(log, log.Owner().Add<ButtonBattleLog>(), &ButtonBattleLog::OnClick);
    AddLeaderboardButtons(column);
    AddCalendarButton(column);
    DailyQuestsButton(column);
}

} // namespace Kit
