#pragma once

#include "engine/scene/template.h"

class ArenaInfoView;
class ArenaTitleLabel;
class ArenaView;
class FloatingMessages;
class GameNotifications;
class MainView;
class PlayView;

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
