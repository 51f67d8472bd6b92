/*
 * Opens queued loot boxes one after another and shows what each gave. TryOpenAll, Open and
 * inventory additions put boxes into sm_openQueue, which is static and so can be filled before a
 * view exists. StartRun asks the inventory to open the box at the front; the answer reaches
 * OnLootBoxOpenResult, which starts MainSequence to reveal the items, collect any choices and show
 * the summary. Finish then takes the next box, or ends the run. The inventory's events and the
 * routine meet in m_currentlyOpening and m_openResult.
 */
#include "game/ui/menu/shop/lootbox_open_view.h"

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/data/bundles.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/audio/audio_utils.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/collection/card_details.h"
#include "game/ui/menu/items/item_labels.h"
#include "game/ui/menu/shop/reward_summary.h"
#include "platform/text/format.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/view_manager.h"

namespace {

constexpr float BackgroundVolume = 0.2f;
constexpr ItemLabelOptions RevealLabel{.interactable = false, .showName = false, .showSubtitle = false};

bool IsLootBox(const InventoryItem& item) {
    return InventoryContextRow::LootBox && item.Context == InventoryContextRow::LootBox->ID;
}

// A child that the manager no longer has in its stack, such as one on its way out, does not count
// as shown.
LootboxOpenView* ShownView() {
    Zarn::ViewManager* views = Zarn::ViewManager::GetByName("Views");
    if (!views) {
        return nullptr;
    }
    for (Object* child : views->Views().Children()) {
        if (auto* view = child->Find<LootboxOpenView>(); view && views->Has(*view)) {
            return view;
        }
    }
    return nullptr;
}

} // namespace

// With no boxes, `after` runs at once and the result is false. Otherwise it is kept for the end of
// the run, where it is called in place of Close.
bool LootboxOpenView::TryOpenAll(Action after) {
    std::vector<Shared<InventoryItem>> items;
    for (const Shared<InventoryItem>& item : Inventory::Instance->Items()) {
        if (IsLootBox(*item)) {
            items.push_back(item);
        }
    }
    if (items.empty()) {
        if (after) {
            after();
        }
        return false;
    }
    auto& view = Create<LootboxOpenView>();
    // Queued before the view is shown, as OnEnable starts the run from the queue.
    view.Prepare(items, std::move(after));
    view.ShowAndRun();
    return true;
}

void LootboxOpenView::Open(const Shared<InventoryItem>& item) {
    if (!item) {
        return;
    }
    LootboxOpenView* shown = ShownView();
    if (!Enqueue(item)) {
        return;
    }
    if (shown) {
        shown->m_queueSize += item->Count;
        shown->RefreshCounter();
    } else {
        Create<LootboxOpenView>().ShowAndRun();
    }
}

// A view that is still on its way out is shown again without being enabled anew, so it starts its run itself.
void LootboxOpenView::ShowAndRun() {
    // Read before Show, which may enable the view: OnEnable has then started the run, and this
    // must not start it again.
    const bool live = IsActiveAndEnabled();
    Show();
    if (live) {
        StopMainSequence();
        m_showSequence.Stop();
        StartRun();
    }
}

bool LootboxOpenView::Enqueue(const Shared<InventoryItem>& item) {
    if (std::ranges::any_of(sm_openQueue, [&](const auto& queued) { return queued->ItemID == item->ItemID; })) {
        return false;
    }
    sm_openQueue.push_back(item);
    return true;
}

void LootboxOpenView::Prepare(const std::vector<Shared<InventoryItem>>& items, Action after) {
    m_after = std::move(after);
    for (const Shared<InventoryItem>& item : items) {
        // A view that is not live needs no count here, as StartRun adds up the whole queue.
        if (item && Enqueue(item) && IsActiveAndEnabled()) {
            m_queueSize += item->Count;
        }
    }
    if (IsActiveAndEnabled()) {
        RefreshCounter();
    }
}

// A restart destroys the scene, and the next one must not open a box of the state that is gone. (A view is created
// only at its first showing, with its first box already queued.)
void LootboxOpenView::OnDestroy() {
    sm_openQueue.clear();
    View::OnDestroy();
}

