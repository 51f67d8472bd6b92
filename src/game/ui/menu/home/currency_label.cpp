/*
 * Shows how much of an item the player owns, as a plain number or as a bar with a maximum. Both
 * components remember their item and event in Prepare, then read the inventory again when they are
 * enabled, when an instance is joined and when a matching stack changes. The plain label also
 * works as a shortcut to the shop section of its currency.
 */
#include "game/ui/menu/home/currency_label.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/ui/common/labels/sprite_utils.h"
#include "game/ui/common/scrolling/scroll_to.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/menu/shop/shop_screen.h"
#include "platform/text/format.h"
#include "zarn/ui/view_manager.h"

namespace {

Ptr<const OfferCategoryRow> FindCategory(std::string_view idText) {
    for (const Ptr<const OfferCategoryRow> row : GameData::OfferCategories) {
        if (row->IDText == idText) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

void CurrencyLabel::GoTo(Ptr<const OfferCategoryRow> data) {
    Zarn::ViewManager& views = *Ptr(Zarn::ViewManager::GetByName("Views"));
    // Views above the main one are closed first, so the shop page is not left covered.
    views.PopUntil<MainView>();
    MainView& home = *Ptr(views.Views().FindInChildren<MainView>(Inactive::Include));
    home.m_snappingScroller->Select(MainView::ShopPage);

    // Without a section for the category the shop page is as far as it goes.
    const ShopScreen* shop = home.Owner().FindInChildren<ShopScreen>(Inactive::Include);
    OfferCategoryContainer* container = shop && data ? shop->Find(data) : nullptr;
    if (!container) {
        return;
    }
    // Climbs from the section to the nearest ancestor with a scroll view, since the section may be
    // nested several levels below it. If there is none, nothing scrolls.
    for (Object* parent = container->Owner().Parent(); parent; parent = parent->Parent()) {
        if (ScrollView* list = parent->Find<ScrollView>()) {
            ScrollTo(*list, container->Owner(), 0.5f, 0.25f);
            return;
        }
    }
}

void CurrencyLabel::Prepare(Ptr<const ItemRow> data, std::optional<int64_t> eventID) {
    m_data = data;
    m_eventID = eventID;
    SpriteUtils::Show(*m_icon, data->Icon);
    Refresh();
}

void CurrencyLabel::Refresh() {
    // No item is set until Prepare has run, and enabling may come first.
    if (m_data) {
        m_textCount->SetText(std::to_string(Inventory::Instance->Count(m_data, m_eventID)));
    }
}

void CurrencyLabel::OnClick() {
    // Other items match neither branch, so a tap on them does nothing.
    if (m_data && m_data->ID == CurrencyItemRow::Gem->ID) {
        GoTo(FindCategory("OFFER_CATEGORY_GEMS"));
    } else if (m_data && m_data->ID == CurrencyItemRow::Gold->ID) {
        GoTo(FindCategory("OFFER_CATEGORY_COINS"));
    }
}

void CurrencyLabel::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &CurrencyLabel::Refresh);
    Observe(Inventory::OnAnyChange, &CurrencyLabel::OnAnyChange);
    Refresh();
}

void CurrencyLabel::OnAnyChange(const Shared<InventoryItem>& item) {
    // Matches by type alone, so a change to another event's stack also causes a recount; the count
    // itself still respects the event.
    if (m_data && item->TypeID == m_data->ID) {
        Refresh();
    }
}

void CurrencySlider::Prepare(Ptr<const CurrencyItemRow> data, int maxValue, std::optional<int64_t> eventID) {
    m_data = data;
    m_eventID = eventID;
    if (m_icon) {
        SpriteUtils::Show(*m_icon, data->Icon);
    }
    // Set before Refresh, which reads the maximum back from the slider for the text.
    m_slider->SetMaxValue(maxValue);
    Refresh();
}

void CurrencySlider::Refresh() {
    if (!m_data) {
        return;
    }
    const int count = Inventory::Instance->Count(m_data, m_eventID);
    m_slider->SetValue(count);
    if (m_textCount) {
        // A count of 30 with a maximum of 50 reads "30/50", or just "30" when the maximum is
        // hidden; the second argument then goes unused.
        m_textCount->SetText(Formatting::Format(m_showMaxValue ? "{0}/{1}" : "{0}", count, m_slider->MaxValue()));
    }
}

void CurrencySlider::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &CurrencySlider::Refresh);
    Observe(Inventory::OnAnyChange, &CurrencySlider::OnAnyChange);
    Refresh();
}

void CurrencySlider::OnAnyChange(const Shared<InventoryItem>& item) {
    // Unlike the plain label, the event must match too. Without an event, only changes to stacks
    // that have none pass.
    if (m_data && item->TypeID == m_data->ID && item->EventID == m_eventID) {
        Refresh();
    }
}
