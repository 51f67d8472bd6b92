/*
 * Shows one card in a view of its own and keeps it in step with the inventory and the offers; a
 * second component totals the damage of the projectile loadout. Preparing the view with an item
 * sets m_item and turns on the upgrade, copies and boost pack. Preparing it with a row leaves
 * m_item null, and the event handlers then change nothing. PrepareUI fills what follows from the
 * row, while RefreshInventoryItem redoes what changes with the stack.
 */
#include "game/ui/menu/collection/card_view.h"

#include "engine/ui/text.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/offers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/labels/stat_label.h"
#include "game/ui/common/popups/show_info_view.h"
#include "game/ui/common/popups/tooltip.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/collection/wild_cards.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "platform/text/format.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"

// The item must not be null, as its row is read at once.
void CardView::Prepare(Shared<InventoryItem> item) {
    m_item = std::move(item);
    m_data = m_item->Data;
    // The stack's own level wins, then the row's initial level, then 1. A stack without a level
    // whose row starts at 3 is shown at 3.
    m_level = m_item->Level.value_or(m_data->InitialLevel.value_or(1));
    m_bottomContent->SetActive(true);
    PrepareUI(m_data, m_level);
    // This must follow PrepareUI, which empties the boost pack parent that this call fills.
    RefreshInventoryItem();
}

void CardView::Prepare(Ptr<const ItemRow> data, std::optional<int> level) {
    m_item = nullptr;
    m_data = data;
    m_level = level.value_or(data->InitialLevel.value_or(1));
    m_bottomContent->SetActive(false);
    PrepareUI(data, m_level);
    // Created here because RefreshInventoryItem, which builds the labels for an owned card, does
    // nothing without an item.
    StatLabel::CreateLabels(data, m_level, *m_statParent, false);
}

void CardView::Popped() {
    Zarn::View::Popped();
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnCardViewClosed, false);
}

void CardView::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &CardView::Refetch);
    Observe(Inventory::OnAnyChange, &CardView::OnAnyChange);
    Observe(Offers::OnAdd, &CardView::OnOfferAdded);
    Observe(Offers::OnRemove, &CardView::OnOfferRemoved);
    m_cardVisuals->Appear(CardVisuals::AppearStyle::Fancy);
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnCardViewOpened, false);
    // Picks up the current stack if a join replaced it before the view was enabled. Before Prepare
    // has run there is no row, and the call returns at once.
    Refetch();
}

void CardView::PrepareUI(Ptr<const ItemRow> data, int level) {
    m_textTitle->SetTextID(data->Name);
    m_textType->SetTextID(data->Type);
    m_textDescription->SetTextID(data->Description);
    const Ptr<const RarityRow> rarity = data->Rarity;
    m_textRarity->Owner().SetActive(static_cast<bool>(rarity));
    if (rarity) {
        m_textRarity->SetTextID(rarity->Name);
        m_textRarity->GetText().SetColor(rarity->Color);
    }
    // The highest level is the number of level rows, so ten rows give 10.
    m_textMaxLevel->SetArguments(static_cast<int>(data->Levels.size()));

    m_cardVisuals->Prepare(data);
    // The card is drawn as found even when the player does not own it.
    m_cardVisuals->SetFound(true);
    m_cardVisuals->SetLockedContentEnabled(false);
    m_cardVisuals->SetCount(std::nullopt);
    m_cardVisuals->SetLevel(level);

    m_contentRarityRare->SetActive(rarity && rarity == RarityRow::Rare);
    m_contentRarityEpic->SetActive(rarity && rarity == RarityRow::Epic);
    m_contentRarityLegendary->SetActive(rarity && rarity == RarityRow::Legendary);

    m_boostPackParent->DestroyChildren();
    m_buttonWildCards->Prepare(data);
}

void CardView::RefreshInventoryItem() {
    if (!m_item) {
        return;
    }
    m_upgradeSlider->Prepare(m_item);

    // At the top level there is no next row, and both the upgrade and the wild card buttons
    // disappear.
    const Ptr<const UpgradeLevelRow> next = m_item->UpgradeData;
    m_upgradeButton->Owner().SetActive(static_cast<bool>(next));
    m_wildCardButton->SetActive(static_cast<bool>(next));
    if (next) {
        const auto& reward = next->Reward;
        m_textUpgradeXPReward->Owner().SetActive(!reward.empty());
        // The label shows the first reward alone. The test is needed because front() on an empty
        // list is undefined.
        if (!reward.empty()) {
            m_textUpgradeXPReward->SetText(Formatting::Format("+{0}", reward.front().Count));
        }
        // UpgradePrice is dereferenced here, so it must hold a value whenever the stack has a next
        // level.
        m_upgradeButton->Prepare(*m_item->UpgradePrice(), Bind(this, &CardView::Upgrade), false);
    }

    // A stack without a level keeps the level that the view already shows.
    m_level = m_item->Level.value_or(m_level);
    m_cardVisuals->SetLevel(m_level);
    StatLabel::CreateLabels(m_data, m_level, *m_statParent, true);

    const int levelUps = m_item->AvailableUpgrades();
    m_contentAvailableLevelUps->SetActive(levelUps > 0);
    m_textAvailableLevelUps->SetText(Formatting::Format("+{0}", levelUps));
    m_tooltipLevelUps->Prepare("",
                               Formatting::Format(Zarn::Localization::Get("MI_ENOUGH_CARDS_FOR_X_LEVELUPS"), levelUps));
    ShowBoostPack();
}

