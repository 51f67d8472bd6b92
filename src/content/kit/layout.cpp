/*
 * Creates containers and positions nodes in one of two ways. Stretch, Place and the Dock functions
 * set anchors and take the node out of its parent's layout, while Size, FlexWidth and FlexHeight
 * tell that layout how much room to give. Both store their settings in one LayoutElement per node,
 * which is created on first use, and return the node's object so that calls can be nested.
 */
#include "content/kit/layout.h"

#include "engine/ui/layout/fitters.h"
#include "zarn/ui/layout/safe_area.h"

namespace Kit {
namespace {

void Anchor(RectTransform& rect, Vec2 min, Vec2 max, Padding inset) {
    rect.SetAnchors(min, max);
    // Positive insets move the edges inwards, so right and top are negated; a negative inset
    // pushes its edge outwards.
    rect.SetOffsets({inset.Left, inset.Bottom}, {-inset.Right, -inset.Top});
}

RectTransform& OutOfLayout(Node node) {
    node->GetOrAdd<LayoutElement>().SetIgnoresLayout(true);
    return node->GetRect();
}

} // namespace

Object& Group(Node parent, std::string name) {
    Object& group = parent->AddChild(std::move(name));
    // Fills the parent but, unlike Stretch, stays in its layout, which can still arrange the
    // group.
    Anchor(group.GetRect(), At::BottomLeft, At::TopRight, {});
    return group;
}

Object& Column(Node parent, std::string name, const LineOptions& options) {
    return Group(parent, std::move(name)).Add<ColumnLayout>(options).Owner();
}

Object& Row(Node parent, std::string name, const LineOptions& options) {
    return Group(parent, std::move(name)).Add<RowLayout>(options).Owner();
}

Object& Grid(Node parent, std::string name, const GridOptions& options) {
    return Group(parent, std::move(name)).Add<GridLayout>(options).Owner();
}

Object& Stack(Node parent, std::string name, Padding padding) {
    return Group(parent, std::move(name)).Add<OverlayLayout>(padding).Owner();
}

Object& SafeArea(Node parent, std::string name) {
    using enum Zarn::UISafeArea::Edge;
    auto& area = Group(parent, std::move(name)).Add<Zarn::UISafeArea>();
    area.m_edges = Left | Right | Top | Bottom;
    return area.Owner();
}

Object& Gap(Node parent, float length) {
    // A parent without a RowLayout counts as a column, so add the layout before any gap or spacer.
    const bool inRow = parent->Find<RowLayout>() != nullptr;
    return Size(Group(parent, "Gap"), inRow ? length : -1, inRow ? -1 : length);
}

Object& Spacer(Node parent, float share) {
    Object& spacer = Group(parent, "Spacer");
    return parent->Find<RowLayout>() ? FlexWidth(spacer, share) : FlexHeight(spacer, share);
}

Object& Stretch(Node node, Padding inset) {
    Anchor(OutOfLayout(node), At::BottomLeft, At::TopRight, inset);
    return *node;
}

Object& Place(Node node, Vec2 anchor, Vec2 size, Vec2 offset) {
    RectTransform& rect = OutOfLayout(node);
    rect.SetAnchors(anchor, anchor);
    // With the pivot on the same point as the anchor, At::Top and an offset of {0, -20} hang the
    // node's top edge 20 units below the parent's.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return *node;
}

Object& PlaceFitted(Node node, Vec2 anchor, Vec2 offset, float width) {
    // The fitter supplies the lengths that are passed to Place as 0: both without a width, else
    // the height.
    node->Add<SizeFitter>(width < 0 ? Fit::Both : Fit::Height);
    return Place(node, anchor, {std::max(width, 0.0f), 0}, offset);
}

Object& DockTop(Node node, float height, float offset) {
    // Both edges are measured from the parent's top, hence the negative bottom inset: height 100
    // and offset 20 span 20 to 120 below it.
    Anchor(OutOfLayout(node), At::TopLeft, At::TopRight, {0, offset, 0, -offset - height});
    return *node;
}

Object& DockBottom(Node node, float height, float offset) {
    // The mirror image: the same numbers span 20 to 120 above the parent's bottom.
    Anchor(OutOfLayout(node), At::BottomLeft, At::BottomRight, {0, -offset - height, 0, offset});
    return *node;
}

Object& Size(Node node, float width, float height) {
    LayoutElement& element = node->GetOrAdd<LayoutElement>();
    // A negative length leaves an earlier setting alone, so calls can fix one axis at a time; 0 is
    // a real length.
    if (width >= 0) {
        element.SetFixedWidth(width);
    }
    if (height >= 0) {
        element.SetFixedHeight(height);
    }
    return *node;
}

Object& FlexWidth(Node node, float share) {
    LayoutElement& element = node->GetOrAdd<LayoutElement>();
    // With minimum and preferred width at 0, the content has no say: shares of 1 and 2 alone in
    // 300 units get 100 and 200.
    element.SetMinWidth(0);
    element.SetPreferredWidth(0);
    element.SetFlexibleWidth(share);
    return *node;
}

Object& FlexHeight(Node node, float share) {
    LayoutElement& element = node->GetOrAdd<LayoutElement>();
    // The width is left as it was, so it can still be fixed with Size.
    element.SetMinHeight(0);
    element.SetPreferredHeight(0);
    element.SetFlexibleHeight(share);
    return *node;
}

Object& Hide(Node node) {
    node->SetActive(false);
    return *node;
}

} // namespace Kit
