#pragma once

#include "content/kit/kit.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/common/popups/show_info_view.h"
#include "game/ui/common/popups/tooltip.h"

extern const Template<GenericDialog> GenericDialogTemplate;
extern const Template<GenericTooltip> GenericTooltipTemplate;
extern const Template<TextTooltip> TextTooltipTemplate;

namespace Kit {

enum class TooltipSide { Above, Below };

// Makes the root of a tooltip's template float above its target, or below it where the space above holds the screen's
// title, and returns the paper column for its content.
Object& TooltipPanel(Tooltip& tooltip, float width = 640, TooltipSide side = TooltipSide::Above);

// A round "i" that explains something.
ShowInfoView& InfoButton(Node parent, ShowInfoView::Type type, std::string titleID = {}, std::string descriptionID = {},
                         float size = 80);

} // namespace Kit
