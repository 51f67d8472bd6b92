/*
 * Runs each player's timed events: works out which are due, adds and removes the quests,
 * minigames, offers and campaigns that belong to them, and pays out points and rewards. Run is the
 * centre: it compares the player's LiveEvents with what Due finds from the schedule and from
 * events started by hand, and notifies the client of the differences. The handlers for battles,
 * campaign levels and streaming call Run first, so that they work on the present state. Points are
 * item stacks tied to an event's ID, and a change in them moves the quests that count them.
 */
#include "server/rules/live_events.h"

#include "game/data/bundles.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/data/rows/shop_rows.h"
#include "protocol/campaigns.h"
#include "protocol/offers.h"
#include "server/rules/belongings.h"
#include "server/rules/standing.h"
#include "zarn/core/utils/xoshiro128.h"
#include "zarn/data/framework_rows.h"
#include "zarn/protocol/inventory.h"

namespace Server::LiveEvents {
namespace {

using Protocol::EventState;
using Protocol::QuestState;
using Trigger = TriggerRow::TriggerType;

// A lost ranked battle still earns points. The spin points are for a single spin, so a batch of
// five gives 50.
constexpr int RankedWinPoints = 50;
constexpr int RankedLossPoints = 20;
constexpr int SpinPoints = 10;
constexpr int CampaignWinPoints = 60;

// Built from the row and the day of the start, so the same occurrence gets the same ID on each
// run, which is how Run recognises an event it has already added. Row 12 starting on day 739,000
// becomes 12,739,000. Two starts of one row on the same day would share an ID; the schedule leaves
// at least a day between them.
int64_t EventIDOf(const EventRow& row, DateTime start) {
    return int64_t{row.ID} * 1'000'000 + (start.Ticks / TimeSpan::TicksPerDay) % 1'000'000;
}

// Counts the events without a parent that stand before the row. Children do not count, so adding
// one does not shift the places that Schedule uses to stagger the events.
int IndexOf(const GameTables& tables, const EventRow& row) {
    int index = 0;
    for (const Ptr<const EventRow> other : tables.Events) {
        if (other.Get() == &row) {
            return index;
        }
        index += ParentOf(tables, *other) ? 0 : 1;
    }
    return index;
}

Ptr<const QuestObjectiveRow> FirstObjective(const QuestRow& quest) {
    return quest.Objectives.empty() ? nullptr : quest.Objectives.front();
}

// Progress is driven by the first trigger of the first objective. Null when the quest has neither,
// and callers then leave the quest alone.
Ptr<const TriggerRow> FirstTrigger(const QuestRow& quest) {
    const auto objective = FirstObjective(quest);
    return objective && !objective->Triggers.empty() ? objective->Triggers.front() : nullptr;
}

// The pointer leads into LiveEvents and must not be kept across Run, which adds to and erases from
// that list.
Protocol::Event* FindEvent(Player& player, int64_t eventID) {
    const auto found = std::ranges::find(player.LiveEvents, eventID, &Protocol::Event::EventID);
    return found == player.LiveEvents.end() ? nullptr : &*found;
}

Ptr<const EventRow> RowOf(const GameTables& tables, const Protocol::Event& event) {
    return tables.Events.Find(event.TypeID);
}

// Matches the event as well as the type, so the same currency is counted separately for each
// event. The pointer leads into the player's items and is lost once an item is added or removed.
Zarn::Protocol::Item* PointStack(Player& player, const ItemRow& item, int64_t eventID) {
    for (Zarn::Protocol::Item& stack : player.Items) {
        if (stack.TypeID == item.ID && stack.EventID == eventID) {
            return &stack;
        }
    }
    return nullptr;
}

int PointsOf(Player& player, const ItemRow& item, int64_t eventID) {
    const auto stack = PointStack(player, item, eventID);
    return stack ? stack->Count : 0;
}

// A quest's progress follows what it counts: points of its event, or things done since it began.
void SetProgress(Session& session, Protocol::Quest& quest, int progress) {
    const auto row = session.Tables().Quests.Find(quest.TypeID);
    if (!row || quest.State != QuestState::Active || (!quest.Progress.empty() && quest.Progress[0] == progress)) {
        return;
    }
    // The value is a total, not a step, and is not capped at the goal: going from 40 to 90 with a
    // goal of 50 shows 90 and completes the quest. The early return above keeps completed and
    // claimed quests as they are and avoids a notice when nothing changed.
    quest.Progress = {progress};
    session.Notify(Protocol::QuestProgressChanged{.QuestID = quest.QuestID, .Progress = quest.Progress});
    if (const auto objective = FirstObjective(*row); objective && progress >= objective->Count) {
        quest.State = QuestState::Completed;
        session.Notify(Protocol::QuestStateChanged{.QuestID = quest.QuestID, .State = quest.State});
    }
}

// Sets each matching quest to the full number of points held, so a repeated call does no harm.
void RefreshPointQuests(Session& session, int64_t eventID) {
    Player& player = session.GetPlayer();
    for (Protocol::Quest& quest : player.EventQuests) {
        const auto row = session.Tables().Quests.Find(quest.TypeID);
        const auto trigger = row ? FirstTrigger(*row) : nullptr;
        if (quest.EventID == eventID && trigger && trigger->Type == Trigger::OnGainItem && trigger->Item) {
            SetProgress(session, quest, PointsOf(player, *trigger->Item, eventID));
        }
    }
}

void GivePoints(Session& session, const ItemRow& item, int64_t eventID, int count) {
    Player& player = session.GetPlayer();
    if (count <= 0) {
        return;
    }
    if (Zarn::Protocol::Item* stack = PointStack(player, item, eventID)) {
        stack->Count += count;
        session.Notify(Zarn::Protocol::UpdateItemCount{.ItemID = stack->ItemID, .Count = stack->Count});
    } else {
        // The first points of an event make a new stack with the next item ID of this player. The
        // ID is raised before use, so it differs from the last one given.
        Zarn::Protocol::Item added{.ItemID = ++player.LastItemID,
                                   .TypeID = item.ID,
                                   .Context = item.PrimaryContext ? item.PrimaryContext->ID : 0,
                                   .Count = count,
                                   .EventID = eventID};
        player.Items.push_back(added);
        session.Notify(Zarn::Protocol::AddItem{.Item = MakeShared<Zarn::Protocol::Item>(added)});
    }
    // Has to come after the stack is changed, because the quests read their progress from it.
    RefreshPointQuests(session, eventID);
}

// The points of the daily quests count for the road that runs beside them.
std::optional<int64_t> PointsEventFor(Session& session, const ItemRow& item, int64_t questEventID) {
    const GameTables& tables = session.Tables();
    // Rows are compared by address, as each one exists once in the tables. Any other item stays
    // with the quest's own event.
    if (&item != tables.WellKnown[CurrencyItemRow::DailyQuestPoint].Get()) {
        return questEventID;
    }
    for (const Protocol::Event& event : session.GetPlayer().LiveEvents) {
        const auto row = RowOf(tables, event);
        if (event.State == EventState::Active && row && row->EventUI &&
            row->EventUI->IDText == "EVENT_UI_DAILY_QUESTS_ROAD") {
            return event.EventID;
        }
    }
    // With no such road active there is nowhere to put the points, and OnClaimQuest then gives
    // none.
    return std::nullopt;
}

// Quests and minigames are numbered from their event's ID and their place in the row. The factors
// leave room for 100 quests and 10 minigames before the numbers would run into those of the next
// event ID: event 12,739,000 has quests from 1,273,900,000 to 1,273,900,099.
void AddQuestsAndMinigames(Session& session, const Protocol::Event& event, const EventRow& row) {
    Player& player = session.GetPlayer();
    int index = 0;
    for (const Ptr<const QuestRow> quest : row.Quests) {
        Protocol::Quest added{
            .QuestID = event.EventID * 100 + index++, .TypeID = quest->ID, .Progress = {0}, .EventID = event.EventID};
        player.EventQuests.push_back(added);
        session.Notify(added);
        if (const auto trigger = FirstTrigger(*quest);
            trigger && trigger->Type == Trigger::OnGainItem && trigger->Item) {
            // A quest that counts points starts from those the player already holds for this
            // event. The copy in the player's list is changed, not the local one that was just
            // sent.
            SetProgress(session, player.EventQuests.back(), PointsOf(player, *trigger->Item, event.EventID));
        }
    }
    index = 0;
    for (const Ptr<const MinigameRow> minigame : row.Minigames) {
        Protocol::Minigame added{
            .MinigameID = event.EventID * 10 + index++, .TypeID = minigame->ID, .EventID = event.EventID};
        player.Minigames.push_back(added);
        session.Notify(added);
    }
}

// The offers of the event's placements are on sale while it runs, numbered by the event and their place in it.
void SyncOffers(Session& session, const Protocol::Event& event) {
    Player& player = session.GetPlayer();
    const auto row = RowOf(session.Tables(), event);
    const bool onSale = event.State == EventState::Active && row;
    if (!onSale) {
        // An event that is announced, ended or removed has nothing on sale. The test also sends
        // the notice, while the offer's ID can still be read.
        std::erase_if(player.Offers, [&](const Protocol::Offer& offer) {
            const bool gone = offer.EventID == event.EventID;
            if (gone) {
                session.Notify(Protocol::RemoveOffer{.OfferID = offer.OfferID});
            }
            return gone;
        });
        return;
    }
    int index = 0;
    for (const Ptr<const OfferPlacementRow> placement : row->Offers) {
        for (const OfferPlacementRow::Group& group : placement->Offers) {
            for (const Ptr<const OfferRow> offerRow : group.Offers) {
                // The index rises even when the offer is already there and skipped below, so each
                // offer keeps its number from one call to the next.
                const int64_t offerID = event.EventID * 100 + index++;
                if (std::ranges::count(player.Offers, offerID, &Protocol::Offer::OfferID) > 0) {
                    continue;
                }
                Protocol::Offer offer{.OfferID = offerID,
                                      .PlacementID = placement->ID,
                                      .EventID = event.EventID,
                                      .IAPID = offerRow->IAP ? std::optional(offerRow->IAP->ID) : std::nullopt,
                                      .Items = OfferItems(*offerRow),
                                      .PurchaseLimit = offerRow->MaxCount,
                                      .OfferTypeID = offerRow->ID};
                if (offerRow->AutoSeen) {
                    offer.Flags |= Protocol::OfferFlags::Seen;
                }
                // An offer bought through the store carries the store product's ID instead of a
                // price in items.
                if (!offerRow->IAP && offerRow->Price) {
                    offer.Price = MakeShared<Protocol::ItemCountPair>(
                        Protocol::ItemCountPair{offerRow->Price->Item->ID, offerRow->Price->Count});
                }
                player.Offers.push_back(offer);
                session.Notify(offer);
            }
        }
    }
}

// Each campaign of the event is the player's own for as long as the event lasts.
void AddCampaigns(Session& session, const Protocol::Event& event, const EventRow& row) {
    Player& player = session.GetPlayer();
    int index = 0;
    for (const Ptr<const CampaignRow> campaign : row.Campaigns) {
        Protocol::Campaign added{
            .TypeID = campaign->ID, .CampaignID = event.EventID * 10 + index++, .EventID = event.EventID};
        // A campaign already in the list is kept as it is, so its progress is not replaced by a
        // fresh one.
        if (std::ranges::count(player.Campaigns, added.CampaignID, &Protocol::Campaign::CampaignID) == 0) {
            player.Campaigns.push_back(added);
            session.Notify(added);
        }
    }
}

// Takes away everything that was tied to the event's ID. Run has already erased the event itself
// from LiveEvents, so just the ID is needed here.
void RemoveWithEvent(Session& session, int64_t eventID) {
    Player& player = session.GetPlayer();
    // A bare event in the Removed state is enough to make SyncOffers take its removing branch,
    // which compares nothing but the event's ID.
    SyncOffers(session, Protocol::Event{.EventID = eventID, .State = EventState::Removed});
    std::erase_if(player.Campaigns, [&](const Protocol::Campaign& campaign) {
        const bool gone = campaign.EventID == eventID;
        if (gone) {
            session.Notify(Protocol::RemoveCampaign{.CampaignID = campaign.CampaignID});
        }
        return gone;
    });
    session.Notify(Protocol::RemoveEvent{.EventID = eventID});
    std::erase_if(player.EventQuests, [&](const Protocol::Quest& quest) {
        const bool gone = quest.EventID == eventID;
        if (gone) {
            session.Notify(Protocol::RemoveQuest{.QuestID = quest.QuestID});
        }
        return gone;
    });
    std::erase_if(player.Minigames, [&](const Protocol::Minigame& minigame) {
        const bool gone = minigame.EventID == eventID;
        if (gone) {
            session.Notify(Protocol::RemoveMinigame{.MinigameID = minigame.MinigameID});
        }
        return gone;
    });
    // Points of an event are worth nothing after it.
    std::erase_if(player.Items, [&](const Zarn::Protocol::Item& stack) {
        const bool gone = stack.EventID == eventID;
        if (gone) {
            session.Notify(Zarn::Protocol::RemoveItem{.ItemID = stack.ItemID});
        }
        return gone;
    });
}

// Events started by hand are numbered apart from the scheduled ones, which count days.
constexpr int64_t TriggeredIDBase = int64_t{1} << 40;

// The start belongs to the running time and the end does not: at exactly EndTime the event has
// ended.
EventState StateAt(const Protocol::Event& event, DateTime now) {
    return now < event.StartTime ? EventState::Announced : now < event.EndTime ? EventState::Active : EventState::Ended;
}

// A row without a duration runs for three days, and one of ten minutes is raised to an hour.
TimeSpan DurationOf(const EventRow& row) {
    return std::max(row.Duration.value_or(Day * 3), TimeSpan{TimeSpan::TicksPerHour});
}

// Builds the list of events that should exist at this moment and changes nothing on the player;
// Run does the comparing.
std::vector<Protocol::Event> Due(const GameTables& tables, const Player& player, DateTime epoch, DateTime now) {
    std::vector<Protocol::Event> due;
    // The state is worked out on a copy, as the stored event keeps the state it was started with.
    // Types that are no longer in the tables are skipped.
    for (Protocol::Event event : player.TriggeredEvents) {
        if (now < event.RemoveTime && tables.Events.Find(event.TypeID)) {
            event.State = StateAt(event, now);
            due.push_back(event);
        }
    }
    for (const Ptr<const EventRow> row : tables.Events) {
        // Events without a look of their own start otherwise, as a purchase does.
        if (!row->EventUI) {
            continue;
        }
        for (const Occurrence& occurrence : Schedule(tables, *row, epoch, now - AnnouncedFor, now + AnnouncedFor)) {
            // The schedule gives whole occurrences around the present; kept are those already
            // announced and not yet past the time they stay visible after their end.
            if (now < occurrence.Start - AnnouncedFor || now >= occurrence.End + KeptAfterEnd) {
                continue;
            }
            Protocol::Event event{.EventID = EventIDOf(*row, occurrence.Start),
                                  .TypeID = row->ID,
                                  .AnnounceTime = occurrence.Start - AnnouncedFor,
                                  .StartTime = occurrence.Start,
                                  .EndTime = occurrence.End,
                                  .RemoveTime = occurrence.End + KeptAfterEnd};
            event.State = StateAt(event, now);
            // A child follows its parent's schedule, so the child's start is also the parent's,
            // and the parent's ID can be computed without searching for it.
            if (const auto parent = ParentOf(tables, *row)) {
                event.ParentID = EventIDOf(*parent, occurrence.Start);
            }
            due.push_back(event);
        }
    }
    return due;
}

} // namespace

// The link between events lies in their names alone: EVENT_A is the parent of EVENT_A_HARD but not
// of EVENT_AB, because the underscore is part of the test. If several names fit, the first in
// table order is taken.
Ptr<const EventRow> ParentOf(const GameTables& tables, const EventRow& row) {
    for (const Ptr<const EventRow> other : tables.Events) {
        if (other.Get() != &row && row.IDText.starts_with(other->IDText + "_")) {
            return other;
        }
    }
    return nullptr;
}

// The first call fixes the epoch at midnight UTC of that day and keeps it with the player. His
// schedule is counted from it, so changing it later would shift his events and their IDs.
DateTime EpochOf(Player& player) {
    if (!player.EventEpoch) {
        const DateTime now = Clock::UtcNow();
        player.EventEpoch = DateTime{now.Ticks - now.Ticks % TimeSpan::TicksPerDay};
    }
    return *player.EventEpoch;
}

std::vector<Occurrence> Schedule(const GameTables& tables, const EventRow& row, DateTime epoch, DateTime from,
                                 DateTime to) {
    // A child takes its parent's times, its own duration included: that value is not read.
    if (const auto parent = ParentOf(tables, row)) {
        return Schedule(tables, *parent, epoch, from, to);
    }
    const TimeSpan duration = DurationOf(row);
    const bool daily = duration <= Day;
    // Events of up to a day start anew every day. Longer ones pause for four days, so one of three
    // days returns every seven.
    const TimeSpan period = daily ? Day : duration + Day * 4;
    // Longer events at odd places start a day before the epoch, so that neighbours in the table do
    // not all change on the same day.
    const DateTime first = epoch - Day * (daily ? 0 : IndexOf(tables, row) % 2);
    std::vector<Occurrence> occurrences;
    // Whole periods from the first start to just before `from`.
    const int64_t skipped = from > first ? std::max<int64_t>((from - first - duration).Ticks / period.Ticks, 0) : 0;
    // With a duration of 3 days, a period of 7 and `from` 16 days after the first start, (16 - 3)
    // / 7 gives 1 skipped period. The loop begins at day 7, drops that run because it ended on day
    // 10, and keeps the one from day 14 to 17. The skipped count is held at zero or above, so
    // nothing starts before the first start.
    for (DateTime start = first + period * static_cast<double>(skipped); start < to; start += period) {
        if (start + duration > from) {
            occurrences.push_back({start, start + duration});
        }
    }
    return occurrences;
}

// Brings the player's events up to the present. Calling it again at once changes and sends
// nothing, as known events with the same state are passed over, which lets the handlers call it
// freely.
void Run(Session& session) {
    Player& player = session.GetPlayer();
    const GameTables& tables = session.Tables();
    const DateTime now = Clock::UtcNow();
    std::erase_if(player.TriggeredEvents, [&](const Protocol::Event& event) { return now >= event.RemoveTime; });
    const std::vector<Protocol::Event> due = Due(tables, player, EpochOf(player), now);
    // The IDs are collected first, since erasing from LiveEvents while walking through it would
    // break the loop.
    std::vector<int64_t> gone;
    for (const Protocol::Event& event : player.LiveEvents) {
        if (std::ranges::find(due, event.EventID, &Protocol::Event::EventID) == due.end()) {
            gone.push_back(event.EventID);
        }
    }
    for (const int64_t eventID : gone) {
        std::erase_if(player.LiveEvents, [&](const Protocol::Event& event) { return event.EventID == eventID; });
        RemoveWithEvent(session, eventID);
    }
    for (const Protocol::Event& event : due) {
        if (Protocol::Event* known = FindEvent(player, event.EventID)) {
            if (known->State != event.State) {
                // Just the state is taken over. Flags such as Seen, which the player set on the
                // known event, are kept.
                known->State = event.State;
                session.Notify(Protocol::EventStateChanged{.EventID = event.EventID, .State = event.State});
                SyncOffers(session, event);
            }
        } else if (const auto row = RowOf(tables, event)) {
            // The event is sent before its quests, minigames, campaigns and offers, which refer to
            // its ID. An event that is only announced gets its quests already, but its offers wait
            // until it is active.
            player.LiveEvents.push_back(event);
            session.Notify(event);
            AddQuestsAndMinigames(session, event, *row);
            AddCampaigns(session, event, *row);
            SyncOffers(session, event);
        }
    }
}

// Starts an event by hand, together with its children. Returns false for an unknown type and when
// the event at the top is already running.
bool Trigger(Session& session, int typeID) {
    const GameTables& tables = session.Tables();
    Ptr<const EventRow> row = tables.Events.Find(typeID);
    // A child runs with its parent.
    while (const auto parent = row ? ParentOf(tables, *row) : nullptr) {
        row = parent;
    }
    if (!row) {
        return false;
    }
    // Settles the events first, so that one which has just ended does not count as running and one
    // which has just begun does.
    Run(session);
    Player& player = session.GetPlayer();
    const bool running = std::ranges::any_of(player.LiveEvents, [&](const Protocol::Event& event) {
        return event.TypeID == row->ID && event.State == EventState::Active;
    });
    if (running) {
        return false;
    }
    const DateTime now = Clock::UtcNow();
    // The seconds tell one start of an event from a later one, and the row's ID, added in
    // millions, tells the parent from its children started in the same call.
    const int64_t number = TriggeredIDBase + (now.Ticks / TimeSpan::TicksPerSecond) % 1'000'000;
    const auto start = [&](const EventRow& started, std::optional<int64_t> parentID) {
        Protocol::Event event{.EventID = number + int64_t{started.ID} * 1'000'000,
                              .TypeID = started.ID,
                              .State = EventState::Active,
                              .AnnounceTime = now,
                              .StartTime = now,
                              .EndTime = now + DurationOf(*row),
                              .RemoveTime = now + DurationOf(*row) + KeptAfterEnd,
                              .ParentID = parentID};
        if (!FindEvent(player, event.EventID)) {
            player.TriggeredEvents.push_back(event);
        }
        return event.EventID;
    };
    const int64_t parentID = start(*row, std::nullopt);
    for (const Ptr<const EventRow> other : tables.Events) {
        if (ParentOf(tables, *other) == row) {
            start(*other, parentID);
        }
    }
    // The events were only noted as triggered so far. This second run puts them into LiveEvents
    // and tells the client.
    Run(session);
    return true;
}

// Sends the complete lists, after Run has brought them up to date. Offers and campaigns are not
// among them.
void Stream(Session& session) {
    Run(session);
    const Player& player = session.GetPlayer();
    session.Send(Protocol::Events{.AllEvents = player.LiveEvents});
    session.Send(Protocol::Quests{.AllQuests = player.EventQuests});
    session.Send(Protocol::Minigames{.States = player.Minigames});
}

// A win moves the quests that count wins by one step; points for competitions are given for wins
// and losses alike.
void OnRankedBattle(Session& session, bool won) {
    Run(session);
    Player& player = session.GetPlayer();
    const GameTables& tables = session.Tables();
    for (Protocol::Quest& quest : player.EventQuests) {
        const auto row = tables.Quests.Find(quest.TypeID);
        const auto trigger = row ? FirstTrigger(*row) : nullptr;
        if (won && trigger && trigger->Type == Trigger::OnWinMultiplayerAttack) {
            SetProgress(session, quest, (quest.Progress.empty() ? 0 : quest.Progress[0]) + 1);
        }
    }
    // Competitions count points for every ranked battle fought while they run.
    const std::vector<Protocol::Event> events = player.LiveEvents;
    for (const Protocol::Event& event : events) {
        const auto row = RowOf(tables, event);
        if (event.State == EventState::Active && row && row->Leaderboard) {
            GivePoints(session, *tables.WellKnown[CurrencyItemRow::EventPoint], event.EventID,
                       won ? RankedWinPoints : RankedLossPoints);
        }
    }
}

// Without an event ID, as for a level outside any event's campaign, no points are given, but
// quests that count campaign progress still move by one.
void OnCampaignLevelWon(Session& session, std::optional<int64_t> campaignEventID) {
    Run(session);
    // A competition on a campaign counts the levels won in it.
    if (const Protocol::Event* event = campaignEventID ? FindEvent(session.GetPlayer(), *campaignEventID) : nullptr) {
        const auto row = RowOf(session.Tables(), *event);
        if (event->State == EventState::Active && row && row->Leaderboard) {
            GivePoints(session, *session.Tables().WellKnown[CurrencyItemRow::EventPoint], event->EventID,
                       CampaignWinPoints);
        }
    }
    for (Protocol::Quest& quest : session.GetPlayer().EventQuests) {
        const auto row = session.Tables().Quests.Find(quest.TypeID);
        const auto trigger = row ? FirstTrigger(*row) : nullptr;
        if (trigger && trigger->Type == Trigger::OnCampaignProgress) {
            SetProgress(session, quest, (quest.Progress.empty() ? 0 : quest.Progress[0]) + 1);
        }
    }
}

// Only a completed quest pays, and only once. Points that it gives go to their event.
void OnClaimQuest(Session& session, const Protocol::ClaimQuest& claim) {
    Player& player = session.GetPlayer();
    const auto quest = std::ranges::find(player.EventQuests, claim.QuestID, &Protocol::Quest::QuestID);
    if (quest == player.EventQuests.end()) {
        return;
    }
    if (quest->State != QuestState::Completed) {
        // The true state is sent back, so a client that believed the quest complete can correct
        // itself.
        session.Send(Protocol::QuestStateChanged{.QuestID = quest->QuestID, .State = quest->State});
        return;
    }
    // Marked as claimed before anything is paid, so a second claim ends at the test above.
    quest->State = QuestState::Claimed;
    // Read before rewards are given, since these can change the quests through GivePoints.
    const int64_t questEventID = quest->EventID.value_or(0);
    session.Send(Protocol::QuestStateChanged{.QuestID = claim.QuestID, .State = QuestState::Claimed});
    const GameTables& tables = session.Tables();
    const auto row = tables.Quests.Find(quest->TypeID);
    if (!row) {
        return;
    }
    const ItemTotals items =
        Bundles::Evaluate(row->Reward.Elements(), 1, 1, nullptr, Standing::ArenaOf(tables, player));
    Belongings belongings(session);
    for (const auto& [typeID, count] : items) {
        const Ptr<const ItemRow> item = tables.Items.Find(typeID);
        if (!item) {
            continue;
        }
        const auto currency = item.As<CurrencyItemRow>();
        // Currency tied to an event goes into that event's stack, where quests can count it;
        // everything else goes to the player's belongings.
        if (currency && currency->EventSpecific.value_or(false)) {
            if (const auto eventID = PointsEventFor(session, *item, questEventID)) {
                GivePoints(session, *item, *eventID, count);
            }
        } else {
            belongings.Give(*item, count);
        }
    }
}

// Every check is made before the price is taken, and the price before the draw. A batch is all or
// nothing: with 8 of 10 plays used, a batch of 5 is refused and not cut down to 2.
void OnPlayMinigame(Session& session, const Protocol::PlayMinigame& play) {
    Player& player = session.GetPlayer();
    const GameTables& tables = session.Tables();
    const auto found = std::ranges::find(player.Minigames, play.MinigameID, &Protocol::Minigame::MinigameID);
    const auto row = found == player.Minigames.end() ? nullptr : tables.Minigames.Find(found->TypeID);
    const Protocol::Event* event = row ? FindEvent(player, found->EventID) : nullptr;
    // Whatever is refused still gets an answer, so that the wheel stops.
    const auto refuse = [&] {
        session.Send(Protocol::MinigameRewards{});
        // The row is null when the minigame was not found, and then there is no count to send.
        if (row) {
            session.Send(Protocol::UpdateMinigame{.MinigameID = found->MinigameID, .PlayCount = found->PlayCount});
        }
    };
    if (!row || !row->Prizes || !event || event->State != EventState::Active) {
        return refuse();
    }
    const bool batch = play.BatchPlay && row->MultiPlayPrice && row->MultiPlayCount && *row->MultiPlayCount > 0;
    // A batch asked for where the row offers none is refused, not turned into a single paid spin.
    if (play.BatchPlay && !batch) {
        return refuse();
    }
    const int spins = batch ? *row->MultiPlayCount : 1;
    if (found->PlayCount + spins > row->MaxPlayCount) {
        return refuse();
    }
    Price price;
    if (batch) {
        price = Price(row->MultiPlayPrice);
    } else {
        Ptr<const PriceSequenceRow> current;
        // The last step whose index does not exceed the plays so far sets the price, so the steps
        // must be listed by rising index. With steps at 0, 1 and 3, a player who has played twice
        // pays the price of step 1.
        for (const Ptr<const PriceSequenceRow> step : row->PlayPrice) {
            current = step->Index <= found->PlayCount ? step : current;
        }
        if (!current) {
            return refuse();
        }
        price = Price(current->Price);
    }
    Belongings belongings(session);
    if (!belongings.TrySpendConverting(price)) {
        return refuse();
    }

    std::vector<Ptr<const BundleContentRow>> prizes;
    int totalWeight = 0;
    for (const Ptr<const BundleContentRow> prize : row->Prizes->Contents) {
        // Prizes without an item or a place on the wheel cannot be drawn. A missing weight counts
        // as 1 and a negative one as 0.
        if (prize->Item && prize->Index) {
            prizes.push_back(prize);
            totalWeight += std::max(prize->Weight.value_or(1), 0);
        }
    }
    Protocol::MinigameRewards answer;
    std::vector<std::pair<Ptr<const ItemRow>, int>> given;
    // The test of the total weight guards both the division below and the use of the last prize,
    // which would fail on an empty list.
    for (int spin = 0; spin < spins && totalWeight > 0; ++spin) {
        int roll = static_cast<int>(Zarn::Xoshiro128::Default().Value() % static_cast<uint32_t>(totalWeight));
        Ptr<const BundleContentRow> drawn = prizes.back();
        // Each weight is taken off the roll until it falls below zero. With weights 1, 3 and 6, a
        // roll of 3 goes to 2 and then to -1, which draws the second prize. A weight of 0 is never
        // drawn, and as the roll is below the total, the loop always finds a prize.
        for (const Ptr<const BundleContentRow> prize : prizes) {
            roll -= std::max(prize->Weight.value_or(1), 0);
            if (roll < 0) {
                drawn = prize;
                break;
            }
        }
        // The fraction is cut off, but at least one is given: 3 with a multiplier of 1.5 gives 4.
        const int count =
            std::max(1, static_cast<int>(static_cast<float>(drawn->Count.value_or(1)) * drawn->Multiplier.value_or(1)));
        Protocol::BundleContent item{.BundleItem = MakeShared<Protocol::BundleItem>(
                                         Protocol::BundleItem{.TypeID = drawn->Item->ID, .Count = count}),
                                     .Index = drawn->Index};
        answer.Rewards.push_back({.BundleContents = {item}});
        given.emplace_back(drawn->Item, count);
    }
    found->PlayCount += spins;
    // The answer with the drawn places goes out before the items are given, so the client learns
    // the result ahead of the changes in its belongings.
    session.Send(answer);
    session.Send(Protocol::UpdateMinigame{.MinigameID = found->MinigameID, .PlayCount = found->PlayCount});
    for (const auto& [item, count] : given) {
        belongings.Give(*item, count);
    }
    GivePoints(session, *tables.WellKnown[CurrencyItemRow::EventPoint], found->EventID, SpinPoints * spins);
}

// An unknown ID is ignored, and no answer is sent. The flag is set on the live event, where Run
// leaves it alone until the event is removed.
void OnSetEventSeen(Session& session, const Protocol::SetEventSeen& seen) {
    if (Protocol::Event* event = FindEvent(session.GetPlayer(), seen.EventID)) {
        event->Flags = event->Flags | Protocol::EventFlags::Seen;
    }
}

void OnSetQuestSeen(Session& session, const Protocol::SetQuestSeen& seen) {
    Player& player = session.GetPlayer();
    const auto quest = std::ranges::find(player.EventQuests, seen.QuestID, &Protocol::Quest::QuestID);
    if (quest != player.EventQuests.end()) {
        quest->Flags = quest->Flags | Protocol::QuestFlags::Seen;
    }
}

} // namespace Server::LiveEvents