void LootboxOpenView::OnEnable() {
    Observe(Inventory::OnAdd, &LootboxOpenView::OnInventoryAdd);
    Observe(Inventory::OnRemove, &LootboxOpenView::OnInventoryRemove);
    Observe(InstanceSystem::OnJoiningInstance, &LootboxOpenView::OnJoiningInstance);
    Observe(Inventory::OnLootBoxOpenResult, &LootboxOpenView::OnLootBoxOpenResult);
    if (std::exchange(m_covered, false)) {
        // Boxes that were opened while another screen covered this one have left the inventory meanwhile.
        std::erase_if(sm_openQueue, [](const Shared<InventoryItem>& item) {
            return Inventory::Instance->GetByID(item->ItemID) != item;
        });
        if (sm_openQueue.empty()) {
            Finish();
            return;
        }
    }
    StartRun();
}

void LootboxOpenView::StartRun() {
    m_currentIndex = 0;
    m_queueSize = 0;
    for (const Shared<InventoryItem>& item : sm_openQueue) {
        // Counts boxes and not records: stacks of 1 and 3 make 4, and the counter starts at 1/4.
        m_queueSize += item->Count;
    }
    m_canContinue = false;
    m_selectionConfirm = false;
    if (m_bgAudio) {
        m_fade = AudioUtils::Fade(*m_bgAudio, 0, BackgroundVolume, 1);
    }
    if (!TryOpenNext()) {
        Log::Error("LootboxOpenView was opened without any lootboxes!");
    }
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnLootboxViewOpened, false);
}

void LootboxOpenView::OnDisable() {
    // A screen that covers this one leaves it in its stack: the boxes wait until it is uncovered.
    const Zarn::ViewManager* views = Owner().FindInParents<Zarn::ViewManager>();
    m_covered = views && views->Has(*this);
    if (!m_covered) {
        sm_openQueue.clear();
    }
    StopMainSequence();
    m_showSequence.Stop();
    // From here on a late answer matches no box and is dropped. A box still in the queue is asked
    // for again by the next run.
    m_currentlyOpening = nullptr;
    m_openResult = nullptr;
}

// The choices of a selection step are kept in the sequence, which takes them along when it stops: its choice is
// then no longer offered.
void LootboxOpenView::StopMainSequence() {
    m_mainSequence.Stop();
    m_selections = nullptr;
    if (m_selectionContent) {
        m_selectionContent->SetActive(false);
    }
}

void LootboxOpenView::OnInventoryAdd(const Shared<InventoryItem>& item) {
    if (IsLootBox(*item) && Enqueue(item)) {
        m_queueSize += item->Count;
        RefreshCounter();
    }
}

// A box leaves the queue only when the server takes it away, so a stack of several opens again and again.
void LootboxOpenView::OnInventoryRemove(const Shared<InventoryItem>& item) {
    // m_queueSize stays as it is, since it counts the whole run: the second of three boxes still
    // reads 2/3. m_currentlyOpening holds its own reference, so the sequence can go on.
    std::erase_if(sm_openQueue, [&](const Shared<InventoryItem>& queued) { return queued->ItemID == item->ItemID; });
}

// The answer that the sequence waits for may be lost with the connection, and the boxes come back as new records:
// the home screen opens what is left once the join is done.
void LootboxOpenView::OnJoiningInstance() {
    StopMainSequence();
    m_showSequence.Stop();
    Close();
}

void LootboxOpenView::OnLootBoxOpenResult(const Protocol::LootBoxOpenResult& result) {
    if (!m_currentlyOpening || result.ItemID != m_currentlyOpening->ItemID) {
        return;
    }
    m_openResult = MakeShared<Protocol::LootBoxOpenResult>(result);
    // A selection box answers twice. The first result has steps and no Bundle and starts the
    // sequence; the second has the Bundle and is just stored for the wait in MainSequence, as a
    // restart would lose the place.
    const bool selectionBox = m_lootboxItemData && !m_lootboxItemData->Selection.empty();
    // The final result of a selection box only lets the waiting sequence go on.
    if (!selectionBox || !result.Bundle) {
        StopMainSequence();
        m_mainSequence = StartRoutine(MainSequence());
    }
}

