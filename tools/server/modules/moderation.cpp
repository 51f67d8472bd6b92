/*
 * Removes chat messages and bans players on behalf of moderators, and carries out the debug
 * requests that change items, ratings, campaigns, events and guild stocks. The chat and ban
 * handlers first ask ChatStore whether the sender is a moderator and otherwise do nothing. They
 * change the database first and then tell the group's members who are online. The debug handlers
 * act on the sender's own account or guild, limit the values they get, and mostly notify the
 * client of what was really stored.
 */
#include "server/modules/modules.h"

#include "protocol/account.h"
#include "protocol/campaigns.h"
#include "protocol/events.h"
#include "protocol/guilds.h"
#include "protocol/moderation.h"
#include "protocol/offers.h"
#include "server/database.h"
#include "server/rules/belongings.h"
#include "server/rules/chat_store.h"
#include "server/rules/live_events.h"

namespace Server {
namespace {

bool IsModerator(Session& session) {
    return ChatStore::IsModerator(session.GetWorld(), session.GetPlayer().UserID);
}

// Sends to the members of a group who have a session and have finished joining. The others are
// skipped, and nothing is queued for them.
void Broadcast(World& world, int64_t groupID, const Zarn::Message& message) {
    for (const int member : ChatStore::MembersOf(world, groupID)) {
        if (const auto found = world.Sessions.find(member);
            found != world.Sessions.end() && found->second->IsJoined()) {
            found->second->Send(message);
        }
    }
}

void OnRemoveMessage(Session& session, const Protocol::ModerationRemoveChatMessage& request) {
    World& world = session.GetWorld();
    // The members are told only if a row was really deleted, so a wrong ID, or a second request
    // for the same message, causes no traffic.
    if (IsModerator(session) && world.Data.Run("DELETE FROM chat_messages WHERE group_id = ? AND message_id = ?",
                                               request.GroupID, request.MessageID) > 0) {
        Broadcast(world, request.GroupID,
                  Protocol::RemoveChatMessage{.GroupID = request.GroupID, .MessageID = request.MessageID});
    }
}

// Deletes what a user wrote at or after the given time, in all groups, and tells each group
// concerned once.
void RemoveSince(World& world, int userID, DateTime since) {
    std::vector<int64_t> groups;
    // The groups must be collected before the deletion, because the rows about to go are the only
    // source for them here.
    world.Data.ForEach(
        "SELECT DISTINCT group_id FROM chat_messages WHERE user_id = ? AND time >= ?",
        [&](const Database::Row& row) { groups.push_back(row.Int(0)); }, userID, since.Ticks);
    world.Data.Run("DELETE FROM chat_messages WHERE user_id = ? AND time >= ?", userID, since.Ticks);
    for (const int64_t groupID : groups) {
        Broadcast(world, groupID,
                  Protocol::RemoveChatMessages{.GroupID = groupID, .SenderUserID = userID, .Since = since});
    }
}

// The request names a user and a time but no group, so it reaches across all groups.
void OnRemoveMessages(Session& session, const Protocol::ModerationRemoveChatMessages& request) {
    if (IsModerator(session)) {
        RemoveSince(session.GetWorld(), request.UserID, request.Since);
    }
}

void OnBan(Session& session, const Protocol::ModerationBan& request) {
    World& world = session.GetWorld();
    // The target must be a known player; for an unknown ID no ban is stored.
    if (!IsModerator(session) || !world.Players.Find(request.UserID)) {
        return;
    }
    // The length is turned into a point in time now, counted from the server's UTC clock. A ban
    // without a duration is stored with NULL as its end.
    const std::optional<int64_t> end =
        request.Duration ? std::optional((Clock::UtcNow() + *request.Duration).Ticks) : std::nullopt;
    // A new ban takes the place of a row with the same key, so its end and message replace the old
    // ones instead of piling up.
    world.Data.Run("INSERT OR REPLACE INTO chat_bans (user_id, ban_type, end_time, message) VALUES (?, ?, ?, ?)",
                   request.UserID, request.BanType, end, request.Message);
    if (request.RemoveChatMessagesSince) {
        RemoveSince(world, request.UserID, *request.RemoveChatMessagesSince);
    }
    // Other kinds of ban leave the connection open. The ban is already stored when the session
    // closes, so it is in place before the player can reconnect. A player who is offline has no
    // session to close.
    if (request.BanType == Zarn::Protocol::BanType::Account) {
        if (const auto found = world.Sessions.find(request.UserID); found != world.Sessions.end()) {
            found->second->Close(Zarn::Protocol::ConnectionClosed::ReasonCode::Banned);
        }
    }
}

// The developer's tools, which change the account at once.

void OnDebugChangeItemCount(Session& session, const Zarn::Protocol::DebugChangeItemCount& request) {
    const Ptr<const ItemRow> row = session.Tables().Items.Find(request.TypeID);
    if (!row) {
        return;
    }
    Belongings belongings(session);
    using Mode = Zarn::Protocol::DebugChangeItemCount::ChangeMode;
    // An absolute count is turned into a difference: a wish for 5 with 8 held gives -3. In the
    // other mode the count is the difference already. Zero changes nothing.
    const int change = request.Mode == Mode::Absolute ? request.Count - belongings.Count(*row) : request.Count;
    if (change > 0) {
        belongings.Give(*row, change);
    } else if (change < 0) {
        // Never more than is held: taking 10 from a stock of 4 spends 4, where a price of 10 could
        // not be paid.
        belongings.TrySpend(Price(row, std::min(-change, belongings.Count(*row))));
    }
}

void OnDebugChangeItemLevel(Session& session, const Zarn::Protocol::DebugChangeItemLevel& request) {
    Belongings belongings(session);
    Zarn::Protocol::Item* stack = belongings.Find(request.ItemID);
    const Ptr<const ItemRow> row = stack ? session.Tables().Items.Find(stack->TypeID) : nullptr;
    // An item without level rows is turned away here, which the clamp below relies on: its upper
    // bound must not be less than 1.
    if (!row || row->Levels.empty()) {
        return;
    }
    // With 10 level rows, a request for 50 gives 10 and one for 0 gives 1. A request without a
    // level takes the level off the stack.
    stack->Level = request.Level ? std::optional(std::clamp(*request.Level, 1, static_cast<int>(row->Levels.size())))
                                 : std::nullopt;
    session.Notify(Zarn::Protocol::UpdateItem{.Item = MakeShared<Zarn::Protocol::Item>(*stack)});
}

void OnDebugSetRating(Session& session, const Protocol::DebugSetRating& request) {
    // NaN and infinity are ignored. A stored NaN would also upset the leaderboards, which sort by
    // this value and need numbers that can be ordered. Below, a rating of -50 becomes 0.
    if (std::isfinite(request.Rating)) {
        session.GetPlayer().Rating = std::max(0.0f, request.Rating);
        session.Notify(Protocol::RatingChange{.Rating = session.GetPlayer().Rating});
    }
}

void OnDebugSetCampaignProgress(Session& session, const Protocol::DebugSetCampaignProgress& request) {
    for (Protocol::Campaign& campaign : session.GetPlayer().Campaigns) {
        if (campaign.CampaignID == request.CampaignID) {
            campaign.LastCompleted = std::max(0, request.LastCompleted);
            // A progress that is not a finite number counts as 0, while the completed level is
            // still set.
            campaign.Progress = std::isfinite(request.Progress) ? request.Progress : 0;
            // Built from the stored campaign and not from the request, so the client gets the
            // corrected values.
            session.Notify(Protocol::UpdateCampaign{.CampaignID = campaign.CampaignID,
                                                    .LastCompleted = campaign.LastCompleted,
                                                    .Progress = campaign.Progress,
                                                    .Difficulty = campaign.Difficulty,
                                                    .ArenaID = campaign.ArenaID,
                                                    .InnerLevelIndex = campaign.InnerLevelIndex});
        }
    }
}

void OnDebugTriggerEvent(Session& session, const Protocol::DebugTriggerEvent& request) {
    LiveEvents::Trigger(session, request.TypeID);
}

void OnDebugAddInventory(Session& session, const Protocol::Guilds::DebugAddInventory& request) {
    World& world = session.GetWorld();
    // Guild keys and shards are handled by this call, which also tells the members. It returns
    // false for other items, and those go on to the plain stock below.
    if (const Ptr<const ItemRow> item = session.Tables().Items.Find(request.ItemTypeID);
        item && AddToGuildInventory(world, session.GetPlayer().UserID, *item, request.Count)) {
        return;
    }
    // Empty for a player in no guild, in which case nothing is stored.
    const std::optional<int64_t> guild =
        world.Data.Int("SELECT guild_id FROM members WHERE user_id = ?", session.GetPlayer().UserID);
    if (guild && session.Tables().Items.Find(request.ItemTypeID)) {
        // One row for each guild and item: the first addition inserts it, later ones add to its
        // count. With 3 in stock, adding 2 makes 5.
        world.Data.Run("INSERT INTO guild_items (guild_id, type_id, count) VALUES (?, ?, MAX(0, ?)) ON CONFLICT "
                       "(guild_id, type_id) DO UPDATE SET count = MAX(0, count + excluded.count)",
                       *guild, request.ItemTypeID, request.Count);
    }
}

} // namespace

void RegisterModeration(Handlers& handlers) {
    handlers.On(&OnRemoveMessage);
    handlers.On(&OnRemoveMessages);
    handlers.On(&OnBan);
    handlers.On(&OnDebugChangeItemCount);
    handlers.On(&OnDebugChangeItemLevel);
    handlers.On(&OnDebugSetRating);
    handlers.On(&OnDebugSetCampaignProgress);
    handlers.On(&OnDebugAddInventory);
    handlers.On(&OnDebugTriggerEvent);
}

} // namespace Server
