#pragma once

#include "content/kit/kit.h"

class CardUI;
class SnappingScrollerElement;

namespace Zarn {
class ViewManager;
}

extern const Template<CardUI> CardMenuTemplate;
// How far the card menu reaches below the card that it opens on. A list of cards leaves that much room under its last
// row, or the menu of a card there could not be scrolled into sight.
inline constexpr float CardMenuReach = 324;
// The width of a card in the collection's grid, at which the card menu's buttons are drawn wherever it opens.
inline constexpr float CollectionCardWidth = 204;

// The card view, the choice of wild cards, and what the pages open.
void AddCollectionViews(Zarn::ViewManager& layer);

// The home screen's attack page (spells, gear and heroes) and defence page.
void BuildAttackPage(SnappingScrollerElement& page);
void BuildDefencePage(SnappingScrollerElement& page);
