/*
 * Shows one chest place and turns the player's actions on it into requests. Prepare, the inventory
 * signals and the countdown's callback lead to Refresh, which looks the chest up again and either
 * sets the slot's state from its timer or, for a chest not yet seen, flies a label in first. The
 * landing marks the chest as seen and refreshes once more. Unlocking and hurrying go through
 * ChestView, which calls back Open or Hurry. Refresh does nothing until m_context is set, so
 * OnEnable may run before Prepare.
 */
#include "game/ui/menu/shop/chest_slot.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/items/item_labels.h"
#include "game/ui/menu/purchases/price_label.h"
#include "game/ui/menu/shop/chest_view.h"
#include "game/ui/menu/shop/lootbox_open_view.h"
#include "protocol/guilds.h"
#include "zarn/ui/time/countdowns.h"
#include "zarn/ui/time/time_format.h"

namespace {

constexpr int FlightSortingOrder = 2000;

} // namespace

bool ChestSlot::UnlockInProgress() {
    return ChestView::UnlockInProgress();
}

void ChestSlot::Prepare(Ptr<const InventoryContextRow> context, int index) {
    m_context = context;
    m_index = index;
    Refresh();
}

void ChestSlot::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &ChestSlot::Refresh);
    Observe(Inventory::OnAnyChange, &ChestSlot::OnAnyChange);
    Observe(Inventory::OnUpdateTimer, &ChestSlot::OnUpdateTimer);
    Observe(OnRefreshAny, &ChestSlot::Refresh);
    Refresh();
}

// A flight cut short by a view above goes with its routine, and starts again once the slot is back in sight.
void ChestSlot::OnDisable() {
    if (m_flying) {
        m_flying->Owner().Destroy();
    }
    m_flying = nullptr;
    m_flyingItemID = 0;
}

void ChestSlot::OnAnyChange(const Shared<InventoryItem>& item) {
    // Either match is enough. A change to another chest of the context matters here too, since the
    // lock note depends on whether any chest is unlocking.
    if ((m_context && item->Context == m_context->ID) || item->Index == m_index) {
        Refresh();
    }
}

void ChestSlot::OnUpdateTimer(const Shared<InventoryItem>& item) {
    if (item == m_item) {
        Refresh();
    }
}

void ChestSlot::Refresh() {
    if (!m_context || !Inventory::Instance) {
        return;
    }
    const bool unlocking = UnlockInProgress();
    m_noteTapToUnlock->SetActive(!unlocking);
    m_textDuration->Owner().SetActive(!unlocking);
    m_noteLocked->SetActive(unlocking);

    m_item = Inventory::Instance->GetByIndex(m_context, m_index);
    if (!m_item) {
        SetState(ChestSlotState::Empty);
    } else if (m_item->Seen()) {
        PrepareSlot();
    } else {
        FlyIn();
        // A flight ends in a refresh of its own, so Finish and its OnRefresh signal wait for that
        // landing.
        return;
    }
    Finish();
}

void ChestSlot::Finish() {
    // Undoes the block and the loading sign that Hurry puts up, so a slot left waiting is usable
    // again with its next refresh.
    m_canvasGroup->SetBlocksRaycasts(true);
    m_loadingIndicator->SetActive(false);
    OnRefresh.Raise(*this);
}

// The slot keeps its old look while the chest is in the air, and a refresh meanwhile starts no second flight.
void ChestSlot::FlyIn() {
    if (m_flying && m_flyingItemID == m_item->ItemID) {
        return;
    }
    if (m_flying) {
        m_flying->Owner().Destroy();
    }
    ItemLabelBase* label =
        ItemLabelBase::Create(m_item->Data, 1, Owner(),
                              {.interactable = false, .showName = false, .showCount = false, .showSubtitle = false});
    if (!label) {
        // Without a label there is no flight to mark the chest as seen, so it is done here;
        // otherwise each refresh would try to fly it in again.
        m_item->SetSeen();
        PrepareSlot();
        Finish();
        return;
    }
    label->Owner().GetOrAdd<Canvas>().SetSortingOrder(FlightSortingOrder);
    m_flying = *label;
    m_flyingItemID = m_item->ItemID;
    StartRoutine(Flight(*label, m_item));
}

Routine ChestSlot::Flight(Ref<ItemLabelBase> label, Shared<InventoryItem> item) {
    // In the slot's local space, where the slot itself is 0. Without a start object the label
    // begins and ends there.
    const Vec3 from = m_animateNewFromTransform ? Owner().ToLocal(m_animateNewFromTransform->Position()) : Vec3(0);
    label->Owner().SetLocalPosition(from);
    TweenOptions horizontal = m_tweenSettings;
    horizontal.ease = Ease::Linear;
    const Tween x = Tween::LocalX(label->Owner(), {.from = from.x, .to = 0, .options = horizontal});
    const Tween y = Tween::LocalY(label->Owner(), {.from = from.y, .to = 0, .options = m_tweenSettings});
    co_await WaitUntil([x, y] { return x.IsDone() && y.IsDone(); });
    if (label) {
        label->Owner().Destroy();
    }
    m_flying = nullptr;
    m_flyingItemID = 0;
    // Marked before the refresh, which would otherwise take the chest for a new one and start
    // another flight.
    item->SetSeen();
    // Whatever arrived meanwhile is looked at again.
    Refresh();
}

