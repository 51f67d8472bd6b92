#pragma once

#include "content/kit/kit.h"
#include "game/ui/menu/home/currency_label.h"
#include "game/ui/menu/home/hud.h"

// Goes above the "Views" layer.
extern const Template<HUD> TopBarTemplate;
extern const Template<CurrencyLabel> CurrencyLabelTemplate;

namespace Kit {

// What a view wants of the top bar while it is on the stack. A view without a request keeps the bar of the one below.
ShowOverlay& ShowTopBar(Node view, HUDLabel::Behaviour behaviour = HUDLabel::Behaviour::EnableAsInteractable);
ShowOverlay& HideTopBar(Node view);
// The part of the safe area that the top bar leaves free.
Object& BelowTopBar(Node view);

// A bar with the count on it and the currency's icon at its left end.
CurrencySlider& CurrencyBar(Node parent, std::string name, float height = 64);

} // namespace Kit
