#pragma once

#include "engine/ui/widgets/scroll_view.h"

// Finds the nearest drag handler around `object` and tells it that a drag may come.
Object* OfferDragAround(const Object& object, PointerEvent& event);
// Makes `target` the receiver of the drag that is beginning.
void HandDragOver(Object& target, PointerEvent& event);

// A scroll view that leaves drags across its own axis to the one around it, such as a list inside a pager.
class ScrollRectNested : public ScrollView {
public:
    Ref<Object> RerouteTarget;

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
};

// Passes the drags that reach its object on to the scroll view that contains it.
class OnlyVerticalScroll : public Component, public IDragHandler {
public:
    void OnPotentialDrag(PointerEvent& event) override { m_parentScrollRect->OnPotentialDrag(event); }
    void OnBeginDrag(PointerEvent& event) override { m_parentScrollRect->OnBeginDrag(event); }
    void OnDrag(PointerEvent& event) override { m_parentScrollRect->OnDrag(event); }
    void OnEndDrag(PointerEvent& event) override { m_parentScrollRect->OnEndDrag(event); }

protected:
    void OnCreate() override { m_parentScrollRect = Owner().FindInParents<ScrollView>(); }

private:
    Ref<ScrollView> m_parentScrollRect;
};