bool LootboxOpenView::TryOpenNext() {
    if (sm_openQueue.empty()) {
        return false;
    }
    // Set before the request, since answers are matched against it. The box stays at the front of
    // the queue.
    m_currentlyOpening = sm_openQueue.front();
    m_lootboxItemData = m_currentlyOpening->Data.As<LootBoxItemRow>();
    m_openResult = nullptr;
    Init();
    const auto& timer = m_currentlyOpening->Timer;
    // A chest whose timer still runs has to be hurried; one without a timer, or with one that has
    // passed, is opened.
    if (timer && *timer > ServerNow()) {
        Inventory::Instance->HurryLootBox(m_currentlyOpening);
    } else {
        Inventory::Instance->OpenLootBox(m_currentlyOpening);
    }
    return true;
}

void LootboxOpenView::Init() {
    m_cardDetails->Init();
    m_selectionContent->SetActive(false);
    m_rewardSummary->Owner().SetActive(false);
    ++m_currentIndex;
    RefreshCounter();
    m_lootboxAnimationParent->DestroyChildren();
    if (m_lootboxItemData && m_lootboxItemData->AnimationPrefab) {
        m_lootboxItemData->AnimationPrefab.Instantiate(*m_lootboxAnimationParent);
    }
    m_sequenceAnimation->Play(m_clipSequenceStart);
}

void LootboxOpenView::RefreshCounter() {
    m_lootboxCounterContent->SetActive(m_queueSize > 1);
    m_textLootboxCounter->SetText(Formatting::Format("{0}/{1}", m_currentIndex, m_queueSize));
}

Routine LootboxOpenView::MainSequence() {
    co_await WaitSeconds(1.1f);
    // A copy: the final result of a selection box replaces it.
    const Shared<Protocol::LootBoxOpenResult> first = m_openResult;
    if (!first->SelectionSteps.empty()) {
        // One entry for each step, empty where there was nothing to choose, so the Selections sent
        // back line up with the steps.
        std::vector<std::vector<int>> chosen;
        for (const Protocol::BundleSelectionStep& step : first->SelectionSteps) {
            chosen.emplace_back();
            if (step.SelectCount) {
                CardDetailsDisappear();
                CreateSelection(step, chosen.back());
                co_await WaitUntil([this] { return SelectionConfirm(); });
                // It points into `chosen`, whose entries the next step's emplace_back may move in
                // memory, so it must be dropped before then.
                m_selections = nullptr;
                co_await WaitUntil([this] { return CanContinue(); });
                continue;
            }
            // A step without a SelectCount offers no choice: its items are revealed one by one.
            for (const Protocol::BundleContent& option : step.Options) {
                for (const Shared<Protocol::BundleItem>& item : Bundles::GetItemEnumerator(option)) {
                    StartReveal(*item, false);
                    co_await WaitUntil([this] { return CanContinue(); });
                }
            }
        }
        Protocol::OpenLootBox request{.ItemID = first->ItemID};
        for (std::vector<int>& indices : chosen) {
            request.Selections.push_back({.SelectionIndices = std::move(indices)});
        }
        // Cleared before the request goes out, so the wait below ends only on a new answer.
        m_openResult = nullptr;
        Tell(request);
        co_await WaitUntil([this] { return m_openResult && m_openResult->Bundle; });
    } else if (first->Bundle) {
        for (const Shared<Protocol::BundleItem>& item : Bundles::GetItemEnumerator(*first->Bundle)) {
            StartReveal(*item);
            co_await WaitUntil([this] { return CanContinue(); });
        }
    }

    // The summary.
    if (m_itemLabel) {
        m_itemLabel->Owner().Destroy();
        m_itemLabel = nullptr;
    }
    m_lootboxCounterContent->SetActive(false);
    CardDetailsDisappear();
    m_sequenceAnimation->Play(m_clipSequenceEnd);
    const Shared<Protocol::LootBoxOpenResult> result = m_openResult;
    m_rewardSummary->Prepare(result->Bundle ? *result->Bundle : Protocol::BundleContent());
    m_rewardSummary->Owner().SetActive(true);
    m_inputReceiver->SetActive(true);
    if (m_bgAudio) {
        m_fade = AudioUtils::Fade(*m_bgAudio, BackgroundVolume, 0, 2);
    }
    // Two waits: the first ends with a tap or when the summary has finished by itself, the second
    // needs a tap to move on.
    co_await WaitUntil([this] { return CanContinue() || !m_rewardSummary->SequenceInProgress(); });
    m_rewardSummary->Skip();
    co_await WaitUntil([this] { return CanContinue(); });
    // Before Finish, as the next box's Init hides the summary.
    m_rewardSummary->EmitRewards();
    Finish();
}

