/*
 * Declares the chest slot, whose state, item and flight all follow from Refresh. A caller gives
 * Prepare a context and an index, then reads State and Item or listens to OnRefresh. The private
 * handlers serve the inventory signals, and the public actions work on the item that the last
 * refresh found.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/data/rows/forward.h"
#include "zarn/ui/view.h"

class CanvasGroup;
class ItemLabelBase;
class PriceCountdown;
class PriceLabel;
class Text;
struct InventoryItem;

namespace Zarn {
class CountdownTimer;
}

// One place for a chest on the play page: empty, locked, unlocking or ready.
class ChestSlot : public Component {
public:
    // A chest without a timer is ReadyToUnlock, one whose timer lies ahead is OpenInProgress, and
    // one whose timer has been reached is ReadyToOpen.
    enum class ChestSlotState { Empty, ReadyToUnlock, OpenInProgress, ReadyToOpen };

    // Raised once a refresh has settled the slot's look, and not when it ends in a flight.
    static inline Signal<ChestSlot&> OnRefresh;
    static inline Signal<> OnRefreshAny;

    Ref<Object> m_noteTapToUnlock;
    Ref<Object> m_noteLocked;
    Ref<Object> m_contentEmpty;
    Ref<Object> m_contentReadyForUnlock;
    Ref<Object> m_contentOpenInProgress;
    Ref<Object> m_contentReadyToOpen;
    Ref<Text> m_textDuration;
    Ref<Zarn::CountdownTimer> m_countdownTimer;
    Ref<Object> m_priceContent;
    Ref<PriceCountdown> m_instantOpenPriceCountdown;
    Ref<PriceLabel> m_instantOpenPrice;
    // PrepareSlot destroys all children of these parents, so nothing else may live under them.
    std::vector<Ref<Object>> m_itemParentsWithText;
    std::vector<Ref<Object>> m_itemParentsWithoutText;
    // May be null: the new chest then starts at the slot itself.
    Ref<Object> m_animateNewFromTransform;
    // The vertical part of a new chest's flight; the horizontal one takes as long, evenly.
    TweenOptions m_tweenSettings{.duration = 0.6f, .ease = Ease::OutBack, .delay = 0.1f};
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Object> m_loadingIndicator;
    Ref<Object> m_guildHelpLabel;

    static bool UnlockInProgress();
    static void RefreshAll() { OnRefreshAny.Raise(); }

    void Prepare(Ptr<const InventoryContextRow> context, int index);
    ChestSlotState State() const { return m_state; }
    const Shared<InventoryItem>& Item() const { return m_item; }
    int Index() const { return m_index; }
    bool IsFlying() const { return static_cast<bool>(m_flying); }

    void StartUnlock();
    void SkipWait();
    void AskForGuildHelp();
    void Open();
    void Hurry();
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnyChange(const Shared<InventoryItem>& item);
    void OnUpdateTimer(const Shared<InventoryItem>& item);
    void PrepareSlot();
    void SetState(ChestSlotState state);
    void FlyIn();
    Routine Flight(Ref<ItemLabelBase> label, Shared<InventoryItem> item);
    void Finish();

    Ptr<const InventoryContextRow> m_context;
    // Null while the slot is empty.
    Shared<InventoryItem> m_item;
    int m_index = 0;
    ChestSlotState m_state = ChestSlotState::Empty;
    // One flight for each chest: later refreshes leave it be, and its landing looks again.
    Ref<ItemLabelBase> m_flying;
    int64_t m_flyingItemID = 0;
};
