#pragma once

#include "content/kit/kit.h"

class CardUI;
class SnappingScrollerElement;

namespace Zarn {
class ViewManager;
}

extern const Template<CardUI> CardMenuTemplate;

// The card view, the choice of wild cards, and what the pages open.
void AddCollectionViews(Zarn::ViewManager& layer);

// The home screen's attack page (spells, gear and heroes) and defence page.
void BuildAttackPage(SnappingScrollerElement& page);
void BuildDefencePage(SnappingScrollerElement& page);