void CardView::Refetch() {
    if (!m_data) {
        return;
    }
    // A view opened from a row stays that way, even if the player owns the card by now.
    if (m_item) {
        // A join brings new stacks; the card may even be gone.
        if (Shared<InventoryItem> item = CardSystem::Item(m_data)) {
            // The handlers compare stacks by identity, so keeping the old one would make the view
            // miss every later change to the new one.
            m_item = std::move(item);
            RefreshInventoryItem();
        } else {
            // With the stack gone, the view falls back to the plain row at the last level shown.
            // This clears m_item and hides the bottom content.
            Prepare(m_data, m_level);
        }
    }
}

// The answer changes the item, whether the server takes the upgrade or corrects the counts.
void CardView::Upgrade() {
    // IsShownItem narrows the event to this view's stack, so a change to another item does not
    // count as the answer.
    Ask(*this, Zarn::Protocol::UpgradeItem{.ItemID = m_item->ItemID})
        .Or(Inventory::OnAnyChange, &CardView::IsShownItem)
        .Until();
}

void CardView::ShowBoostPack() {
    // RefreshInventoryItem comes here on each change of the stack, and without this the labels
    // would pile up.
    m_boostPackParent->DestroyChildren();
    if (const Shared<Offer> offer =
            Offers::Instance->State().FindFirst([this](const Offer& offer) { return IsBoostPack(offer); })) {
        AddBoostPack(offer);
    }
}

void CardView::AddBoostPack(const Shared<Offer>& offer) {
    m_offerLabelPrefab.Instantiate(*m_boostPackParent).Prepare(offer);
}

bool CardView::IsBoostPack(const Offer& offer) const {
    // A card without a category has no boost pack, and an offer of an unknown row cannot be shown.
    return m_data && m_data->OfferCategory && offer.CategoryData == m_data->OfferCategory && offer.UIData;
}

void CardView::OnAnyChange(const Shared<InventoryItem>& item) {
    if (m_item && item == m_item) {
        RefreshInventoryItem();
    }
}

void CardView::OnOfferAdded(const Shared<Offer>& offer) {
    if (m_item && IsBoostPack(*offer)) {
        AddBoostPack(offer);
    }
}

void CardView::OnOfferRemoved(const Shared<Offer>& offer) {
    if (m_item && IsBoostPack(*offer)) {
        m_boostPackParent->DestroyChildren();
    }
}

// --- TotalDamageIndicator ---

float TotalDamageIndicator::TotalDamage() {
    std::vector<Shared<InventoryItem>> items;
    for (const Shared<InventoryItem>& item : Inventory::Instance->Items()) {
        if (item->Context == InventoryContextRow::LoadoutProjectile->ID) {
            items.push_back(item);
        }
    }
    // Float sums depend on the order of the terms, so adding in slot order keeps the total
    // independent of how the inventory lists its items.
    std::ranges::sort(items, {}, [](const Shared<InventoryItem>& item) { return item->Index; });

    float total = 0;
    for (const Shared<InventoryItem>& item : items) {
        const auto card = item->Data.As<ProjectileItemRow>();
        if (!card || !card->Projectile) {
            continue;
        }
        // A stack without a level matches no row and adds nothing to the total.
        const auto row = std::ranges::find_if(card->Projectile->Stats, [&](Ptr<const ProjectileStatRow> stats) {
            return item->Level && stats->Level == *item->Level;
        });
        if (row == card->Projectile->Stats.end()) {
            continue;
        }
        for (const EffectValue& hit : (*row)->OnHit) {
            using enum EffectRow::EffectType;
            const EffectRow::EffectType type = hit.Effect->Type;
            // Other effects of a hit are left out of the total.
            if (type == ProjectileDamage || type == ProjectileAreaDamage || type == ProjectileChainDamage) {
                // Count multiplies each hit: with a Count of 3, hits of 10 and 5 add 30 and 15.
                total += hit.Value * static_cast<float>((*row)->Count);
            }
        }
    }
    return total;
}

void TotalDamageIndicator::Prepare() {
    m_textDamage->SetText(StatLabel::FormatNumberSuffix(TotalDamage()));
}

void TotalDamageIndicator::OnPointerClick(PointerEvent&) {
    TextTooltip& tooltip = m_tooltipPrefab.Instantiate(Owner());
    tooltip.Prepare("MI_TOTAL_DAMAGE");
    tooltip.Show(m_tooltipPosition->Position());
}

// Moves, level changes and joins can all alter the total. Each of them recomputes it from the
// whole inventory, so the handlers ignore their arguments.
void TotalDamageIndicator::OnEnable() {
    Observe(Inventory::OnMove, &TotalDamageIndicator::OnMove);
    Observe(Inventory::OnUpdateLevel, [this](const Shared<InventoryItem>&, std::optional<int>) { Prepare(); });
    Observe(InstanceSystem::OnInstanceJoined, &TotalDamageIndicator::Prepare);
    Prepare();
}

void TotalDamageIndicator::OnMove(const Shared<InventoryItem>&, int, int) {
    Prepare();
}
