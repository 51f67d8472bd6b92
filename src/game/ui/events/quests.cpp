/*
 * Shows quests and claims their rewards, in lists, on a road, in the daily view and in a popup. A
 * QuestsList takes an event, picks that event's quests from the shared Quests state and keeps one
 * label per quest object as quests are added, updated and removed. A label draws the fixed parts
 * in Prepare and the changing parts in Refresh, which runs again on each update of its quest. A
 * claim goes from the label or the popup to the quest itself, and the new state comes back as an
 * update.
 */
#include "game/ui/events/quests.h"

#include "engine/animation/animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/bundles.h"
#include "game/data/game_data.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/instance_system.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/quests.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/menu/home/currency_label.h"
#include "game/ui/menu/items/bundle_label.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/menu/items/item_particles.h"
#include "zarn/data/text_localizer.h"

namespace {

constexpr const char* DailyQuestsUI = "EVENT_UI_DAILY_QUESTS";
constexpr const char* DailyRoadUI = "EVENT_UI_DAILY_QUESTS_ROAD";

// Requirement and progress both look at the first objective alone. A quest without data or
// objectives gives null.
Ptr<const QuestObjectiveRow> FirstObjective(const Quest& quest) {
    return quest.Data && !quest.Data->Objectives.empty() ? quest.Data->Objectives.front() : nullptr;
}

bool HasUI(const Event& e, std::string_view idText) {
    return e.Data && e.Data->EventUI && e.Data->EventUI->IDText == idText;
}

Shared<Event> FirstEventWith(std::string_view idText) {
    return Events::Instance->State().FindFirst([idText](const Event& e) { return HasUI(e, idText); });
}

int IndexOf(const Quest& quest) {
    // A quest without an index in its data sorts as 0.
    return quest.Data && quest.Data->UI ? quest.Data->UI->Index : 0;
}

// Puts the labels under their parent in the given order. The position moves on only when a label
// is found, so quests without one leave no gap: if the second of three has none, the others get 0
// and 1.
void Place(std::vector<Shared<Quest>> order, const tsl::ordered_map<Shared<Quest>, Ref<QuestLabel>>& labels) {
    int position = 0;
    for (const Shared<Quest>& quest : order) {
        if (const auto found = labels.find(quest); found != labels.end() && found->second) {
            found->second->Owner().SetSiblingIndex(position++);
        }
    }
}

} // namespace

// One quest.

int QuestLabel::Requirement(const Quest& quest) {
    const auto objective = FirstObjective(quest);
    return objective ? objective->Count : 0;
}

int QuestLabel::ProgressOf(const Quest& quest) {
    // Progress may be empty, which counts as 0.
    return quest.Progress.empty() ? 0 : quest.Progress.front();
}

