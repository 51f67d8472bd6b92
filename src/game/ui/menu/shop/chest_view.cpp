/*
 * Presents a chest's contents and the action that goes with them. ChestView::Prepare hides the
 * buttons and fills the common parts; the unlock, hurry and purchase forms call it first and then
 * switch on their own button. A click runs the stored action and closes the view. ChestContentInfo
 * works the totals out of an arena chest's fixed lines or, for other chests, out of one evaluated
 * bundle, while SelectionLootboxTooltip turns bundle weights into chances for four rarities.
 */
#include "game/ui/menu/shop/chest_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/bundles.h"
#include "game/data/game_data.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/labels/sprite_utils.h"
#include "game/ui/common/labels/time_labels.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/purchases/price_label.h"
#include "platform/text/format.h"
#include "zarn/data/text_localizer.h"

namespace {

// The parents may hold more than the count labels, such as a heading.
void DestroyCountLabels(Object& parent) {
    // Over a copy, as destroying a child may change the list that is being walked.
    for (Object* child : std::vector(parent.Children())) {
        if (child->Find<CardCountLabel>()) {
            child->Destroy();
        }
    }
}

bool IsGoldPool(Ptr<const BundleRow> pool) {
    return pool && pool->Contents.size() == 1 && pool->Contents.front()->Item == CurrencyItemRow::Gold;
}

} // namespace

void ChestContentInfo::Prepare(Ptr<const LootBoxItemRow> data) {
    if (data->ArenaChest) {
        PrepareArenaChest(*data->ArenaChest);
    } else {
        PrepareBundle(data->Bundle);
    }
}

void ChestContentInfo::PrepareArenaChest(const ArenaChestRow& chest) {
    int cards = 0;
    int gold = 0;
    std::vector<Ptr<const ArenaChestContentRow>> rare;
    for (const Ptr<const ArenaChestContentRow> line : chest.Content) {
        // Only a line that always comes counts towards the total.
        if (line->Chance && *line->Chance == 1.0f) {
            cards += line->Count;
        }
        // Such a line has no chance, so it never adds to the cards above.
        if (!line->Rarity && !line->Stacks && !line->Chance && IsGoldPool(line->ItemPool)) {
            gold += line->Count;
        }
        if (line->Stacks && line->Rarity && line->Rarity != RarityRow::Common) {
            rare.push_back(line);
        }
    }
    ShowTotals(cards, gold);
    DestroyCountLabels(*m_guaranteedParent);
    DestroyCountLabels(*m_chanceParent);
    // Lines of the same rarity keep the chest's order. Each has a Rarity, as the filter above asks
    // for one.
    std::ranges::stable_sort(rare, {}, [](Ptr<const ArenaChestContentRow> line) { return line->Rarity->Order; });
    int guaranteed = 0;
    int byChance = 0;
    for (const Ptr<const ArenaChestContentRow> line : rare) {
        // A line without a chance counts as guaranteed: 0.25 goes under the chance parent, 1 or
        // none under the guaranteed one.
        const bool chance = line->Chance.value_or(1) < 1;
        CreateCountLabel(line->Count, line->Rarity, chance ? *m_chanceParent : *m_guaranteedParent);
        ++(chance ? byChance : guaranteed);
    }
    m_guaranteedParent->SetActive(guaranteed > 0);
    m_chanceParent->SetActive(byChance > 0);
}

// The preview is one roll of the bundle, as the Part of the screen that shows it is an example.
void ChestContentInfo::PrepareBundle(Ptr<const BundleRow> bundle) {
    int gold = 0;
    std::map<const RarityRow*, int> byRarity;
    if (bundle) {
        const Protocol::BundleContent tree = Bundles::Evaluate(bundle);
        for (const Shared<Protocol::BundleItem>& item : Bundles::GetItemEnumerator(tree)) {
            const Ptr<const ItemRow> row = GameData::Items.Find(item->TypeID);
            if (!row) {
                continue;
            }
            // Tested before the rarity, so gold is kept out of the card counts even if its row has
            // one.
            if (row == CurrencyItemRow::Gold) {
                gold += item->Count;
            } else if (row->Rarity) {
                byRarity[row->Rarity.Get()] += item->Count;
            }
        }
    }
    // A rarity row that is not set, or did not come up in the roll, counts as 0.
    const auto sum = [&](Ptr<const RarityRow> rarity) { return rarity ? byRarity[rarity.Get()] : 0; };
    ShowTotals(sum(RarityRow::Common) + sum(RarityRow::Rare) + sum(RarityRow::Epic) + sum(RarityRow::Legendary), gold);
    DestroyCountLabels(*m_guaranteedParent);
    DestroyCountLabels(*m_chanceParent);
    // A roll holds what came out and no odds, so its labels go under the guaranteed parent.
    m_chanceParent->SetActive(false);
    bool any = false;
    for (const Ptr<const RarityRow> rarity : {RarityRow::Rare, RarityRow::Epic, RarityRow::Legendary}) {
        if (sum(rarity) > 0) {
            CreateCountLabel(sum(rarity), rarity, *m_guaranteedParent);
            any = true;
        }
    }
    m_guaranteedParent->SetActive(any);
}

