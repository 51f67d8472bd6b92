#pragma once

#include "content/kit/kit.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/trophy_label.h"
#include "game/ui/social/profile/xp_label.h"

namespace Kit {

// A trophy, a rating and its change in a row. Prepare decides which numbers show.
TrophyLabel& Trophies(Node parent, std::string name, float size = Metrics::BodyText);
// The player's level in a disc, at the left end of a bar of experience.
XPLabel& Experience(Node parent, std::string name, float height = 80);
// The player's name, over their guild's when they have one.
Object& OwnName(Node parent, std::string name);
// A coloured dot and a word.
OnlineStatusLabel& OnlineStatus(Node parent, std::string name);

} // namespace Kit