void QuestLabel::Prepare(Shared<Quest> quest) {
    m_quest = std::move(quest);
    // A label can be given another quest, so the mark from an earlier claim must not block this
    // one.
    m_claimed = false;
    if (m_notificationBadge) {
        const auto path = m_quest->NotificationPath();
        // An empty list replaces the path of the quest shown before.
        m_notificationBadge->SetPath(path ? std::vector{*path} : std::vector<std::string>{});
    }
    const auto ui = m_quest->Data ? m_quest->Data->UI : nullptr;
    if (m_icon && ui && ui->Icon) {
        m_icon->SetSprite(ui->Icon);
    }
    if (m_textTitle) {
        // An empty name hides the title instead of leaving an empty line. The description below is
        // treated the same way.
        m_textTitle->Owner().SetActive(ui && !ui->Name.empty());
        if (ui) {
            m_textTitle->SetTextID(ui->Name);
        }
    }
    const auto objective = FirstObjective(*m_quest);
    if (m_textObjective && objective) {
        m_textObjective->SetTextAndArguments(objective->Description, objective->Count);
    }
    if (m_textDescription) {
        m_textDescription->Owner().SetActive(ui && !ui->Description.empty());
        if (ui) {
            m_textDescription->SetTextID(ui->Description);
        }
    }
    if (m_textRequirement) {
        m_textRequirement->SetText(std::to_string(Requirement(*m_quest)));
    }

    m_rewardParent->DestroyChildren();
    // The old labels were just destroyed, so the references to them go as well. The list stays
    // empty when a bundle label is used, and Claim tells the two cases apart by that.
    m_itemLabels.clear();
    const auto& reward = m_quest->Data ? m_quest->Data->Reward.Elements() : std::vector<BundleReward>{};
    // When the first reward is a bundle with its own look, one label stands for the whole reward.
    // Otherwise the contents get item labels of their own.
    if (!reward.empty() && reward.front().Bundle && reward.front().Bundle->UI) {
        m_bundleLabelPrefab.Instantiate(*m_rewardParent).Prepare(reward.front().Bundle);
    } else {
        for (const Ref<ItemLabelBase>& label :
             ItemLabelBase::CreateAll(reward, *m_rewardParent, {.showName = false, .showSubtitle = false})) {
            m_itemLabels.push_back(label);
        }
    }
    // Prepare drew only what does not change with progress; state, progress and claim button are
    // drawn here.
    Refresh();
}

void QuestLabel::Refresh() {
    if (!m_quest) {
        return;
    }
    const int requirement = Requirement(*m_quest);
    const int progress = ProgressOf(*m_quest);
    if (m_textProgress) {
        // Both numbers belong to the first objective, as in 3/10 for a progress of 3 and a count
        // of 10.
        m_textProgress->SetText(fmt::format("{}/{}", progress, requirement));
    }
    if (m_progressSlider) {
        m_progressSlider->SetRangeWithoutNotify(0, static_cast<float>(requirement));
        m_progressSlider->SetValueWithoutNotify(static_cast<float>(progress));
    }
    // Completed means finished but not yet claimed. An active quest is neither claimable nor
    // claimed, so both groups of content are off for it.
    const bool claimable = m_quest->State == Protocol::QuestState::Completed;
    m_buttonClaim->SetInteractable(claimable);
    // The reward takes raycasts only while it can be claimed; otherwise they pass through it.
    m_rewardParent->GetOrAdd<CanvasGroup>().SetBlocksRaycasts(claimable);
    for (const Ref<Object>& content : m_contentClaimable) {
        content->SetActive(claimable);
    }
    const bool claimed = m_quest->State == Protocol::QuestState::Claimed;
    for (const Ref<Object>& content : m_contentClaimed) {
        content->SetActive(claimed);
    }
    if (m_textProgress) {
        m_textProgress->Owner().SetActive(!claimed);
    }
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(claimed ? 0.5f : 1);
    }
}

void QuestLabel::OnEnable() {
    Observe(Quests::OnUpdate, [this](const Shared<Quest>& quest) {
        if (quest == m_quest) {
            Refresh();
        }
    });
    // Observe reports only later updates, so the present state is drawn at once. Before Prepare
    // there is no quest to draw.
    if (m_quest) {
        Refresh();
    }
}

// One tap claims: a second one, before the server has answered, does nothing.
void QuestLabel::Claim() {
    // The state stays Completed until the server's update arrives, so m_claimed is what stops a
    // second tap in between.
    if (m_claimed || !m_quest || m_quest->State != Protocol::QuestState::Completed) {
        return;
    }
    // No item labels means that the reward is shown as one bundle, or not at all. The particles
    // then come from the evaluated contents, one emission per item type.
    if (m_itemLabels.empty()) {
        if (m_quest->Data) {
            for (const auto& [typeID, count] : Bundles::Evaluate(m_quest->Data->Reward.Elements())) {
                // A type without an item row is skipped, as there is nothing to draw for it.
                if (const Ptr<const ItemRow> item = GameData::Items.Find(typeID)) {
                    m_particleEmitter->Emit({{item, count}});
                }
            }
        }
    } else {
        for (const Ref<ItemLabelBase>& label : m_itemLabels) {
            if (label) {
                label->EmitRewards();
            }
        }
    }
    m_quest->Claim();
    if (m_claimSFX) {
        m_claimSFX->Play();
    }
    m_claimed = true;
}

