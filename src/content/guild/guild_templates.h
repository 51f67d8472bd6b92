#pragma once

#include "engine/scene/object.h"

#include "engine/scene/template.h"

class GuildLabel;
class GuildMemberTooltip;
class SnappingScrollerElement;

// A guild's summary that opens its info; the profile and the search list guilds with it.
extern const Template<GuildLabel> GuildLabelTemplate;
// A member's role actions, opened from the member lists.
extern const Template<GuildMemberTooltip> GuildMemberTooltipTemplate;

// The guild page of the home screen's pager.
void BuildGuildPage(SnappingScrollerElement& page);
namespace Zarn {
class ViewManager;
}

// Registers every guild screen on the home scene's layer, and handles app links there.
void AddGuildViews(Zarn::ViewManager& layer);
// The members' activity.
void AddGuildActivityViews(Zarn::ViewManager& layer);

class GuildBanner;

// A guild's banner of the given size, as the guild screens show it; the rankings list guilds with it too.
GuildBanner& AddGuildBanner(Object& parent, float size);