void ChestSlot::PrepareSlot() {
    const auto row = m_item->Data.As<LootBoxItemRow>();
    const DateTime now = ServerNow();
    // The timer decides the state. One at 12:00 is OpenInProgress at 11:59 and ReadyToOpen from
    // 12:00 on, as the comparison is strict; a chest without a timer is still ReadyToUnlock.
    if (m_item->Timer && *m_item->Timer > now) {
        SetState(ChestSlotState::OpenInProgress);
        const bool inGuild = Guilds::Instance && Guilds::Instance->Guild();
        m_guildHelpLabel->SetActive(inGuild && !m_item->GuildHelpRequestID);
        // Refreshes all slots and not just this one, as the others show a lock note for as long as
        // this timer runs.
        m_countdownTimer->Prepare(*m_item->Timer, Zarn::UIUtils::TimeFormat::DoubleStamp, [] { RefreshAll(); });
        const bool hurry = row && row->HurryPrice;
        m_priceContent->SetActive(hurry);
        if (hurry) {
            m_instantOpenPriceCountdown->Prepare(*m_item->Timer, TimeSpan::FromSeconds(row->Timer.value_or(0)),
                                                 Price(row->HurryPrice->Item, row->HurryPrice->Count),
                                                 [label = m_instantOpenPrice](const Price& price) {
                                                     if (label) {
                                                         label->Prepare(price);
                                                     }
                                                 });
        }
    } else if (m_item->Timer) {
        SetState(ChestSlotState::ReadyToOpen);
    } else {
        m_textDuration->SetText(Zarn::UIUtils::FormatTime(TimeSpan::FromSeconds(row ? row->Timer.value_or(0) : 0),
                                                          Zarn::UIUtils::TimeFormat::SingleStamp));
        SetState(ChestSlotState::ReadyToUnlock);
    }
    for (const Ref<Object>& parent : m_itemParentsWithText) {
        // Emptied first, or a second refresh would add another label beside the old one.
        parent->DestroyChildren();
        ItemLabelBase::Create(m_item->Data, 1, *parent, {.interactable = false, .showCount = false});
    }
    for (const Ref<Object>& parent : m_itemParentsWithoutText) {
        parent->DestroyChildren();
        ItemLabelBase::Create(m_item->Data, 1, *parent,
                              {.interactable = false, .showName = false, .showCount = false, .showSubtitle = false});
    }
}

void ChestSlot::SetState(ChestSlotState state) {
    m_state = state;
    m_contentEmpty->SetActive(state == ChestSlotState::Empty);
    m_contentReadyForUnlock->SetActive(state == ChestSlotState::ReadyToUnlock);
    m_contentOpenInProgress->SetActive(state == ChestSlotState::OpenInProgress);
    m_contentReadyToOpen->SetActive(state == ChestSlotState::ReadyToOpen);
}

void ChestSlot::StartUnlock() {
    const auto row = m_item ? m_item->Data.As<LootBoxItemRow>() : nullptr;
    if (!row) {
        return;
    }
    // ChestView keeps Open as its click action, so the state that Open tests is the one at the
    // time of the click.
    Zarn::View::Open<ChestView>(&ChestView::PrepareUnlock, row, row->Timer.value_or(0), Bind(this, &ChestSlot::Open));
}

void ChestSlot::SkipWait() {
    const auto row = m_item ? m_item->Data.As<LootBoxItemRow>() : nullptr;
    if (!row || !row->HurryPrice) {
        return;
    }
    Zarn::View::Open<ChestView>(&ChestView::PrepareHurry, row, m_item, Bind(this, &ChestSlot::Hurry));
}

void ChestSlot::AskForGuildHelp() {
    if (!m_item) {
        return;
    }
    Tell(Protocol::Guilds::RequestHelp{.ItemID = m_item->ItemID});
    FloatingMessages::Instance->CreateMessage("MI_HELP_REQUEST_SENT");
    // Hidden at once; a later PrepareSlot brings it back if the chest still has no
    // GuildHelpRequestID by then.
    m_guildHelpLabel->SetActive(false);
}

// One action for two states: a ready chest goes to the opening screen, one not yet unlocked is
// handed to the inventory, and Empty or OpenInProgress does nothing.
void ChestSlot::Open() {
    if (m_state == ChestSlotState::ReadyToOpen) {
        LootboxOpenView::Open(m_item);
    } else if (m_state == ChestSlotState::ReadyToUnlock) {
        Inventory::Instance->OpenLootBox(m_item);
    }
}

// The price was paid by the chest view's button; the opening sequence hurries the chest since its timer runs.
void ChestSlot::Hurry() {
    if (!m_item) {
        return;
    }
    // Input is blocked until Finish, so that a second tap does not hurry the same chest meanwhile.
    m_canvasGroup->SetBlocksRaycasts(false);
    m_loadingIndicator->SetActive(true);
    LootboxOpenView::Hurry(m_item);
}