// Quest lists.

void QuestsList::Prepare(Shared<Event> e) {
    // The same event again changes nothing, so callers may prepare the list repeatedly without its
    // labels being built anew.
    if (e == m_event) {
        return;
    }
    m_event = std::move(e);
    OnInit();
}

void QuestsList::OnEnable() {
    StateLabelHandler::OnEnable();
    // Quests may have changed state since the labels were last ordered.
    OnLabelsChanged();
}

void QuestsList::AddUpdateListeners() {
    Observe(Quests::OnAdd, &QuestsList::OnAddQuest);
    Observe(Quests::OnUpdate, [this](const Shared<Quest>& quest) { OnUpdate(quest); });
    Observe(Quests::OnRemove, [this](const Shared<Quest>& quest) { OnRemove(quest); });
}

// A quest sent again is a new object under the same ID: its old label goes first.
void QuestsList::OnAddQuest(const Shared<Quest>& quest) {
    // The stale keys are gathered first and removed afterwards, so that m_labels does not change
    // while it is being walked.
    std::vector<Shared<Quest>> stale;
    for (const auto& [key, label] : m_labels) {
        if (key != quest && key->QuestID == quest->QuestID) {
            stale.push_back(key);
        }
    }
    for (const Shared<Quest>& key : stale) {
        OnRemove(key);
    }
    OnAdd(quest);
}

bool QuestsList::AddFilter(const Shared<Quest>& quest) const {
    // Without UI data a quest gets no label, and before Prepare has set an event no quest passes.
    return quest->Data && quest->Data->UI && m_event && quest->EventID == m_event->EventID;
}

std::vector<Shared<Quest>> QuestsList::GetStates() const {
    return {Quests::Instance->State().begin(), Quests::Instance->State().end()};
}

bool QuestsList::StateContainsKey(const Shared<Quest>& key) const {
    // Compares the object and not just the ID: a key whose quest was replaced under the same ID no
    // longer counts as contained.
    return Quests::Instance->Get(key->QuestID) == key;
}

void QuestsList::PrepareLabel(QuestLabel& label, const Shared<Quest>& quest) {
    label.Prepare(quest);
}

// Completed quests come first, then active ones, then the rest, and the index decides within each
// group. A completed quest with index 5 gives (0, 5) and goes before an active one with index 1,
// which gives (1, 1). Equal pairs keep the order they came in.
void QuestsList::SortByState(std::vector<Shared<Quest>>& quests) {
    const auto rank = [](const Quest& quest) {
        switch (quest.State) {
        case Protocol::QuestState::Completed: return 0;
        case Protocol::QuestState::Active: return 1;
        default: return 2;
        }
    };
    std::ranges::stable_sort(quests, {},
                             [&](const Shared<Quest>& quest) { return std::pair(rank(*quest), IndexOf(*quest)); });
}

void QuestsList::OnLabelsChanged() {
    // With no order asked for, the labels stay where they were placed.
    if (m_order == Order::None) {
        return;
    }
    std::vector<Shared<Quest>> order;
    for (const auto& [key, label] : m_labels) {
        order.push_back(key);
    }
    if (m_order == Order::State) {
        SortByState(order);
    } else {
        // The other order runs by requirement, from the lowest to the highest.
        std::ranges::stable_sort(order, {}, [](const Shared<Quest>& quest) { return QuestLabel::Requirement(*quest); });
    }
    Place(std::move(order), m_labels);
}

// The road.