void LootboxOpenView::Finish() {
    if (TryOpenNext()) {
        return;
    }
    // Taken out before the call, so it runs once even if it leads back here.
    if (const Action after = std::exchange(m_after, nullptr)) {
        after();
    } else {
        Close();
    }
}

void LootboxOpenView::StartReveal(const Protocol::BundleItem& bundleItem, bool received) {
    // An earlier reveal may still be waiting to show its details, and both use the same label
    // parent.
    m_showSequence.Stop();
    m_showSequence = StartRoutine(ShowItemSequence(bundleItem, received));
}

// The item is taken by value: the routine is suspended across frames, while the caller's reference
// may not last.
Routine LootboxOpenView::ShowItemSequence(Protocol::BundleItem bundleItem, bool received) {
    m_inputReceiver->SetActive(true);
    CardDetailsDisappear();
    const Ptr<const ItemRow> data = GameData::Items.Find(bundleItem.TypeID);
    // An unknown type shows no card, but the main sequence still waits for the player to continue.
    if (!data) {
        co_return;
    }
    m_itemLabelAnimation->Play();
    m_itemLabelParent->DestroyChildren();
    if (ItemLabelBase* label = ItemLabelBase::Create(data, bundleItem.Count, *m_itemLabelParent, RevealLabel)) {
        m_itemLabel = *label;
        if (const auto* card = dynamic_cast<ItemLabelCard*>(label); card && card->Visuals) {
            card->Visuals->Appear(CardVisuals::AppearStyle::Fancy);
        }
    }
    m_chestNudgeAnimation->Play();
    if (m_cardAppearSFX) {
        m_cardAppearSFX->Play();
    }
    // Half a second, or less when the player taps, which that tap then ends.
    for (float timer = 0; timer <= 1;) {
        co_await NextFrame();
        if (CanContinue()) {
            break;
        }
        // Doubled, so the limit of 1 comes after half a second: frames of 0.02 seconds add 0.04,
        // about 25 of them.
        timer += Time::Delta() * 2;
    }
    m_cardDetails->Appear();
    m_cardDetails->Prepare(CardSystem::Item(data), data, bundleItem.Count, received);
}

void LootboxOpenView::CardDetailsDisappear() {
    if (m_itemLabel) {
        m_itemLabel->Owner().Destroy();
        m_itemLabel = nullptr;
    }
    m_cardDetails->Disappear();
}

// `selections` is kept by pointer for the click, so it has to live until the pick is made or
// StopMainSequence drops it.
void LootboxOpenView::CreateSelection(const Protocol::BundleSelectionStep& step, std::vector<int>& selections) {
    m_textSelectionTitle->SetArguments(step.SelectCount.value_or(1));
    m_selectionContent->SetActive(true);
    // Off while the cards are to be clicked; the reveal after the pick turns it on again.
    m_inputReceiver->SetActive(false);
    if (m_cardSelectionSFX) {
        m_cardSelectionSFX->Play();
    }
    m_selectionParent->DestroyChildren();
    for (int index = 0; index < std::ssize(step.Options); ++index) {
        const auto items = Bundles::GetItemEnumerator(step.Options[index]);
        if (items.empty()) {
            // The index still goes up, so the picks keep the step's numbering: with option 1
            // empty, the cards stand for 0 and 2.
            continue;
        }
        // A copy for the click handler, which outlives this call. The card stands for the option's
        // first item.
        const Protocol::BundleItem item = *items.front();
        Card& card = Card::Create(*m_selectionParent);
        card.Prepare(GameData::Items.Find(item.TypeID), std::nullopt, item.Count);
        if (card.Visuals) {
            card.Visuals->Appear(CardVisuals::AppearStyle::Fancy);
        }
        // One pick a step: the first click hides the choice, and later ones find no step waiting.
        card.SetOnClick([view = Ref(this), index, item] {
            if (!view || !view->m_selections || !view->m_selectionContent->IsActive()) {
                return;
            }
            view->m_selectionContent->SetActive(false);
            view->StartReveal(item, false);
            view->m_selections->push_back(index);
            view->m_selectionConfirm = true;
        });
    }
    m_selectionParent->SetActive(true);
    m_selections = &selections;
}
