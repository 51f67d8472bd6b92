#pragma once

#include "engine/scene/object.h"

#include "engine/scene/template.h"

class GuildLabel;
class SnappingScrollerElement;

// A guild's summary that opens its info; the profile and the search list guilds with it.
extern const Template<GuildLabel> GuildLabelTemplate;

// The guild page of the home screen's pager.
void BuildGuildPage(SnappingScrollerElement& page);
// Every guild screen, under the views of the home scene's layer.
void AddGuildViews(Object& views);