float QuestsRoadList::AnchorOf(int requirement, int maxRequirement) {
    // The place on the road as a fraction of its length: 50 of 200 gives 0.25. A length of 0 gives
    // 0, which avoids a division by zero.
    return maxRequirement > 0 ? static_cast<float>(requirement) / static_cast<float>(maxRequirement) : 0;
}

// The road is as long as the greatest requirement among the event's quest rows: 20, 60 and 100
// give 100. It reads the data and not the state, so quests that the player does not have count
// too. Without data the result is 0.
int QuestsRoadList::LengthOf(const Event& e) {
    int longest = 0;
    if (e.Data) {
        for (const Ptr<const QuestRow> quest : e.Data->Quests) {
            if (!quest->Objectives.empty()) {
                longest = std::max(longest, quest->Objectives.front()->Count);
            }
        }
    }
    return longest;
}

Shared<Quest> QuestsRoadList::Furthest(int64_t eventID) {
    Shared<Quest> furthest;
    for (const Shared<Quest>& quest : Quests::Instance->State()) {
        if (quest->EventID == eventID &&
            (!furthest || QuestLabel::Requirement(*quest) >= QuestLabel::Requirement(*furthest))) {
            furthest = quest;
        }
    }
    return furthest;
}

void QuestsRoadList::PrepareLabel(QuestLabel& label, const Shared<Quest>& quest) {
    label.Prepare(quest);
    RectTransform& rect = label.Owner().GetRect();
    const float x = AnchorOf(QuestLabel::Requirement(*quest), MaxRequirement);
    // Only the horizontal anchors move, both to the same x, so the label keeps its own width at
    // that point. The vertical anchors stay as laid out.
    rect.SetAnchors({x, rect.AnchorMin().y}, {x, rect.AnchorMax().y});
}

void QuestsRoadList::RefreshQuests(const Shared<Event>& e) {
    m_slider->SetRangeWithoutNotify(0, static_cast<float>(MaxRequirement));
    // The points shown are the progress of the quest with the greatest requirement. Without any
    // quest of this event, the value and the text keep what they had.
    if (const Shared<Quest> furthest = Furthest(e->EventID)) {
        const int points = QuestLabel::ProgressOf(*furthest);
        m_slider->SetValueWithoutNotify(static_cast<float>(points));
        m_textPoints->SetText(std::to_string(points));
    }
}

// The daily quests.

void DailyQuestsView::OnEnable() {
    // The two events are looked up again after a join and when one is added, because either may be
    // absent when the view is enabled. A fill that does not find its event does nothing.
    Observe(InstanceSystem::OnInstanceJoined, [this] {
        FillQuests();
        FillRoad();
    });
    Observe(Events::OnAdd, &DailyQuestsView::OnEventAdded);
    FillQuests();
    FillRoad();
}

void DailyQuestsView::OnEventAdded(const Shared<Event>& e) {
    if (HasUI(*e, DailyQuestsUI)) {
        FillQuests();
    } else if (HasUI(*e, DailyRoadUI)) {
        FillRoad();
    }
}

void DailyQuestsView::FillQuests() {
    if (const Shared<Event> e = FirstEventWith(DailyQuestsUI)) {
        m_eventTitleLabel->Prepare(e);
        // The list ignores an event that it already shows, so filling again is harmless to its
        // labels.
        m_questsList->Prepare(e);
    }
}

void DailyQuestsView::FillRoad() {
    if (const Shared<Event> e = FirstEventWith(DailyRoadUI)) {
        m_questsListRoad->Prepare(e);
        // The points belong to the road's event, so its ID goes along with the currency.
        m_currencyLabel->Prepare(CurrencyItemRow::DailyQuestPoint, e->EventID);
        m_currencySlider->Prepare(CurrencyItemRow::DailyQuestPoint, 100, e->EventID);
        e->SetSeen();
    }
}

void ButtonDailyQuests::OnClick() {
    Zarn::View::Open<DailyQuestsView>();
}

// The completed-quest popup.

