/*
 * Fills the views that show one event: its campaign, quests, shop offers or ranking. Open passes
 * the event to the view system, and the derived Prepare methods call EventView::Prepare first,
 * which stores it in m_event for the rest of the method to read. The ranking list runs by itself:
 * Prepare, enabling or a joined instance leads to Fetch, Fetch sends the request, and the handler
 * keeps the answer, from which TryPrepareScrollItem fills one row at a time.
 */
#include "game/ui/events/event_views.h"
#include "game/ui/common/ask.h"

#include "game/data/game_data.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/instance_system.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/offers.h"
#include "game/ui/battle/play/campaign_label.h"
#include "game/ui/common/popups/show_info_view.h"
#include "game/ui/events/event_labels.h"
#include "game/ui/events/leaderboards.h"
#include "game/ui/events/quests.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "zarn/data/text_localizer.h"

namespace {

template <class T>
void OpenFor(const Shared<Event>& e) {
    Zarn::View::Open<T>(e);
}

} // namespace

void EventView::Prepare(Shared<Event> e) {
    m_event = std::move(e);
    m_event->SetSeen();
    if (m_titleLabel) {
        m_titleLabel->Prepare(m_event);
    }
}

// Both observers hear about all events, so they compare with m_event and act on the one shown here
// alone.
void EventView::OnEnable() {
    Observe(Events::OnUpdate, [this](const Shared<Event>& e) {
        if (e == m_event) {
            Refresh();
        }
    });
    Observe(Events::OnRemove, [this](const Shared<Event>& e) {
        if (e == m_event) {
            Close();
        }
    });
}

void EventPlayableView::Open(const Shared<Event>& e) {
    OpenFor<EventPlayableView>(e);
}

void EventPlayableView::Prepare(Shared<Event> e) {
    // The argument is moved away by this call, so everything below must read m_event instead of e.
    EventView::Prepare(std::move(e));
    const int64_t id = m_event->EventID;
    // The link runs from campaign to event by EventID. When no campaign carries this ID, the label
    // is left unprepared.
    if (const auto campaign =
            Campaigns::Instance->State().FindFirst([id](const Campaign& c) { return c.EventID == id; })) {
        m_campaignLabel->Prepare(campaign);
    }
}

void EventQuestsView::Open(const Shared<Event>& e) {
    OpenFor<EventQuestsView>(e);
}

void EventQuestsView::Prepare(Shared<Event> e) {
    EventView::Prepare(std::move(e));
    m_questsList->Prepare(m_event);
}

void EventShopView::Open(const Shared<Event>& e) {
    OpenFor<EventShopView>(e);
}

void EventShopView::Prepare(Shared<Event> e) {
    EventView::Prepare(std::move(e));
    std::vector<Shared<Offer>> offers;
    for (const Shared<Offer>& offer : Offers::Instance->State()) {
        if (offer->EventID == m_event->EventID) {
            offers.push_back(offer);
        }
    }
    m_offersList->Prepare(offers);
    // Named after their rows, as in the shop, so that one can be told from another.
    for (Object* child : m_offersList->m_parent->Children()) {
        const OfferLabel* label = child->Find<OfferLabel>();
        // A child may have no OfferLabel, the label may hold no offer, or the offer's type may
        // have no row. In each case row is null and the child keeps its name.
        const auto row = label && label->GetOffer() ? GameData::Offers.Find(label->GetOffer()->TypeID) : nullptr;
        if (row) {
            child->SetName(row->IDText);
        }
    }
}

void EventLeaderboardView::Open(const Shared<Event>& e) {
    OpenFor<EventLeaderboardView>(e);
}

void EventLeaderboardView::Prepare(Shared<Event> e) {
    EventView::Prepare(std::move(e));
    m_leaderboardList->Prepare(m_event, true, std::nullopt);
    const auto leaderboard = m_event->Data ? m_event->Data->Leaderboard : nullptr;
    // True also implies that leaderboard is not null, which the block below relies on when it
    // reads the names.
    const bool value = leaderboard && !leaderboard->ValueName.empty();
    m_valueParent->SetActive(value);
    if (value) {
        m_textValue->SetTextID(leaderboard->ValueName);
        m_valueInfo->Prepare(leaderboard->ValueName, leaderboard->ValueDesc);
    }
}

