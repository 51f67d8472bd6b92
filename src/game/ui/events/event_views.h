/*
 * Declares the views about a single event and the ranking list that one of them holds. An event
 * enters through a static Open, reaches the virtual Prepare and stays in EventView::m_event, where
 * the derived views read it. The ranking list keeps the event's ID instead of the event, so it can
 * ask again by itself after being enabled or after a join.
 */
#pragma once

#include "engine/scene/template.h"
#include "game/ui/common/scrolling/scroll_recycler.h"
#include "protocol/leaderboards.h"
#include "zarn/ui/view.h"

class CampaignLabel;
class EventTitleLabel;
class LeaderboardPlayerEntryLabelBase;
class OffersList;
class QuestsList;
class ShowInfoView;
struct Event;

namespace Zarn {
class TextLocalizer;
}

// A view about one event: it marks the event seen, shows its title, and closes when the event is removed.
class EventView : public Zarn::View {
public:
    Ref<EventTitleLabel> m_titleLabel; // Optional.

    // An override calls this first, since it sets the m_event that the override then reads.
    virtual void Prepare(Shared<Event> e);
    // Runs on each update of the event shown. A view whose content depends on the event's changing
    // state overrides it.
    virtual void Refresh() {}

    const Shared<Event>& GetEvent() const { return m_event; }

protected:
    void OnEnable() override;

    Shared<Event> m_event;
};

class EventPlayableView : public EventView {
public:
    Ref<CampaignLabel> m_campaignLabel;

    static void Open(const Shared<Event>& e);
    void Prepare(Shared<Event> e) override;
};

class EventQuestsView : public EventView {
public:
    Ref<QuestsList> m_questsList;

    static void Open(const Shared<Event>& e);
    void Prepare(Shared<Event> e) override;
};

// The offers that the event brings, each with the same label.
class EventShopView : public EventView {
public:
    Ref<OffersList> m_offersList;

    static void Open(const Shared<Event>& e);
    void Prepare(Shared<Event> e) override;
};

// An event's ranking, fetched whole, shown in a recycled list.
class EventLeaderboardPlayerList : public Component, public IScrollItemSource {
public:
    // Keeps the first ranking received and never asks again.
    bool m_fetchOnce = false;
    Ref<ScrollRecycler> m_scrollRecycler;
    Ref<Object> m_loadingIndicator;
    Ref<Object> m_noEntriesContent;

    void Prepare(const Shared<Event>& e, bool includePlayer, std::optional<int> count);
    bool TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) override;
    // Returns true once the answer belongs to this list's event, and false to go on waiting.
    bool OnEventLeaderboardHandler(const Protocol::EventLeaderboard& leaderboard);

    bool IsFetching() const { return m_fetching; }
    // Empty before the first answer, and again while a new request is out.
    const std::optional<Protocol::EventLeaderboard>& Held() const { return m_leaderboard; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fetch();
    void OnJoined();

    // Taken from the event's data in Prepare. While it is null no row can be built, even if a
    // ranking is held.
    Template<LeaderboardPlayerEntryLabelBase> m_entryPrefab;
    std::optional<Protocol::EventLeaderboard> m_leaderboard;
    // Empty until Prepare, and Fetch sends nothing without it.
    std::optional<int64_t> m_eventID;
    // Set when a request goes out. The answer clears it, and so do Prepare, disabling and a join,
    // so that a lost request cannot block the next one.
    bool m_fetching = false;
    bool m_includePlayer = false;
    std::optional<int> m_count;
};

class EventLeaderboardView : public EventView {
public:
    Ref<EventLeaderboardPlayerList> m_leaderboardList;
    Ref<ShowInfoView> m_valueInfo;
    // Hidden when the ranking has no name for its value.
    Ref<Object> m_valueParent;
    Ref<Zarn::TextLocalizer> m_textValue;

    static void Open(const Shared<Event>& e);
    void Prepare(Shared<Event> e) override;
    void ShowRewards();
};