void ChestContentInfo::ShowTotals(int cards, int gold) {
    m_contentCardsTotal->SetActive(cards > 0);
    m_textCardsTotal->SetText(Formatting::Format("x{0}", cards));
    m_contentGold->SetActive(gold > 0);
    m_textGold->SetText(Formatting::Format("{0}", gold));
}

CardCountLabel& ChestContentInfo::CreateCountLabel(int count, Ptr<const RarityRow> rarity, Object& parent) {
    CardCountLabel& label = m_countLabelPrefab.Instantiate(parent);
    label.Prepare(rarity, count);
    return label;
}

// Looks through the whole inventory, so the answer is the same for each slot. Inventory::Instance
// must exist, which ChestSlot::Refresh tests before it asks.
bool ChestView::UnlockInProgress() {
    const DateTime now = ServerNow();
    const int lockBox = InventoryContextRow::LockBox ? InventoryContextRow::LockBox->ID : -1;
    return std::ranges::any_of(Inventory::Instance->Items(), [&](const Shared<InventoryItem>& item) {
        return item->Context == lockBox && item->Timer && *item->Timer > now;
    });
}

void ChestView::Prepare(Ptr<const LootBoxItemRow> data, Action onClick) {
    // The view may have been prepared in another form before, so all buttons go off here. Called
    // on its own, this method shows the chest with no action.
    for (Object* part :
         {m_bottomContent.Get(), &m_buttonBuy->Owner(), m_buttonStartUnlock.Get(), &m_buttonHurry->Owner()}) {
        part->SetActive(false);
    }
    m_hurriedItemID.reset();
    m_chestContentInfo->Prepare(data);
    m_textTitle->SetTextID(data->Name);
    m_textSubtitle->Owner().SetActive(!data->Subtitle.empty());
    m_textSubtitle->SetTextID(data->Subtitle);
    m_textDescription->Owner().SetActive(!data->Description.empty());
    m_textDescription->SetTextID(data->Description);
    SpriteUtils::Show(*m_icon, data->Icon);
    m_onClick = std::move(onClick);
}

// One unlock at a time: while any chest's timer runs, a note takes the place of the start button.
// The duration is in seconds.
void ChestView::PrepareUnlock(Ptr<const LootBoxItemRow> data, int duration, Action onClick) {
    Prepare(data, std::move(onClick));
    const bool unlocking = UnlockInProgress();
    m_contentUnlockInProgress->SetActive(unlocking);
    m_buttonStartUnlock->SetActive(!unlocking);
    m_bottomContent->SetActive(true);
    m_timeLabel->Prepare(duration);
}

void ChestView::PrepareHurry(Ptr<const LootBoxItemRow> data, const Shared<InventoryItem>& item, Action onClick) {
    Prepare(data, std::move(onClick));
    const Price hurry = data->HurryPrice ? Price(data->HurryPrice->Item, data->HurryPrice->Count) : Price();
    const TimeSpan duration = TimeSpan::FromSeconds(data->Timer.value_or(0));
    // Set after Prepare, which clears it, and before the countdown, whose callback finds the chest
    // through it.
    m_hurriedItemID = item->ItemID;
    // A chest without a timer counts down to the present moment. The callback renews the button's
    // price, and does not close a view that is not enabled yet, as this may run before the view is
    // shown.
    m_hurryPriceCountdown->Prepare(
        item->Timer.value_or(ServerNow()), duration, hurry, [view = Ref(this)](const Price& price) {
            if (!view) {
                return;
            }
            view->m_buttonHurry->Prepare(price, Bind(view.Get(), &ChestView::OnClick), false);
            // Nothing is left to hurry once the chest has unlocked, or has gone.
            if (view->IsActiveAndEnabled() && view->HurryIsOver()) {
                view->Close();
            }
        });
    m_buttonHurry->Owner().SetActive(true);
    m_buttonBuy->Owner().SetActive(false);
    m_bottomContent->SetActive(true);
    m_contentUnlockInProgress->SetActive(false);
}

// Looked up by its ID, as a join brings new items for the same chests.
bool ChestView::HurryIsOver() const {
    const Shared<InventoryItem> item = m_hurriedItemID ? Inventory::Instance->GetByID(*m_hurriedItemID) : nullptr;
    return !item || !item->Timer || *item->Timer <= ServerNow();
}

