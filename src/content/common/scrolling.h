#pragma once

#include "content/kit/kit.h"
#include "game/ui/common/scrolling/nested_scrolling.h"
#include "game/ui/common/scrolling/scroll_recycler.h"
#include "game/ui/common/scrolling/snapping_scroller.h"

namespace Kit {

// Pages side by side, each as large as the pager, which takes the height that its parent has left.
SnappingScroller& Pager(Node parent, std::string name);
// The pager's next page. A list on it is a ScrollRectNested, so that sideways drags still turn the pages.
SnappingScrollerElement& Page(SnappingScroller& pager, std::string name);

// A list of any length that takes the height that its parent has left.
ScrollRecycler& RecycledList(Node parent, std::string name, float spacing = 12);

} // namespace Kit
