/*
 * Lets the player turn wild cards of a card's rarity into copies of that card. A button shows the
 * matching wild card and opens the view, where Refresh reads the inventory and rebuilds the
 * labels, and RefreshValues then redraws whatever depends on the chosen count. Choosing a count
 * changes only the display; Use sends the conversion request, plays the transfer effects with
 * input off and closes the view at the end.
 */
#include "game/ui/menu/collection/wild_cards.h"

#include "engine/animation/animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"
#include "game/ui/menu/items/item_label_base.h"
#include "platform/text/format.h"
#include "zarn/core/utils/extensions.h"
#include "zarn/data/text_localizer.h"

namespace {

constexpr float GreyedAlpha = 0.4f;
constexpr ItemLabelOptions Bare{.interactable = false, .showName = false, .showCount = false, .showSubtitle = false};

// Null for a missing item, a missing rarity or a rarity without a wild card. Callers take null to
// mean that nothing can be converted.
Ptr<const CurrencyItemRow> WildCardOf(Ptr<const ItemRow> data) {
    return data && data->Rarity ? data->Rarity->WildCardItem : nullptr;
}

} // namespace

void ButtonWildCards::Prepare(Ptr<const ItemRow> data) {
    m_itemData = data;
    // Cleared even when no wild card follows, so a reused button does not keep the label of its
    // previous card.
    m_labelParent->DestroyChildren();
    if (const Ptr<const CurrencyItemRow> wild = WildCardOf(data)) {
        ItemLabelBase::Create(wild, 1, *m_labelParent, Bare);
    }
}

void ButtonWildCards::OnClick() {
    if (WildCardOf(m_itemData)) {
        Zarn::View::Open<UseWildCardsView>(m_itemData);
    }
}

void UseWildCardsView::Prepare(Ptr<const ItemRow> data) {
    // The count-up of a use that is still closing the view must not run into this one.
    m_transfer.Stop();
    m_data = data;
    m_useCount = 0;
    Refresh();
}

// This can run before Prepare has set a card, in which case Refresh returns early.
void UseWildCardsView::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &UseWildCardsView::Refresh);
    Refresh();
}

void UseWildCardsView::Refresh() {
    const Ptr<const CurrencyItemRow> wild = WildCardOf(m_data);
    if (!wild) {
        return;
    }
    // A use closes the view with its input off; a later opening must take the pointer again.
    HandleInput(true);
    const Shared<InventoryItem> item = CardSystem::Item(m_data);
    m_dupeCount = CardSystem::Count(m_data);
    // With a cost of 50 and 42 copies owned this is 8, shown as "+8". With 60 owned it is -10,
    // which hides the button. An item that is not owned or has no upgrade data gives 0 and counts
    // as having enough.
    m_dupesRequiredToNextLevel = item && item->UpgradeData ? item->UpgradeData->DupeCost - m_dupeCount : 0;
    m_textToNextValue->SetText(Formatting::Format("+{0}", m_dupesRequiredToNextLevel));
    m_buttonToNextLevel->SetActive(m_dupesRequiredToNextLevel > 0);
    m_ownedWildCards = Inventory::Instance->Count(wild);

    if (m_ownedWildCards <= 0) {
        m_textDescription->SetTextID("MI_MISSING_WILD_CARDS");
    } else if (m_dupesRequiredToNextLevel <= 0) {
        m_textDescription->SetTextID("MI_YOU_HAVE_ENOUGH_CARDS_FOR_UPGRADE");
    } else {
        m_textDescription->SetTextAndArguments("MI_YOU_NEED_X_CARDS_FOR_UPGRADE", m_dupesRequiredToNextLevel);
    }

    m_wildCardParent->DestroyChildren();
    m_wildCardLabel = ItemLabelBase::Create(wild, m_ownedWildCards, *m_wildCardParent,
                                            {.interactable = false, .showName = false, .showSubtitle = false});
    m_wildAnimCardParent->DestroyChildren();
    ItemLabelBase::Create(wild, m_ownedWildCards, *m_wildAnimCardParent, Bare);
    m_itemParent->DestroyChildren();
    ItemLabelBase::Create(m_data, 1, *m_itemParent, Bare);

    if (item) {
        m_cardStateInfo->Prepare(item);
    }
    // Comes last because it needs the counts read above and the new wild-card label.
    RefreshValues();
}

void UseWildCardsView::RefreshValues() {
    // The one place that limits the count, so the buttons may ask for any number: a request for 8
    // with 5 owned becomes 5, and one below zero becomes 0. The inner max keeps the upper bound
    // from falling below the lower, which std::clamp does not allow.
    m_useCount = std::clamp(m_useCount, 0, std::max(m_ownedWildCards, 0));
    m_textValue->SetText(Formatting::Format("{0}", m_useCount));
    Zarn::Extensions::SetInteractable(*m_buttonUseCanvasGroup, m_useCount > 0, GreyedAlpha);
    // Previews the result: 42 copies and 5 chosen wild cards show as 47.
    m_cardStateInfo->UpgradeSlider().Override(m_dupeCount + m_useCount);
    if (m_wildCardLabel) {
        m_wildCardLabel->OverrideCount(m_ownedWildCards - m_useCount);
    }
}

void UseWildCardsView::SetUseCount(int count) {
    m_useCount = count;
    RefreshValues();
}

void UseWildCardsView::Use() {
    const Shared<InventoryItem> wild = WildCardOf(m_data) ? CardSystem::Item(WildCardOf(m_data)) : nullptr;
    if (!wild || m_useCount <= 0) {
        return;
    }
    // Turned off before the request goes out, so that a second tap cannot send it again while the
    // effects play.
    HandleInput(false);
    Tell(
        Zarn::Protocol::ConvertItem{.SourceItemID = wild->ItemID, .TargetItemTypeID = m_data->ID, .Count = m_useCount});
    // Only the effects are capped, not the request: 25 wild cards convert 25 but show 10 copies,
    // which take 0.75 seconds plus the 0.3 before closing.
    m_transfer = StartRoutine(Transfer(std::clamp(m_useCount, 1, MaxTransfers)));
}

Routine UseWildCardsView::Transfer(int count) {
    Object& parent = *m_wildAnimCardParent->Parent();
    std::vector<Ref<Object>> copies;
    for (int i = 0; i < count; ++i) {
        if (m_useSFX) {
            m_useSFX->Play();
        }
        copies.emplace_back(m_transferAnimation.Instantiate(parent).Owner());
        co_await WaitSeconds(TransferSeconds);
    }
    co_await WaitSeconds(CloseSeconds);
    for (const Ref<Object>& copy : copies) {
        // Several waits have passed since the copies were made, so each is checked before it is
        // destroyed.
        if (copy) {
            copy->Destroy();
        }
    }
    Close();
}
