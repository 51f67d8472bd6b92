/*
 * Drives the action menu of one card. Prepare binds the menu to the card and Refresh picks the
 * buttons that fit its state. The handlers close the menu first and then act through the
 * inventory, the deck's pending swap or the card view. They still read m_card after Close, so
 * Close must leave that reference set.
 */
#include "game/ui/menu/collection/card_ui.h"

#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/items/inventory.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/collection/card_view.h"
#include "game/ui/menu/collection/decks.h"
#include "game/ui/menu/purchases/price_label.h"

namespace {

// Half-open, so that two menus side by side never both claim a point.
bool Inside(const RectTransform& rect, Vec2 screenPoint) {
    const Vec2 point = rect.FromScreen(screenPoint);
    const Rect& area = rect.LocalRect();
    return point.x >= area.Min.x && point.x < area.Max.x && point.y >= area.Min.y && point.y < area.Max.y;
}

} // namespace

void CardUI::Prepare(Card& card) {
    m_card = card;
    m_openedInFrame = Time::FrameCount();
    card.SetUIActive(true);
    // Opening the menu counts as seeing the card, and CardDetails::IsNew no longer calls a seen
    // stack new.
    if (card.Item()) {
        card.Item()->SetSeen();
    }
    Refresh();
    OnOpen.Raise(*this);
}

void CardUI::Refresh() {
    if (!m_card || !m_card->Item()) {
        return;
    }
    const InventoryItem& item = *m_card->Item();
    const Ptr<const UpgradeLevelRow> next = item.UpgradeData;
    // Having exactly the cost is enough: 20 copies against a DupeCost of 20 offer the upgrade
    // instead of the info button.
    const bool upgradable = next && CardSystem::Count(item.Data) >= next->DupeCost;
    m_buttonUpgrade->SetActive(upgradable);
    m_buttonInfo->SetActive(!upgradable);
    if (next) {
        m_upgradePriceLabel->Prepare(Price(next->Cost));
    }

    // Equipped has three states. When it is empty, the card gets neither Use nor Remove and Swap,
    // because an empty optional does not equal false.
    const std::optional<bool> equipped = m_card->Equipped;
    const bool inDeck = equipped.value_or(false);
    // The last block in the loadout cannot be removed here, so this menu never empties the
    // defence.
    const bool lastBlock = item.Context == InventoryContextRow::LoadoutLevelBlock->ID &&
                           Deck::CountIn(InventoryContextRow::LoadoutLevelBlock) == 1;
    m_buttonRemove->SetActive(inDeck && !item.Data.As<HeroItemRow>() && !lastBlock);
    m_buttonSwap->SetActive(inDeck && item.Data.As<ProjectileItemRow>());
    m_buttonUse->SetActive(equipped == false);
}

void CardUI::ShowInfo() {
    Close();
    if (m_card && m_card->Item()) {
        Zarn::View::Open<CardView>(m_card->Item());
    }
}

void CardUI::Use() {
    Close();
    if (!m_card || !m_card->Item() || !m_card->TargetContext) {
        return;
    }
    // A full loadout leaves the card pending in its deck until the player picks the place it
    // should take.
    if (Inventory::Instance->FindFirstFreeIndex(m_card->TargetContext)) {
        Inventory::Instance->MoveItem(m_card->Item(), m_card->TargetContext);
    } else if (m_card->TargetDeck) {
        m_card->TargetDeck->SetPendingSwap(m_card.Get());
    }
}

void CardUI::Swap() {
    Close();
    if (!m_card) {
        return;
    }
    // A card with no target deck falls back on the deck that this menu sits in.
    Deck* deck = m_card->TargetDeck ? m_card->TargetDeck.Get() : Owner().FindInParents<Deck>();
    if (deck) {
        deck->SetPendingSwap(m_card.Get());
    }
}

void CardUI::Remove() {
    Close();
    if (m_card && m_card->Item()) {
        const Ptr<const InventoryContextRow> home = m_card->Item()->Data->PrimaryContext;
        // An item whose row names no primary context has nowhere to return to and stays equipped.
        if (home) {
            Inventory::Instance->MoveItem(m_card->Item(), home);
        }
    }
}

void CardUI::Close() {
    if (m_card) {
        m_card->SetUIActive(false);
        m_card->ForgetMenu(*this);
    }
    Owner().Destroy();
}

void CardUI::OnFrame() {
    // The press that opened the menu may fall in the same frame, outside it.
    if (Time::FrameCount() == m_openedInFrame || TutorialManager::HasHighlight()) {
        return;
    }
    if (Input::WasPressed(PointerButton::Left) && !Inside(*m_inputRect, Input::PointerPosition())) {
        Close();
    }
}

void CardUI::OnDestroy() {
    // Covers a menu that is destroyed without a call to Close.
    if (m_card) {
        m_card->ForgetMenu(*this);
    }
}
