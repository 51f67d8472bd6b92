#pragma once

#include "content/kit/kit.h"

namespace Kit {

// Gives a full screen the menu's background, top bar and music, and returns the column below the bar. The music starts
// whenever the screen comes back into sight, however the battle above it was left.
Object& MenuScreen(Zarn::View& view,
                   const LineOptions& options = {.spacing = Metrics::Spacing,
                                                 .padding = {Metrics::Margin, 28, Metrics::Margin, 0}});

// A dark veil over a whole card, with a padlock and the reason, which is returned. The veil is its parent.
Zarn::TextLocalizer& LockVeil(Node card, std::string reasonID);

} // namespace Kit
