#pragma once

#include "content/kit/layout.h"
#include "engine/scene/template.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/battle/arenas/arena_views.h"
#include "game/ui/battle/play/play_view.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/home/game_notifications.h"
#include "game/ui/menu/home/main_view.h"

extern const Template<MainView> MainViewTemplate;
extern const Template<PlayView> PlayViewTemplate;

extern const Template<ArenaView> ArenaViewTemplate;
extern const Template<ArenaInfoView> ArenaInfoViewTemplate;
extern const Template<ArenaTitleLabel> ArenaLabelTemplate;
extern const Template<ArenaTitleLabel> BuffedArenaLabelTemplate;
extern const Template<ArenaTitleLabel> TrainerArenaLabelTemplate;

// Both lie above the views and let the pointer through.
extern const Template<GameNotifications> BannersTemplate;
extern const Template<FloatingMessages> ToastsTemplate;

class CampaignLabel;

namespace Kit {

// A campaign's card as the play page shows it, for a campaign that something else chooses: an event's.
CampaignLabel& CampaignCard(Node parent, std::string name, std::string levelTextID);

} // namespace Kit
