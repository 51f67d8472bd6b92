/*
 * Selects the children that a group arranges and gives the offset that aligns them.
 */
#include "engine/ui/layout/layout_group.h"

namespace {

bool IsLeftOut(const Object& object) {
    // One enabled behaviour that ignores layout is enough to leave the object out.
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* behaviour = dynamic_cast<const LayoutBehaviour*>(component.get());
        return behaviour && behaviour->IsEnabled() && behaviour->IgnoresLayout();
    });
}

} // namespace

float LayoutGroup::Offset(Align align, float spareRoom) {
    // Negative spare room is kept: a centred item 20 too long starts at -10 and sticks out equally
    // at both ends.
    return align == Align::Start ? 0 : align == Align::Center ? spareRoom / 2 : spareRoom;
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    items.reserve(Owner().ChildCount());
    for (const Object* child : Owner().Children()) {
        if (child->IsActiveInHierarchy() && child->FindRect() && !IsLeftOut(*child)) {
            items.push_back(child->FindRect());
        }
    }
    return items;
}
