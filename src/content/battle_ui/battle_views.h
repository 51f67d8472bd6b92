/*
 * Names the templates for the battle's views, indicator and overlays. The classes are merely
 * forward declared, so an includer does not pull in their headers, and the extern declarations
 * give the const definitions external linkage.
 */
#pragma once

#include "engine/scene/template.h"

class BattleBeginView;
class IngameView;
class LevelBlockIntroductionView;
class LevelResultView;
class PauseView;
class ProgressIndicator;

extern const Template<IngameView> IngameViewTemplate;
extern const Template<ProgressIndicator> ProgressIndicatorTemplate;
extern const Template<PauseView> PauseViewTemplate;
extern const Template<LevelBlockIntroductionView> BlockIntroductionTemplate;
extern const Template<LevelResultView> LevelResultViewTemplate;
extern const Template<BattleBeginView> BattleBeginViewTemplate;

// These two lie above the views, outside any stack.
extern const Template<> LevelBeginOverlayTemplate;
extern const Template<> MatchmakingOverlayTemplate;
