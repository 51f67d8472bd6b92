#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "game/ui/common/labels/state_label_handler.h"
#include "protocol/events.h"

class CampaignLabel;
class EventLeaderboardPlayerList;
class LayoutElement;
class NotificationBadge;
class QuestsList;
class QuestsRoadList;
class ShowInfoView;
class Text;
struct Campaign;
struct Event;
struct Minigame;

namespace Zarn {
class CountdownTimer;
class TextLocalizer;
} // namespace Zarn

// An event's title, its info button, and what is shown and counted down in each of its states.
class EventTitleLabel : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<ShowInfoView> m_infoButton;             // Optional.
    Ref<NotificationBadge> m_notificationBadge; // Optional.
    Ref<Object> m_announcedContent;
    Ref<Zarn::CountdownTimer> m_announcedTimer;
    Ref<Object> m_activeContent;
    Ref<Zarn::CountdownTimer> m_activeTimer;
    Ref<Object> m_endedContent;
    Ref<Zarn::CountdownTimer> m_endedTimer;

    void Prepare(Shared<Event> e);
    void Refresh();

protected:
    void OnEnable() override;

private:
    void OnEventUpdate(const Shared<Event>& e);

    Shared<Event> m_event;
};

// One entry of the event list. The event's UI row names its template, and so the variant.
class EventLabel : public Component {
public:
    struct StateVisuals {
        Protocol::EventState State{};
        float Height = 0;
        std::vector<Ref<Object>> Content;
    };

    Ref<EventTitleLabel> m_titleLabel;
    Ref<NotificationBadge> m_notificationBadgeNew; // Optional.
    Ref<NotificationBadge> m_notificationBadge;    // Optional.
    Ref<LayoutElement> m_layoutElement;            // Optional.
    std::vector<StateVisuals> m_states;
    Ref<Object> m_contentLocked; // Optional.
    Ref<Zarn::TextLocalizer> m_textLocked;

    const Shared<Event>& GetEvent() const { return m_event; }

    virtual void Prepare(Shared<Event> e);
    virtual void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override {}
    void MarkSeen() const;

    Shared<Event> m_event;

private:
    void OnEventUpdate(const Shared<Event>& e);
};

class EventLabelPlayable : public EventLabel {
public:
    // Completed 0, Current 1, Incomplete 2.
    enum class LabelState { Completed, Current, Incomplete };

    Ref<CampaignLabel> m_campaignLabel;

    void Refresh() override;
    virtual void Campaigns_OnAdd(const Shared<Campaign>& campaign);
    virtual void Campaigns_OnUpdate(const Shared<Campaign>& campaign);

protected:
    void OnEnable() override;
    void OnDisable() override;
    Shared<Campaign> FirstCampaign() const;

    Shared<Campaign> m_campaign;
};

// Holds its child events in a list of its own.
class EventParentLabel : public EventLabel {
public:
    Ref<class EventChildLabels> m_stateHandler;

    void Prepare(Shared<Event> e) override;
};

class EventLabelButtonLeaderboards : public EventLabel {
public:
    void OnClick();
};

class EventLabelButtonPlayable : public EventLabel {
public:
    Ref<Text> m_textProgress;

    void Prepare(Shared<Event> e) override;
    void Refresh() override;
    void OnClick();

protected:
    void OnEnable() override;

private:
    Shared<Campaign> m_campaign;
};

class EventLabelButtonQuests : public EventLabel {
public:
    void OnClick();
};

// Opens the event's own shop.
class EventLabelButtonShop : public EventLabel {
public:
    void OnClick();
};

// A competition on a campaign: the campaign card, the road of the event's points and the top three.
class EventLabelCompetitionCampaign : public EventLabelPlayable {
public:
    Ref<QuestsRoadList> m_questsList;
    Ref<EventLeaderboardPlayerList> m_leaderboardList; // Optional.

    void Prepare(Shared<Event> e) override;
    void OpenLeaderboard();

protected:
    void OnEnable() override;
    void RefreshRoad();
};

// Likewise, played with the event's own card levels, which it shows.
class EventLabelCompetitionSkillCampaign : public EventLabelCompetitionCampaign {
public:
    Ref<Object> m_deckParent;

    void Refresh() override;
};

// A competition without a campaign of its own: points come from the endless mode.
class EventLabelCompetitionEternal : public EventLabel {
public:
    Ref<QuestsRoadList> m_questsList;
    Ref<EventLeaderboardPlayerList> m_leaderboardList; // Optional.

    void Prepare(Shared<Event> e) override;
    void OpenLeaderboard();
    void GoToEternal();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshRoad();
};

class EventLabelDailyLevels : public EventLabelPlayable {
public:
    Ref<Zarn::TextLocalizer> m_textTier;
    Ref<Object> m_textNextTier;
    Ref<CampaignLabel> m_campaignBossLabel;

    void Refresh() override;
    void Campaigns_OnAdd(const Shared<Campaign>& campaign) override;

    // The boss card comes after the fifth level.
    static bool ShowsBoss(int lastCompleted) { return lastCompleted > 4; }
};

// A minigame's main prizes; the entry opens the minigame.
class EventLabelMinigame : public EventLabel {
public:
    Ref<Object> m_mainPrizeParent;
    Ref<NotificationBadge> m_notification;

    void Refresh() override;
    void OnClick();

protected:
    void OnEnable() override;

private:
    void Minigames_OnAdd(const Shared<Minigame>& minigame);
    void Minigames_OnUpdate(const Shared<Minigame>& minigame);

    Shared<Minigame> m_minigame;
};

class EventLabelQuests : public EventLabel {
public:
    Ref<QuestsList> m_questsList;

    void Prepare(Shared<Event> e) override;

protected:
    void OnDisable() override;
};

class EventLabelQuestsLeaderboard : public EventLabel {
public:
    Ref<QuestsList> m_questsList;
    Ref<Zarn::TextLocalizer> m_textDescription;

    void Prepare(Shared<Event> e) override;
    void OpenLeaderboard();

protected:
    void OnDisable() override;
};

// Shared by the event list and the list of a parent's children.
class EventLabelListBase : public StateLabelHandler<Shared<Event>, Shared<Event>, EventLabel> {
protected:
    Shared<Event> Key(const Shared<Event>& e) const override { return e; }
    void AddUpdateListeners() override;
    bool UpdateFilter(const Shared<Event>&) const override { return false; }
    bool RemoveOnUpdateFilter(const Shared<Event>&) const override { return false; }
    std::vector<Shared<Event>> GetStates() const override;
    bool StateContainsKey(const Shared<Event>& key) const override;
    EventLabel& CreateLabel(const Shared<Event>& e) override;
    void PrepareLabel(EventLabel& label, const Shared<Event>& e) override;

    static bool HasEntry(const Event& e);

private:
    void OnAddEvent(const Shared<Event>& e);
};

// The player's events, active ones first.
class EventsList : public EventLabelListBase {
public:
    // Active first, then by start, then by the UI row's index, an absent index first. Stable.
    static void Sort(std::vector<Shared<Event>>& events);

protected:
    bool AddFilter(const Shared<Event>& e) const override;
    void OnLabelsChanged() override;
};

// The children of one event, by the UI row's index.
class EventChildLabels : public EventLabelListBase {
public:
    void Prepare(Shared<Event> e);

protected:
    bool AddFilter(const Shared<Event>& e) const override;
    void OnLabelsChanged() override;

private:
    Shared<Event> m_parentEvent;
};
