#pragma once

#include "engine/scene/template.h"

class ProgressIndicator;

extern const Template<> IngameViewTemplate;
extern const Template<ProgressIndicator> ProgressIndicatorTemplate;
extern const Template<> PauseViewTemplate;
extern const Template<> BlockIntroductionTemplate;
extern const Template<> LevelResultViewTemplate;
extern const Template<> BattleBeginViewTemplate;

// These two lie above the views, outside any stack.
extern const Template<> LevelBeginOverlayTemplate;
extern const Template<> MatchmakingOverlayTemplate;
