/*
 * Fills and animates the panel that presents a chest's card. Prepare sets the texts, then shows
 * either the new-card content or the upgrade slider. Init hides the panel, and Appear and
 * Disappear play its clips.
 */
#include "game/ui/menu/collection/card_details.h"

#include "engine/animation/animation.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/items/inventory_item.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"
#include "zarn/data/text_localizer.h"

namespace {

constexpr float CountUpDelay = 1;

} // namespace

// With a bundle of 5, an unseen stack of 5 at the initial level is new; a stack of 8 is not, as 3
// copies were there before.
bool CardDetails::IsNew(const InventoryItem* item, const ItemRow& data, int bundleCount) {
    return !item || (!item->Seen() && item->Level == data.InitialLevel && item->Count == bundleCount);
}

void CardDetails::Init() {
    m_contentCardDetail->SetActive(false);
}

void CardDetails::Appear() {
    m_contentCardDetail->SetActive(true);
    m_cardDetailAnimator->Play(m_clipInfoAppear);
}

void CardDetails::Disappear() {
    if (m_contentCardDetail->IsActive()) {
        m_cardDetailAnimator->Play(m_clipInfoDisappear);
    }
}

void CardDetails::Prepare(Shared<InventoryItem> item, Ptr<const ItemRow> data, int bundleCount, bool received) {
    m_textCardName->SetTextID(data->Name);
    m_textCardType->SetTextID(data->Type);
    m_textCardRarity->Owner().SetActive(static_cast<bool>(data->Rarity));
    if (data->Rarity) {
        m_textCardRarity->SetTextID(data->Rarity->Name);
        m_textCardRarity->GetText().SetColor(data->Rarity->Color);
    }
    m_textExtraInfo->Owner().SetActive(false);

    const bool isNew = received ? IsNew(item.Get(), *data, bundleCount) : !item;
    m_newCardContent->SetActive(isNew);
    // This return also guards the code below: past it, item is set and Levels has a last entry.
    if (isNew || data->Levels.empty()) {
        m_sliderContent->SetActive(false);
        return;
    }
    m_cardUpgradeSlider->Prepare(item);
    m_sliderContent->SetActive(true);
    // With 12 copies and a bundle of 5, a received card counts from 7 to 12, and one not yet
    // received from 12 to 17.
    const int to = CardSystem::Count(data) + (received ? 0 : bundleCount);
    const int target = item->UpgradeData ? item->UpgradeData->DupeCost : data->Levels.back()->DupeCost;
    m_cardUpgradeSlider->AnimateCount(std::max(0, to - bundleCount), to, target, CountUpDelay, received);
}