void ChestView::PreparePurchase(Ptr<const LootBoxItemRow> data, const Price& price, Action onClick) {
    Prepare(data, std::move(onClick));
    m_buttonBuy->Prepare(price, Bind(this, &ChestView::OnClick), false);
    m_buttonBuy->Owner().SetActive(true);
    m_bottomContent->SetActive(true);
    m_contentUnlockInProgress->SetActive(false);
}

// A copy: paying raises inventory events that may prepare this view again.
void ChestView::OnClick() {
    if (const Action onClick = m_onClick) {
        onClick();
    }
    Close();
}

void ChestView::OnEnable() {
    Observe(InstanceSystem::OnJoiningInstance, &ChestView::OnJoiningInstance);
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnChestViewOpened, false);
}

void ChestView::OnJoiningInstance() {
    // The buy button is on only in the purchase form. The unlock and hurry forms stay open through
    // a join.
    if (m_buttonBuy->Owner().IsActive()) {
        Close();
    }
}

void SelectionLootboxTooltip::Prepare(Ptr<const LootBoxItemRow> data) {
    const auto& selections = data->Selection;
    // The gold is the multiplier of the first bundle of the first selection; without one, 0 is
    // shown.
    const float gold = !selections.empty() && !selections.front()->Bundles.empty()
                           ? selections.front()->Bundles.front().Multiplier
                           : 0;
    m_textGoldCount->SetText(Formatting::Format("x{0:N0}", gold));

    // The cards come from the first selection that has a SelectCount and a bundle, which need not
    // be the first in the list.
    const auto chosen = std::ranges::find_if(selections, [](Ptr<const BundleSelectionRow> row) {
        return row->SelectCount.has_value() && !row->Bundles.empty();
    });
    struct Rarity {
        Ptr<const RarityRow> row;
        Ref<Object> content;
        Ref<Text> count;
        Ref<Text> chance;
    };
    const Rarity rarities[] = {{RarityRow::Common, m_contentCommon, m_textCountCommon, m_textChanceCommon},
                               {RarityRow::Rare, m_contentRare, m_textCountRare, m_textChanceRare},
                               {RarityRow::Epic, m_contentEpic, m_textCountEpic, m_textChanceEpic},
                               {RarityRow::Legendary, m_contentLegendary, m_textCountLegendary, m_textChanceLegendary}};
    std::vector<Ptr<const BundleContentRow>> candidates;
    float k = 0;
    if (chosen != selections.end()) {
        const BundleReward& entry = (*chosen)->Bundles.front();
        // Scales the counts below: a Count of 2 and a Multiplier of 5 give 10, so a line with
        // multiplier 0.25 and count 1 shows x2, from 2.5.
        k = static_cast<float>(entry.Count) * entry.Multiplier;
        const Ptr<const ArenaRow> arena = Account::Instance ? Account::Instance->CurrentArena() : nullptr;
        for (const Ptr<const BundleContentRow> line : entry.Bundle ? entry.Bundle->Contents : decltype(candidates){}) {
            // With the current arena at index 3, an item that unlocks at 4 is left out and one at
            // 3 stays. Without an arena nothing is left out, and neither are items without an
            // UnlockArena.
            const bool locked =
                line->Item && line->Item->UnlockArena && arena && line->Item->UnlockArena->Index > arena->Index;
            if (!locked) {
                candidates.push_back(line);
            }
        }
    }
    int totalWeight = 0;
    for (const Ptr<const BundleContentRow> line : candidates) {
        // Lines of other rarities or without an item weigh in too, so the four chances may add up
        // to less than 1.
        totalWeight += line->Weight.value_or(1);
    }
    for (const Rarity& rarity : rarities) {
        int weight = 0;
        Ptr<const BundleContentRow> first;
        for (const Ptr<const BundleContentRow> line : candidates) {
            if (line->Item && rarity.row && line->Item->Rarity == rarity.row) {
                weight += line->Weight.value_or(1);
                // The count shown is that of the rarity's first line; later lines add just their
                // weight.
                first = first ? first : line;
            }
        }
        rarity.content->SetActive(static_cast<bool>(first));
        if (!first) {
            continue;
        }
        // Weights of 1 and 2 in a total of 12 make 3 / 12, a chance of 0.25.
        rarity.chance->SetText(
            Formatting::Format("{0:P1}", totalWeight > 0 ? static_cast<float>(weight) / totalWeight : 0));
        // In float, and then truncated: 0.7 times 10 is 7.
        const float count = first->Multiplier.value_or(1) * static_cast<float>(first->Count.value_or(1)) * k;
        rarity.count->SetText(Formatting::Format("x{0}", Math::FloorToInt(count)));
    }
    // Without a matching selection, or without a RepeatCount, one draw is shown.
    const int repeat = chosen != selections.end() ? (*chosen)->RepeatCount.value_or(1) : 1;
    m_textDraws->SetArguments(repeat);
}
