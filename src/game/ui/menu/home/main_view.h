#pragma once

#include "zarn/ui/view.h"

class SnappingScroller;
struct InventoryItem;

// The home screen: a pager of pages, and the place where popups that waited for a quiet moment come up.
class MainView : public Zarn::View {
public:
    static constexpr int ShopPage = 0;

    // Raised at the end of each frame in which the home screen came to the top, before any popup.
    static inline Signal<> OnEnter;

    Ref<SnappingScroller> m_snappingScroller;

private:
    void OnEnable() override;
    void OnBecameTopmost() override;
    void OnInstanceJoined();
    void OnInventoryAdd(const Shared<InventoryItem>& item);

    Routine PopupSequence();
};
