#pragma once

#include "content/kit/kit.h"

class BattleLogLabel;
class ScrollView;

namespace Zarn {
class LoadableAssetsConfig;
class ViewManager;
} // namespace Zarn

// The battle log, the rankings, the calendar and everything else that follows the live game.
void AddEventViews(Zarn::ViewManager& layer);

extern const Template<BattleLogLabel> BattleLogLabelTemplate;

// The event list's entries, which the events' UI rows name.
void AddEventTemplates(Zarn::LoadableAssetsConfig& assets);

namespace Kit {

// The round buttons on the play page that open the battle log, the rankings and the calendar.
void EventButtons(Node page);
// A list of the player's events, to be made a page of a tab navigator.
ScrollView& EventsPage(Node pages);
void DailyQuestsButton(Node column);

} // namespace Kit
