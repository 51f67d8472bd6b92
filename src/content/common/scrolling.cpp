/*
 * Builds two scrolling areas: a pager whose content widens with its pages, and a recycled list
 * whose returned component sits on the scroll view's content, not on the scroll view itself.
 */
#include "content/common/scrolling.h"

namespace Kit {

SnappingScroller& Pager(Node parent, std::string name) {
    ScrollView& view = MakeScrolling(FlexHeight(Group(parent, std::move(name))).Add<ScrollView>());
    view.m_horizontal = true;
    view.m_vertical = false;
    view.Content().SetPivot(At::Left);
    view.Content().Owner().Add<RowLayout>();

    auto& pager = view.Owner().Add<SnappingScroller>();
    pager.m_scrollRect = view;
    pager.m_content = view.Content();
    pager.m_smoothTime = 0.12f;
    return pager;
}

SnappingScrollerElement& Page(SnappingScroller& pager, std::string name) {
    Object& page = FlexWidth(Group(*pager.m_content, std::move(name)));
    // The content spans one viewport width per page. The new page is already a child here, so
    // adding the third sets the right anchor to 3, and each page gets a third of that.
    pager.m_content->SetAnchors(At::BottomLeft, {pager.m_content->Owner().ChildCount(), 1});
    return page.Add<SnappingScrollerElement>();
}

ScrollRecycler& RecycledList(Node parent, std::string name, float spacing) {
    ScrollView& view = MakeScrolling(FlexHeight(Group(parent, std::move(name))).Add<ScrollRectNested>());
    auto& recycler = view.Content().Owner().Add<ScrollRecycler>();
    recycler.m_scrollRect = view;
    recycler.m_spacing = spacing;
    return recycler;
}

} // namespace Kit
