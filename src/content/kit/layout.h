#pragma once

#include "content/kit/theme.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"

// The kit builds screens in the game's look. Each builder adds a named child to the parent that it is given.
namespace Kit {

// Takes an object or any component on it, so that what one builder returns can be handed to the next.
class Node {
public:
    Node(Object& object) : m_object(object) {}
    Node(Component& component) : m_object(component.Owner()) {}

    Object& operator*() const { return m_object; }
    Object* operator->() const { return &m_object; }

private:
    Object& m_object;
};

// Points of a rectangle, for Place.
namespace At {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace At

// Containers. Each fills a parent that has no layout of its own, until it is placed otherwise.
Object& Group(Node parent, std::string name);
Object& Column(Node parent, std::string name, const LineOptions& options = {.spacing = Metrics::Spacing});
Object& Row(Node parent, std::string name, const LineOptions& options = {.spacing = Metrics::Spacing});
Object& Grid(Node parent, std::string name, const GridOptions& options);
// Its children lie over one another, and it asks for the size of the largest.
Object& Stack(Node parent, std::string name, Padding padding = {});
// Fills the part of the parent that no notch or system bar covers.
Object& SafeArea(Node parent, std::string name = "Content");
// Empty room in a row or column: a fixed length, or a share of what is left.
Object& Gap(Node parent, float length);
Object& Spacer(Node parent, float share = 1);

// Placing by anchors. These also take the node out of its parent's layout, and return its object.
Object& Stretch(Node node, Padding inset = {});
// Puts the node's own `anchor` point on the parent's, moved by `offset`.
Object& Place(Node node, Vec2 anchor, Vec2 size, Vec2 offset = {});
// Likewise, at the size that its content asks for; with a width, only the height follows the content.
Object& PlaceFitted(Node node, Vec2 anchor, Vec2 offset = {}, float width = -1);
Object& DockTop(Node node, float height, float offset = 0);
Object& DockBottom(Node node, float height, float offset = 0);

// Sizing inside a layout. A negative length is left to the content.
Object& Size(Node node, float width, float height);
// Takes a share of the room that is left, whatever the content asks for.
Object& FlexWidth(Node node, float share = 1);
Object& FlexHeight(Node node, float share = 1);

// For what is shown only later.
Object& Hide(Node node);

} // namespace Kit
