#pragma once

#include "protocol/events.h"
#include "protocol/minigames.h"
#include "protocol/quests.h"
#include "server/session.h"

// The events that run on their schedule for every player, with their quests and minigames.
namespace Server::LiveEvents {

inline constexpr TimeSpan Day{TimeSpan::TicksPerDay};
inline constexpr TimeSpan AnnouncedFor{12 * TimeSpan::TicksPerHour};
inline constexpr TimeSpan KeptAfterEnd{TimeSpan::TicksPerHour};

struct Occurrence {
    DateTime Start;
    DateTime End;
};

// When an event row runs between two times, counted from the day that the player first came. Events of a day run
// every day; longer ones come back after a pause, some starting a day early. A child runs with its parent.
std::vector<Occurrence> Schedule(const GameTables& tables, const EventRow& row, DateTime epoch, DateTime from,
                                 DateTime to);
// The player's first day, which the schedule starts from.
DateTime EpochOf(Player& player);
// The row whose child this one is, by name: EVENT_X_Y belongs to EVENT_X.
Ptr<const EventRow> ParentOf(const GameTables& tables, const EventRow& row);

// Brings the player's events up to the clock; tells the client of each change once it has joined.
void Run(Session& session);
// A developer's start of the event of a row, now and for its usual length, with its children. Nothing when the
// row is unknown or its event already runs.
bool Trigger(Session& session, int typeID);
// The events before their quests and minigames, for a join.
void Stream(Session& session);

// What battles do to quests and points.
void OnRankedBattle(Session& session, bool won);
// A win in an event's campaign also counts for that event.
void OnCampaignLevelWon(Session& session, std::optional<int64_t> campaignEventID);

void OnClaimQuest(Session& session, const Protocol::ClaimQuest& claim);
void OnPlayMinigame(Session& session, const Protocol::PlayMinigame& play);
void OnSetEventSeen(Session& session, const Protocol::SetEventSeen& seen);
void OnSetQuestSeen(Session& session, const Protocol::SetQuestSeen& seen);

} // namespace Server::LiveEvents
