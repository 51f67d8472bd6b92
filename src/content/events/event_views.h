#pragma once

#include "content/kit/kit.h"

class BattleLogLabel;

namespace Zarn {
class ViewManager;
}

// The battle log, the rankings, the calendar and everything else that follows the live game.
void AddEventViews(Object& views);

extern const Template<BattleLogLabel> BattleLogLabelTemplate;

namespace Kit {

// The round buttons on the play page that open the battle log, the rankings and the calendar.
void EventButtons(Node page);

} // namespace Kit
