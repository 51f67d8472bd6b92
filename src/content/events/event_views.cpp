/*
 * Registers the event screens with the view manager, one feature at a time, and builds the play
 * page's column of round buttons, some of which are added by other functions.
 */
#include "content/events/event_views.h"

#include "game/ui/events/battle_log.h"
#include "zarn/ui/view_manager.h"

// Declared by hand rather than through a header, so a signature that no longer matches its
// definition fails only at link time.
void AddBattleLogViews(Zarn::ViewManager& layer);
void AddLeaderboardViews(Zarn::ViewManager& layer);
void AddLeaderboardButtons(Object& column);
void AddCalendarViews(Zarn::ViewManager& layer);
void AddCalendarButton(Object& column);
void AddLiveEventViews(Zarn::ViewManager& layer);

void AddEventViews(Zarn::ViewManager& layer) {
    AddBattleLogViews(layer);
    AddLeaderboardViews(layer);
    AddCalendarViews(layer);
    AddLiveEventViews(layer);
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
