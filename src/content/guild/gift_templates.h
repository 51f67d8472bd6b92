#pragma once

#include "content/kit/kit.h"
#include "engine/scene/template.h"

class GuildGiftBundleLabel;

namespace Zarn {
class ViewManager;
}

// A guild gift as a tile among items: offers and reward layouts show it.
extern const Template<GuildGiftBundleLabel> GuildGiftBundleLabelTemplate;

// The hub's button that opens the gifts, with the main chest's picture.
void AddGiftHubButton(Kit::Node grid);

// Registers the gift screens, and hears the answer to a claim of all gifts.
void AddGuildGiftViews(Zarn::ViewManager& layer);
