/*
 * Answers who belongs to which guild, builds the guild descriptions that clients receive, and
 * carries notices to a guild's connected members. Membership and settings are read from the
 * database on each call, while presence comes from the world's memory: its sessions, the set of
 * players in battle and the statuses of bots. A change of presence flows from SetPlaying through
 * TellPresence to Tell, which picks the members by role and passes each to TellPlayer. Load
 * gathers a guild with its members, and InfoOf sums up the result without another query.
 */
#include "server/rules/guild_world.h"

#include "game/data/game_tables.h"
#include "game/data/rows/guild_rows.h"
#include "zarn/protocol/proto_buf.h"

namespace Server::GuildWorld {

std::optional<Membership> MembershipOf(World& world, int userID) {
    std::optional<Membership> found;
    world.Data.ForEach(
        "SELECT guild_id, role FROM members WHERE user_id = ?",
        [&](const Database::Row& row) {
            found = Membership{.GuildID = row.Int(0), .Role = static_cast<RoleType>(row.Int(1))};
        },
        userID);
    return found;
}

// Equal joining times are settled by user ID, so the order is the same on each call and matches
// that of Load.
std::vector<int> MemberIDs(World& world, int64_t guildID) {
    std::vector<int> ids;
    world.Data.ForEach(
        "SELECT user_id FROM members WHERE guild_id = ? ORDER BY joined_at, user_id",
        [&](const Database::Row& row) { ids.push_back(static_cast<int>(row.Int(0))); }, guildID);
    return ids;
}

bool Exists(World& world, int64_t guildID) {
    return world.Data.Int("SELECT 1 FROM guilds WHERE guild_id = ?", guildID).has_value();
}

std::optional<int64_t> FindByTag(World& world, const std::string& tag) {
    return world.Data.Int("SELECT guild_id FROM guilds WHERE tag = ?", tag);
}

// Multiplying by an odd number modulo 2^24 gives different tags to different guild IDs below
// 16,777,216. Wrapping at 32 bits does no harm, as 2^32 is a multiple of 2^24. Guild 1 gives
// 40503, written as G009E37.
std::string TagOf(int64_t guildID) {
    // Word characters only, so that an invitation link carries it whole.
    return fmt::format("G{:06X}", static_cast<uint32_t>(guildID) * 40503u % 0x1000000u);
}

OnlineStatusType PresenceOf(World& world, const Player& player) {
    if (player.IsBot) {
        // About one bot in ten plays and two more are about, until the world's ticks change that.
        const auto [at, added] = world.BotPresence.try_emplace(player.UserID, OnlineStatusType::Offline);
        // The roll happens once, when the entry is first made, so a status set later is kept. It
        // depends on the ID alone: bot 1 rolls 40503, which ends in 3, and is offline; bot 2 rolls
        // 15470, which ends in 0, and is playing.
        if (added) {
            const uint32_t roll = static_cast<uint32_t>(player.UserID) * 2654435761u >> 16;
            at->second = roll % 10 == 0  ? OnlineStatusType::Playing
                         : roll % 10 < 3 ? OnlineStatusType::Online
                                         : OnlineStatusType::Offline;
        }
        return at->second;
    }
    // Tested before the set of players in battle, so one who loses his connection during a battle
    // counts as offline.
    if (!world.Sessions.contains(player.UserID)) {
        return OnlineStatusType::Offline;
    }
    return world.Playing.contains(player.UserID) ? OnlineStatusType::Playing : OnlineStatusType::Online;
}

// The player himself is passed as the exception and gets no notice. Without a guild nothing is
// sent.
void TellPresence(World& world, const Player& player) {
    if (const auto membership = MembershipOf(world, player.UserID)) {
        const OnlineStatusType status = PresenceOf(world, player);
        Tell(world, membership->GuildID,
             Protocol::Guilds::MemberChanged{.UserID = player.UserID,
                                             .LastSeen = status == OnlineStatusType::Offline ? player.LastSeen
                                                                                             : Clock::UtcNow(),
                                             .OnlineStatus = status},
             RoleType::Member, player.UserID);
    }
}

void SetPlaying(World& world, int userID, bool playing) {
    // Both calls report whether the set really changed, so marking the same start twice tells the
    // guild once. The set has to change before TellPresence, which reads it through PresenceOf.
    const bool changed = playing ? world.Playing.insert(userID).second : world.Playing.erase(userID) > 0;
    if (const Shared<Player> player = world.Players.Find(userID); changed && player) {
        TellPresence(world, *player);
    }
}

// The stored time is used just for an offline player; anyone else counts as seen now.
Protocol::Guilds::Member MemberOf(World& world, const Player& player, RoleType role) {
    const OnlineStatusType status = PresenceOf(world, player);
    return {
        .UserID = player.UserID,
        .Name = player.UserName,
        .Role = role,
        .CountryCode = player.CountryCode,
        .Rating = player.Rating,
        .LastSeen = status == OnlineStatusType::Offline ? player.LastSeen : Clock::UtcNow(),
        .OnlineStatus = status,
    };
}

// Null means that the guild has no row. A member whose player is not found is left out of the
// list, and so out of the count and rating in InfoOf.
Shared<Protocol::Guilds::Guild> Load(World& world, int64_t guildID) {
    Shared<Protocol::Guilds::Guild> guild;
    world.Data.ForEach(
        "SELECT settings FROM guilds WHERE guild_id = ?",
        [&](const Database::Row& row) {
            guild = MakeShared<Protocol::Guilds::Guild>();
            guild->GuildID = guildID;
            guild->Settings =
                MakeShared<Protocol::Guilds::Settings>(Zarn::ProtoBuf::Decode<Protocol::Guilds::Settings>(row.Text(0)));
        },
        guildID);
    if (!guild) {
        return nullptr;
    }
    world.Data.ForEach(
        "SELECT user_id, role FROM members WHERE guild_id = ? ORDER BY joined_at, user_id",
        [&](const Database::Row& row) {
            if (const Shared<Player> player = world.Players.Find(static_cast<int>(row.Int(0)))) {
                guild->Members.push_back(MemberOf(world, *player, static_cast<RoleType>(row.Int(1))));
            }
        },
        guildID);
    return guild;
}

Protocol::Guilds::GuildInfo InfoOf(World& world, const Protocol::Guilds::Guild& guild) {
    Protocol::Guilds::GuildInfo info{
        .GuildID = guild.GuildID,
        .Settings = guild.Settings,
        .MemberCount = static_cast<int>(guild.Members.size()),
        .MemberCountMax = world.Sheets.Tables().GuildConfig->MaxSize,
    };
    for (const Protocol::Guilds::Member& member : guild.Members) {
        info.Rating += member.Rating;
        // The first leader who has a name is taken; the name stays empty when there is none.
        if (member.Role == RoleType::Leader && !info.LeaderUserName) {
            info.LeaderUserName = member.Name;
        }
    }
    return info;
}

// The comparison in the query needs the role values to rise with rank.
void Tell(World& world, int64_t guildID, const Zarn::Message& message, RoleType minimumRole, int except) {
    world.Data.ForEach(
        "SELECT user_id FROM members WHERE guild_id = ? AND role >= ?",
        [&](const Database::Row& row) {
            const int userID = static_cast<int>(row.Int(0));
            if (userID != except) {
                TellPlayer(world, userID, message);
            }
        },
        guildID, minimumRole);
}

// Without a session the message is dropped here, not kept for later.
void TellPlayer(World& world, int userID, const Zarn::Message& message) {
    if (const auto session = world.Sessions.find(userID); session != world.Sessions.end()) {
        session->second->Notify(message);
    }
}

} // namespace Server::GuildWorld