void EventLeaderboardView::ShowRewards() {
    Zarn::View::Open<RankRewardsView>(m_event);
}

void EventLeaderboardPlayerList::OnCreate() {
    m_scrollRecycler->SetItemSource(this);
    InstanceSystem::OnInstanceJoined.Subscribe(this, &EventLeaderboardPlayerList::OnJoined);
}

void EventLeaderboardPlayerList::Prepare(const Shared<Event>& e, bool includePlayer, std::optional<int> count) {
    // A request from before is no longer waited for: its view was closed, or it was for another event.
    m_fetching = false;
    // A ranking of another event must not stay on show. For the same event it is kept, which lets
    // m_fetchOnce skip a new request.
    if (m_eventID != e->EventID) {
        m_leaderboard.reset();
    }
    m_eventID = e->EventID;
    m_includePlayer = includePlayer;
    m_count = count;
    const auto leaderboard = e->Data ? e->Data->Leaderboard : nullptr;
    m_entryPrefab = leaderboard ? leaderboard->EntryLabel : nullptr;
    // Comes last because the request is built from the fields set above. If the list is not active
    // yet, nothing is sent and OnEnable fetches later.
    Fetch();
}

void EventLeaderboardPlayerList::Fetch() {
    // Nothing is sent while the list is inactive, while a request is out, before Prepare has given
    // an event, or when the one ranking wanted is already held.
    if (!Owner().IsActiveInHierarchy() || m_fetching || !m_eventID || (m_fetchOnce && m_leaderboard)) {
        return;
    }
    m_noEntriesContent->SetActive(false);
    m_fetching = true;
    m_leaderboard.reset();
    // The ranking was dropped just above, so TryPrepareScrollItem supplies no rows until the
    // answer arrives.
    m_scrollRecycler->Rebuild(true);
    // Each list of a view waits for its own event's ranking.
    Ask(*this, Protocol::GetEventLeaderboard{.EventID = *m_eventID, .IncludePlayer = m_includePlayer, .Count = m_count})
        .ShowWhileOut(m_loadingIndicator)
        .Until(&EventLeaderboardPlayerList::OnEventLeaderboardHandler);
}

void EventLeaderboardPlayerList::OnEnable() {
    Fetch();
}

// A list that is enabled again asks again, in case its answer came while it was not.
void EventLeaderboardPlayerList::OnDisable() {
    m_fetching = false;
}

void EventLeaderboardPlayerList::OnJoined() {
    // A request sent before the join may never be answered. Without this reset, Fetch would take
    // it as still out and return.
    m_fetching = false;
    Fetch();
}

bool EventLeaderboardPlayerList::OnEventLeaderboardHandler(const Protocol::EventLeaderboard& leaderboard) {
    // Several lists can wait at once, so an answer about another event is turned down and the wait
    // goes on.
    if (!m_eventID || leaderboard.EventID != *m_eventID) {
        return false;
    }
    if (m_fetchOnce && m_leaderboard) {
        return true;
    }
    // Stored before the rebuild, because the recycler reads its rows back from m_leaderboard.
    m_leaderboard = leaderboard;
    m_scrollRecycler->Rebuild(false);
    m_noEntriesContent->SetActive(leaderboard.Entries.empty());
    m_fetching = false;
    return true;
}

bool EventLeaderboardPlayerList::TryPrepareScrollItem(ScrollRecycler& recycler, int index,
                                                      ScrollRecycler::PooledScrollItem& item) {
    // With 10 entries the indices 0 to 9 are served. The index is checked before the cast to
    // size_t, which would turn -1 into a huge number.
    if (!m_leaderboard || !m_entryPrefab || index < 0 || index >= static_cast<int>(m_leaderboard->Entries.size())) {
        return false;
    }
    recycler.GetPooledItem(m_entryPrefab, index, item).Prepare(m_leaderboard->Entries[static_cast<size_t>(index)]);
    return true;
}
