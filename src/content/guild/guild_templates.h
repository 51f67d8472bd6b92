#pragma once

#include "engine/scene/object.h"

class SnappingScrollerElement;

// The guild page of the home screen's pager.
void BuildGuildPage(SnappingScrollerElement& page);
// Every guild screen, under the views of the home scene's layer.
void AddGuildViews(Object& views);
