#pragma once

#include "content/kit/kit.h"
#include "game/ui/common/buttons/customizable_button.h"
#include "game/ui/common/buttons/hold_buttons.h"

// Shares a row evenly with its like.
extern const Template<CustomizableButton> DialogButtonTemplate;

namespace Kit {

// A red button with a bar that fills while it is held.
ConfirmButton& HoldToConfirm(Node parent, std::string name, std::string textID);
// An icon button that keeps clicking while it is held.
Button& RepeatButton(Node parent, std::string name, std::string_view sprite, Color color = Palette::Violet,
                     float size = 112);

} // namespace Kit
