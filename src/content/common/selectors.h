#pragma once

#include "content/kit/kit.h"
#include "game/ui/common/selectors/selectors.h"
#include "game/ui/common/selectors/tab_navigator.h"

namespace Kit {

// Where a tab's text stands: beside its icon, or below it for a bar of four tabs or more.
enum class TabText { Beside, Below };
// The row for a navigator's buttons, as a child named "Tabs".
Object& TabBar(Node parent, TabNavigator& navigator, TabText text = TabText::Beside);
// Makes `page` the next of the navigator's pages, for the tab with this IDText. The last page's button comes first.
Tab& TabPage(Node page, TabNavigator& navigator, std::string idText);

LeftRightSelector& ArrowSelector(Node parent, std::string name);
IconSelector& IconGrid(Node parent, std::string name);
ColorSlider& ColorStrip(Node parent, std::string name);

} // namespace Kit
