#pragma once

#include "content/kit/kit.h"
#include "game/ui/battle/play/play_buttons.h"

namespace Kit {

// A caption, with the level's entry cost beside it when it has one.
ButtonPlay& PlayButton(Node parent, std::string name, float height = Metrics::ButtonHeight);
ButtonRestart& RestartButton(Node parent, std::string name, Color color = Palette::Blue);

} // namespace Kit
