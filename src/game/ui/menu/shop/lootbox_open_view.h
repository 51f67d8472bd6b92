#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/tween.h"
#include "game/data/rows/forward.h"
#include "protocol/loot_boxes.h"
#include "zarn/ui/view.h"

class Animation;
class AudioSource;
class CardDetails;
class ItemLabelBase;
class RewardSummary;
class Text;
struct InventoryItem;
class SFXParams;

namespace Zarn {
class TextLocalizer;
}

// Opens lootboxes one after another: asks the server, plays the box's animation, reveals each item, lets the player
// choose where the box offers a choice, sums up and sends the rewards to the top bar.
class LootboxOpenView : public Zarn::View {
public:
    Ref<Animation> m_sequenceAnimation;
    AnimationClip m_clipSequenceStart;
    AnimationClip m_clipSequenceEnd;
    Ref<Object> m_itemLabelParent;
    Ref<Animation> m_itemLabelAnimation;
    Ref<Animation> m_chestNudgeAnimation;
    Ref<CardDetails> m_cardDetails;
    Ref<Zarn::TextLocalizer> m_textSelectionTitle;
    Ref<Object> m_selectionContent;
    Ref<Object> m_selectionParent;
    Ref<RewardSummary> m_rewardSummary;
    Ref<Object> m_lootboxAnimationParent;
    Ref<Object> m_lootboxCounterContent;
    Ref<Text> m_textLootboxCounter;
    Ref<Object> m_inputReceiver;
    Ptr<const SFXParams> m_cardAppearSFX;
    Ptr<const SFXParams> m_cardSelectionSFX;
    Ref<AudioSource> m_bgAudio;

    // Opens every box that waits in the inventory. False, after running `after`, when there is none.
    static bool TryOpenAll(Action after = nullptr);
    // Queues a box, once, and shows the view unless it is showing.
    static void Open(const Shared<InventoryItem>& item);
    // The same: whether a box is hurried or opened depends on its timer when its turn comes.
    static void Hurry(const Shared<InventoryItem>& item) { Open(item); }
    static const std::vector<Shared<InventoryItem>>& Queue() { return sm_openQueue; }

    void Prepare(const std::vector<Shared<InventoryItem>>& items, Action after);
    void OnInput() { m_canContinue = true; }
    // Each takes the flag that it reads.
    bool CanContinue() { return std::exchange(m_canContinue, false); }
    bool SelectionConfirm() { return std::exchange(m_selectionConfirm, false); }

    const Shared<InventoryItem>& CurrentlyOpening() const { return m_currentlyOpening; }
    int CurrentIndex() const { return m_currentIndex; }
    int QueueSize() const { return m_queueSize; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Appends a box unless it is queued already, and counts it.
    static bool Enqueue(const Shared<InventoryItem>& item);
    void ShowAndRun();
    void StartRun();
    void OnInventoryAdd(const Shared<InventoryItem>& item);
    void OnInventoryRemove(const Shared<InventoryItem>& item);
    void OnJoiningInstance();
    void OnLootBoxOpenResult(const Protocol::LootBoxOpenResult& result);

    bool TryOpenNext();
    void StopMainSequence();
    void Init();
    void RefreshCounter();
    Routine MainSequence();
    // `received`: whether the inventory holds the item already, which it does not before a selection chest's choices
    // have been sent.
    Routine ShowItemSequence(Protocol::BundleItem bundleItem, bool received = true);
    void StartReveal(const Protocol::BundleItem& bundleItem, bool received = true);
    void CreateSelection(const Protocol::BundleSelectionStep& step, std::vector<int>& selections);
    void CardDetailsDisappear();
    void Finish();

    static inline std::vector<Shared<InventoryItem>> sm_openQueue;

    Shared<InventoryItem> m_currentlyOpening;
    Shared<Protocol::LootBoxOpenResult> m_openResult;
    Ptr<const LootBoxItemRow> m_lootboxItemData;
    RoutineHandle m_showSequence;
    RoutineHandle m_mainSequence;
    Ref<ItemLabelBase> m_itemLabel;
    bool m_canContinue = false;
    bool m_selectionConfirm = false;
    // Hidden under another screen rather than closed.
    bool m_covered = false;
    Action m_after;
    int m_currentIndex = 0;
    int m_queueSize = 0;
    Tween m_fade;
    // The step whose choice the player is making, while it lasts.
    std::vector<int>* m_selections = nullptr;
};
