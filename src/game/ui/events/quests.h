#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "game/ui/common/labels/state_label_handler.h"
#include "game/ui/events/event_labels.h"
#include "zarn/ui/view.h"

class Animation;
class BundleLabel;
class Button;
class CanvasGroup;
class CurrencyLabel;
class CurrencySlider;
class Image;
class ItemLabelBase;
class ItemParticleEmitter;
class NotificationBadge;
class SFXParams;
class Slider;
class Text;
struct Campaign;
struct Quest;

namespace Zarn {
class TextLocalizer;
}

// One quest: what to do, how far the player is, its rewards and the button that claims them.
class QuestLabel : public Component {
public:
    Ref<CanvasGroup> m_canvasGroup;             // Optional.
    Ref<Image> m_icon;                          // Optional.
    Ref<Zarn::TextLocalizer> m_textTitle;       // Optional.
    Ref<Zarn::TextLocalizer> m_textDescription; // Optional.
    Ref<Zarn::TextLocalizer> m_textObjective;   // Optional.
    Ref<Text> m_textRequirement;                // Optional.
    Ref<Text> m_textProgress;                   // Optional.
    Ref<Slider> m_progressSlider;               // Optional.
    Ref<Object> m_rewardParent;
    Template<BundleLabel> m_bundleLabelPrefab;
    Ref<Button> m_buttonClaim;
    std::vector<Ref<Object>> m_contentClaimable;
    std::vector<Ref<Object>> m_contentClaimed;
    Ref<ItemParticleEmitter> m_particleEmitter;
    Ref<NotificationBadge> m_notificationBadge; // Optional.
    Ptr<const SFXParams> m_claimSFX;

    // The first objective's count, and the progress toward it: 0 without any.
    static int Requirement(const Quest& quest);
    static int ProgressOf(const Quest& quest);

    const Shared<Quest>& GetQuest() const { return m_quest; }

    void Prepare(Shared<Quest> quest);
    void Refresh();
    void Claim();

protected:
    void OnEnable() override;

private:
    Shared<Quest> m_quest;
    bool m_claimed = false;
    std::vector<Ref<ItemLabelBase>> m_itemLabels;
};

// The quests of one event, one label each.
class QuestsList : public StateLabelHandler<Shared<Quest>, Shared<Quest>, QuestLabel> {
public:
    enum class Order { None, State, Requirement };

    Order m_order = Order::State;

    // Another event rebuilds the labels; the same one keeps them.
    void Prepare(Shared<Event> e);

    // Claimable first, then active, then claimed, each by the UI row's index. Stable.
    static void SortByState(std::vector<Shared<Quest>>& quests);

protected:
    void OnEnable() override;
    Shared<Quest> Key(const Shared<Quest>& quest) const override { return quest; }
    void AddUpdateListeners() override;
    bool AddFilter(const Shared<Quest>& quest) const override;
    bool UpdateFilter(const Shared<Quest>& quest) const override { return AddFilter(quest); }
    bool RemoveOnUpdateFilter(const Shared<Quest>&) const override { return false; }
    std::vector<Shared<Quest>> GetStates() const override;
    bool StateContainsKey(const Shared<Quest>& key) const override;
    void PrepareLabel(QuestLabel& label, const Shared<Quest>& quest) override;
    void OnLabelsChanged() override;

    Shared<Event> m_event;

private:
    void OnAddQuest(const Shared<Quest>& quest);
};

// Quests placed along a bar at their requirements, the bar filled to the points reached.
class QuestsRoadList : public QuestsList {
public:
    Ref<Slider> m_slider;
    Ref<Text> m_textPoints;
    // The largest requirement of the road, set by the owner before preparing.
    int MaxRequirement = 0;

    // Where a requirement sits on the bar: 0 when the road has no length.
    static float AnchorOf(int requirement, int maxRequirement);
    // The last of the event's quests with the largest requirement, whose progress fills the bar.
    static Shared<Quest> Furthest(int64_t eventID);
    // The largest requirement of the event's quests, where its road ends.
    static int LengthOf(const Event& e);

    void RefreshQuests(const Shared<Event>& e);

protected:
    void PrepareLabel(QuestLabel& label, const Shared<Quest>& quest) override;
};

// The day's quests beside the road of the points that they give.
class DailyQuestsView : public Zarn::View {
public:
    Ref<EventTitleLabel> m_eventTitleLabel;
    Ref<QuestsList> m_questsList;
    Ref<QuestsList> m_questsListRoad;
    Ref<CurrencyLabel> m_currencyLabel;
    Ref<CurrencySlider> m_currencySlider;

protected:
    void OnEnable() override;

private:
    void FillQuests();
    void FillRoad();
    void OnEventAdded(const Shared<Event>& e);
};

// A finished quest's rewards, claimed from here.
class QuestCompletedView : public Zarn::View {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textDescription;
    Ref<Object> m_rewardParent;

    // The first completed quest, not yet seen, that asks for this view.
    static Shared<Quest> Pending();

    void Prepare(Shared<Quest> quest);
    void Claim();

    const std::vector<Ref<ItemLabelBase>>& Labels() const { return m_labels; }

private:
    Shared<Quest> m_quest;
    std::vector<Ref<ItemLabelBase>> m_labels;
};

class ButtonDailyQuests : public Component {
public:
    void OnClick();
};

// The rewards of one campaign level, done, now or still ahead.
class DailyRewardLabel : public Component {
public:
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Object> m_contentCompleted;
    Ref<Object> m_contentCurrent;
    Ref<Object> m_contentIncomplete;
    Ref<Object> m_rewardParent;
    Ref<Object> m_currentGlow;
    Ref<Animation> m_animation;
    std::string m_clipCurrent;
    std::string m_clipReset;

    void Prepare(const Shared<Campaign>& campaign, const LevelRow& level, EventLabelPlayable::LabelState state);
};