Shared<Quest> QuestCompletedView::Pending() {
    if (!Quests::Instance) {
        return nullptr;
    }
    return Quests::Instance->State().FindFirst([](const Quest& quest) {
        const auto ui = quest.Data ? quest.Data->UI : nullptr;
        return !quest.Seen() && quest.State == Protocol::QuestState::Completed && ui &&
               ui->ShowClaimView.value_or(false);
    });
}

void QuestCompletedView::Prepare(Shared<Quest> quest) {
    m_quest = std::move(quest);
    const auto ui = m_quest->Data ? m_quest->Data->UI : nullptr;
    m_textTitle->SetTextID(ui ? ui->CompletionTitle : std::string());
    m_textDescription->SetTextID(ui ? ui->CompletionDescription : std::string());
    m_rewardParent->DestroyChildren();
    // Cleared before the early return below, so that a quest without data does not keep labels of
    // the one before.
    m_labels.clear();
    if (!m_quest->Data) {
        return;
    }
    for (const BundleReward& line : m_quest->Data->Reward) {
        // Each line is evaluated with its own count and multiplier, and the labels of all lines
        // are collected so that Claim can let them emit their rewards.
        const Protocol::BundleContent tree = Bundles::Evaluate(line.Bundle, line.Count, line.Multiplier);
        for (const Ref<ItemLabelBase>& label : ItemLabelBase::CreateAll(tree, *m_rewardParent, {.showName = false})) {
            m_labels.push_back(label);
        }
    }
}

void QuestCompletedView::Claim() {
    // The quest may have left the Completed state while the popup was open. Then nothing is
    // claimed or emitted, but the popup still closes.
    if (m_quest && m_quest->State == Protocol::QuestState::Completed) {
        m_quest->Claim();
        for (const Ref<ItemLabelBase>& label : m_labels) {
            if (label) {
                label->EmitRewards();
            }
        }
    }
    Close();
}

// A level's rewards.

void DailyRewardLabel::Prepare(const Shared<Campaign>& campaign, const LevelRow& level,
                               EventLabelPlayable::LabelState state) {
    for (Object* child : m_rewardParent->Children()) {
        // Only item labels are removed, so other objects under the parent survive a second
        // Prepare.
        if (child->Find<ItemLabelBase>()) {
            child->Destroy();
        }
    }
    constexpr ItemLabelOptions Options{.showName = false, .showCount = false, .showSubtitle = false};
    for (const BundleReward& line : level.Reward) {
        ItemLabelBase::CreateAll(Bundles::Evaluate(line.Bundle, line.Count, line.Multiplier), *m_rewardParent, Options);
    }
    // The campaign's own arena decides the arena rewards; without a campaign or an arena in it,
    // the account's current one is used.
    const Ptr<const ArenaRow> arena = campaign && campaign->Arena ? campaign->Arena : Account::Instance->CurrentArena();
    for (const ArenaBundleReward& line : level.ArenaReward) {
        // Each line lists bundles by arena, and the first that matches is shown. A line without
        // this arena adds nothing.
        const auto row = std::ranges::find(line.Bundle, arena, &ArenaBundleRow::Arena);
        if (row != line.Bundle.end()) {
            ItemLabelBase::CreateAll(Bundles::Evaluate((*row)->Bundle, line.Count, line.Multiplier), *m_rewardParent,
                                     Options);
        }
    }
    using State = EventLabelPlayable::LabelState;
    // At most one of the three contents is on, since each asks for a different state.
    m_contentCompleted->SetActive(state == State::Completed);
    m_contentCurrent->SetActive(state == State::Current);
    m_contentIncomplete->SetActive(state == State::Incomplete);
    m_canvasGroup->SetAlpha(state == State::Completed ? 0.5f : 1);
    m_currentGlow->SetActive(state == State::Current);
    // The reset clip plays for any other state, so that a label used before for the current level
    // does not keep that animation.
    m_animation->Play(state == State::Current ? m_clipCurrent : m_clipReset);
}
