/*
 * Runs the guilds: founding, searching, joining, roles, donations, help, gifts and the bots that
 * fill them. Requests reach handlers that mostly begin with Require, change the database and then
 * tell the members or the one player concerned. Every way for a real player into a guild ends in
 * Admit and every way out in Dismiss, which keep lists, chat and leadership in step. Gifts bring
 * keys and shards, which AddKeysAndShards turns into chest levels and further gifts. On each world
 * tick the weekly counts are reset, expired gifts deleted and bots given a chance to act.
 */
#include "server/modules/modules.h"

#include "base/log.h"
#include "game/data/bundles.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/data/rows/shop_rows.h"
#include "platform/crypto/cipher.h"
#include "platform/encoding.h"
#include "platform/text/unicode.h"
#include "server/rules/belongings.h"
#include "server/rules/bots.h"
#include "server/rules/chat_store.h"
#include "server/rules/guild_world.h"
#include "server/rules/standing.h"
#include "zarn/core/utils/random_picks.h"
#include "zarn/protocol/inventory.h"
#include "zarn/protocol/proto_buf.h"

#include <random>

namespace Server {
namespace {

using namespace Protocol::Guilds;
using GuildWorld::Membership;
using GuildWorld::RoleType;
using Reason = GuildError::ReasonType;
using JoinMode = Settings::JoinModeType;

// The most guilds suggested at once.
constexpr int SuggestedCount = 10;
constexpr int SearchLimit = 50;
// A guild may ask for a rating in steps of 50, and RequirementSteps counts the steps with zero
// among them: 0, 50 and so on up to 1950. Check enforces both.
constexpr int RequirementStep = 50;
constexpr int RequirementSteps = 40;
constexpr TimeSpan ContributionPeriod{7 * TimeSpan::TicksPerDay};
// The moment a gift was given is not stored but worked out as its expiry less this lifetime.
// Changing the value would therefore also shift that moment for gifts already in the database.
constexpr TimeSpan GiftLifetime{TimeSpan::TicksPerDay};
// In bytes; written as hex the token has 24 characters.
constexpr int TokenSize = 12;

// Keeps a null column empty, where reading it as a plain number would lose the difference from 0.
std::optional<int32_t> Int32(const Database::Row& row, int column) {
    const auto value = row.OptionalInt(column);
    return value ? std::optional(static_cast<int32_t>(*value)) : std::nullopt;
}

int64_t Now() {
    return Clock::UtcNow().Ticks;
}

void Refuse(Session& session, Reason reason) {
    session.Send(GuildError{.Reason = reason});
}

Player& Self(Session& session) {
    return session.GetPlayer();
}

World& WorldOf(Session& session) {
    return session.GetWorld();
}

Database& Data(Session& session) {
    return session.GetWorld().Data;
}

const GuildConfigRow& ConfigOf(const GameTables& tables) {
    return *tables.GuildConfig;
}

// The member asking, with a role of at least `role`; refused as an invalid guild otherwise.
std::optional<Membership> Require(Session& session, RoleType role = RoleType::Member) {
    // A missing membership and too low a role get the same refusal. It has been sent when this
    // returns empty, so callers just return. Roles are compared by order, so the values of
    // RoleType must rise with rank.
    const auto membership = GuildWorld::MembershipOf(WorldOf(session), Self(session).UserID);
    if (!membership || membership->Role < role) {
        Refuse(session, Reason::InvalidGuild);
        return std::nullopt;
    }
    return membership;
}

int MemberCount(World& world, int64_t guildID) {
    return static_cast<int>(world.Data.Int("SELECT COUNT(*) FROM members WHERE guild_id = ?", guildID).value_or(0));
}

bool IsFull(World& world, int64_t guildID) {
    return MemberCount(world, guildID) >= ConfigOf(world.Sheets.Tables()).MaxSize;
}

// What a player's guild list entries say of them.
template <class Entry>
Entry EntryOf(World& world, int userID, int64_t timestamp) {
    // An entry for a player who cannot be found still goes into the list, with no name or country
    // and a rating of 0.
    const Shared<Player> player = world.Players.Find(userID);
    return Entry{
        .UserID = userID,
        .Timestamp = DateTime{timestamp},
        .UserName = player ? player->UserName : std::nullopt,
        .CountryCode = player ? player->CountryCode : std::nullopt,
        .Rating = player ? player->Rating : 0,
    };
}

// --- The lists of the join stream.

JoinRequests RequestsOf(World& world, int64_t guildID) {
    // Applications with the oldest first, each filled in with the applicant's current name and
    // rating rather than those at the time of applying.
    JoinRequests list;
    world.Data.ForEach(
        "SELECT user_id, timestamp FROM join_requests WHERE guild_id = ? ORDER BY timestamp",
        [&](const Database::Row& row) {
            list.Requests.push_back(EntryOf<JoinRequest>(world, static_cast<int>(row.Int(0)), row.Int(1)));
        },
        guildID);
    return list;
}

JoinInvites InvitesOf(World& world, int64_t guildID) {
    JoinInvites list;
    world.Data.ForEach(
        "SELECT user_id, timestamp FROM invitations WHERE guild_id = ? ORDER BY timestamp",
        [&](const Database::Row& row) {
            list.Invites.push_back(EntryOf<JoinInvite>(world, static_cast<int>(row.Int(0)), row.Int(1)));
        },
        guildID);
    return list;
}

// The request as one viewer sees it: MyCount and Seen depend on who looks, so it must be built
// anew for each member and not once for the guild. The columns are read by position and must match
// DonationColumns.
DonationRequest DonationOf(World& world, const Database::Row& row, int viewer) {
    DonationRequest request{
        .RequestID = row.Int(0),
        .Timestamp = DateTime{row.Int(1)},
        .UserID = static_cast<int>(row.Int(2)),
        .ItemTypeID = static_cast<int>(row.Int(3)),
        .Count = static_cast<int>(row.Int(4)),
        .MaxCount = static_cast<int>(row.Int(5)),
    };
    request.MyCount = static_cast<int>(
        world.Data.Int("SELECT count FROM donations WHERE request_id = ? AND user_id = ?", request.RequestID, viewer)
            .value_or(0));
    // A player's own request counts as seen without any row.
    request.Seen =
        request.UserID == viewer ||
        world.Data.Int("SELECT 1 FROM donations_seen WHERE request_id = ? AND user_id = ?", request.RequestID, viewer);
    return request;
}

// DonationOf reads these columns by position; a new one belongs at the end, and any change of
// order must be made there too.
constexpr std::string_view DonationColumns =
    "SELECT request_id, timestamp, user_id, item_type_id, count, max_count FROM donation_requests";

DonationRequests DonationsOf(World& world, int64_t guildID, int viewer) {
    DonationRequests list;
    world.Data.ForEach(
        std::string(DonationColumns) + " WHERE guild_id = ? ORDER BY timestamp",
        [&](const Database::Row& row) { list.Requests.push_back(DonationOf(world, row, viewer)); }, guildID);
    return list;
}

// As with donations, the row is the same for everyone but Helped belongs to the viewer. The
// columns are those of HelpColumns.
HelpRequest HelpOf(World& world, const Database::Row& row, int viewer) {
    HelpRequest request{
        .RequestID = row.Int(0),
        .Timestamp = DateTime{row.Int(1)},
        .UserID = static_cast<int>(row.Int(2)),
        .Count = static_cast<int>(row.Int(3)),
        .MaxCount = static_cast<int>(row.Int(4)),
        .ItemTypeID = static_cast<int>(row.Int(5)),
    };
    request.Helped =
        world.Data.Int("SELECT 1 FROM helps WHERE request_id = ? AND user_id = ?", request.RequestID, viewer)
            .has_value();
    return request;
}

constexpr std::string_view HelpColumns =
    "SELECT request_id, timestamp, user_id, count, max_count, item_type_id FROM help_requests";

HelpRequests HelpsOf(World& world, int64_t guildID, int viewer) {
    HelpRequests list;
    world.Data.ForEach(
        std::string(HelpColumns) + " WHERE guild_id = ? ORDER BY timestamp",
        [&](const Database::Row& row) { list.Requests.push_back(HelpOf(world, row, viewer)); }, guildID);
    return list;
}

// Fills in the viewer's own claim. A row in gift_claims is what makes a gift claimed, and it also
// says what came out; without one Claimed and the item fields keep their defaults.
Gift GiftOf(World& world, const Database::Row& row, int viewer) {
    Gift gift{
        .GiftID = row.Int(0),
        .ExpiresAt = DateTime{row.Int(1)},
        .SourceUserID = Int32(row, 2),
        .SourceOfferID = Int32(row, 3),
        .GiftTypeID = static_cast<int>(row.Int(4)),
    };
    world.Data.ForEach(
        "SELECT item_type_id, item_count FROM gift_claims WHERE gift_id = ? AND user_id = ?",
        [&](const Database::Row& claim) {
            gift.Claimed = true;
            gift.ItemTypeID = static_cast<int>(claim.Int(0));
            gift.ItemCount = static_cast<int>(claim.Int(1));
        },
        gift.GiftID, viewer);
    return gift;
}

constexpr std::string_view GiftColumns =
    "SELECT gift_id, expires_at, source_user_id, source_offer_id, gift_type_id FROM gifts";

// A member has the gifts given while he was one, so that moving from guild to guild brings none of theirs. A gift was
// given a lifetime before it expires. Its two parameters are the lifetime and the member.
constexpr std::string_view GivenToMember =
    " AND expires_at - ? >= (SELECT joined_at FROM members WHERE members.user_id = ?)";

// Open gifts that the viewer may have, in the order given. With a lifetime of one day, someone who
// joined at day 3.0 does not see a gift that expires at 3.5, as it was given at 2.5, but sees one
// that expires at 4.2. Someone without a membership sees none, since the comparison is then with
// null. The parameters follow the text: guild, now, lifetime, viewer.
Gifts GiftsOf(World& world, int64_t guildID, int viewer) {
    Gifts list;
    world.Data.ForEach(
        std::string(GiftColumns) + " WHERE guild_id = ? AND expires_at > ?" + std::string(GivenToMember) +
            " ORDER BY gift_id",
        [&](const Database::Row& row) { list.All.push_back(GiftOf(world, row, viewer)); }, guildID, Now(),
        GiftLifetime.Ticks, viewer);
    return list;
}

// Level stays empty for items that have none.
Inventory InventoryOf(World& world, int64_t guildID) {
    Inventory inventory;
    world.Data.ForEach(
        "SELECT type_id, count, level FROM guild_items WHERE guild_id = ? ORDER BY type_id",
        [&](const Database::Row& row) {
            inventory.Items.push_back({
                .TypeID = static_cast<int>(row.Int(0)),
                .Count = static_cast<int>(row.Int(1)),
                .Level = Int32(row, 2),
            });
        },
        guildID);
    return inventory;
}

// The player's limits, or fresh ones dated now when nothing is stored yet. RequestTimestamp is not
// the time of the last request but the moment from which the next one is free. The interval always
// comes from the current config and not from the row.
DonationLimits LimitsOf(World& world, int userID) {
    const TimeSpan interval = TimeSpan::FromSeconds(ConfigOf(world.Sheets.Tables()).DonationRequestInterval);
    DonationLimits limits{.RequestInterval = interval, .Date = DateTime{Now()}};
    world.Data.ForEach(
        "SELECT request_timestamp, date, daily_donations FROM donation_limits WHERE user_id = ?",
        [&](const Database::Row& row) {
            limits.RequestTimestamp = DateTime{row.Int(0)};
            limits.Date = DateTime{row.Int(1)};
            limits.DailyDonations = static_cast<int>(row.Int(2));
        },
        userID);
    return limits;
}

std::vector<int64_t> PlayerRequests(World& world, int userID) {
    std::vector<int64_t> ids;
    world.Data.ForEach(
        "SELECT guild_id FROM join_requests WHERE user_id = ? ORDER BY timestamp",
        [&](const Database::Row& row) { ids.push_back(row.Int(0)); }, userID);
    return ids;
}

std::vector<int64_t> PlayerInvites(World& world, int userID) {
    std::vector<int64_t> ids;
    world.Data.ForEach(
        "SELECT guild_id FROM invitations WHERE user_id = ? ORDER BY timestamp",
        [&](const Database::Row& row) { ids.push_back(row.Int(0)); }, userID);
    return ids;
}

using Sender = std::function<void(const Zarn::Message&)>;

// Holds the world by reference and the user by value, so the sender must not outlive the world;
// here it is used up within the same call.
Sender To(World& world, int userID) {
    return [&world, userID](const Zarn::Message& message) { GuildWorld::TellPlayer(world, userID, message); };
}

// The guild's lists, for a member who has just joined or was promoted. Only elders and leaders see applications and
// invitations; a member below that gets them empty, which clears what they had.
void SendManagementLists(World& world, const Sender& send, int64_t guildID, RoleType role) {
    const bool manages = role >= ConfigOf(world.Sheets.Tables()).ActivityViewMinPermissionRole;
    send(manages ? RequestsOf(world, guildID) : JoinRequests{});
    send(manages ? InvitesOf(world, guildID) : JoinInvites{});
}

// Everything about the guild that a member's client shows, built for that member. The member row
// must exist already, because the gifts are filtered by when the member joined.
void SendGuildLists(World& world, const Sender& send, int userID, int64_t guildID, RoleType role) {
    SendManagementLists(world, send, guildID, role);
    send(DonationsOf(world, guildID, userID));
    send(HelpsOf(world, guildID, userID));
    send(GiftsOf(world, guildID, userID));
    send(InventoryOf(world, guildID));
}

// Sent whether or not the player is in a guild.
void SendPlayerLists(World& world, const Sender& send, int userID) {
    send(LimitsOf(world, userID));
    send(PlayerJoinRequests{.GuildIDs = PlayerRequests(world, userID)});
    send(PlayerJoinInvites{.GuildIDs = PlayerInvites(world, userID)});
}

// The join stream: the guild first, then its lists, and always the player's own.
void OnJoin(Session& session) {
    World& world = WorldOf(session);
    const int self = Self(session).UserID;
    const Sender send = [&](const Zarn::Message& message) { session.Send(message); };
    if (const auto membership = GuildWorld::MembershipOf(world, self)) {
        // If the guild cannot be loaded its lists are left out too, and the player still gets
        // their own below.
        if (const Shared<Guild> guild = GuildWorld::Load(world, membership->GuildID)) {
            session.Send(*guild);
            SendGuildLists(world, send, self, membership->GuildID, membership->Role);
            GuildWorld::Tell(world, membership->GuildID,
                             MemberChanged{.UserID = self,
                                           .LastSeen = Clock::UtcNow(),
                                           .OnlineStatus = Member::OnlineStatusType::Online},
                             RoleType::Member, self);
        }
    }
    SendPlayerLists(world, send, self);
}

// Notes when the player was last seen and tells the guild. The player is also taken out of
// Playing, so that a battle cut short by the disconnect does not leave them listed there.
void OnDisconnect(Session& session) {
    Player& player = Self(session);
    player.LastSeen = Clock::UtcNow();
    World& world = WorldOf(session);
    world.Playing.erase(player.UserID);
    if (const auto membership = GuildWorld::MembershipOf(world, player.UserID)) {
        GuildWorld::Tell(world, membership->GuildID,
                         MemberChanged{.UserID = player.UserID,
                                       .LastSeen = player.LastSeen,
                                       .OnlineStatus = Member::OnlineStatusType::Offline},
                         RoleType::Member, player.UserID);
    }
}

// --- Settings.

std::optional<Reason> Check(const GameTables& tables, const Settings& settings) {
    const GuildConfigRow& config = ConfigOf(tables);
    // Lengths are in UTF-16 units. The characters are compared as decoded code points, because a
    // search byte by byte could accept a letter made of parts of allowed ones. An empty name
    // passes that search, so only the least length can refuse it.
    const std::string name = settings.Name.value_or("");
    const auto length = static_cast<int>(Unicode::Utf16Length(name));
    const bool allowed = Unicode::Decode(name).find_first_not_of(Unicode::Decode(tables.Config->AllowedCharacters)) ==
                         std::u32string::npos;
    if (length < config.NameLengthMin || length > config.NameLengthMax || Unicode::Trim(name) != name || !allowed) {
        return Reason::NameValidationFailed;
    }
    if (static_cast<int>(Unicode::Utf16Length(settings.Description.value_or(""))) > config.DescLengthMax) {
        return Reason::DescriptionValidationFailed;
    }
    // A choice must be a row that has an Order, which is the same rule by which PickOffered
    // chooses for the bots.
    const auto offered = [](const auto& rows, int id) {
        return std::ranges::any_of(rows, [&](const auto& row) { return row->ID == id && row->Order; });
    };
    const int requirement = settings.RatingRequirement;
    // The join mode arrives as a plain number and may lie outside the enum, so its range is
    // checked before it is stored. A requirement of 1950 passes, 75 fails on the step and 2000 is
    // one step too far.
    if (static_cast<int>(Unicode::Utf16Length(settings.Message.value_or(""))) > config.MessageLengthMax ||
        static_cast<int>(settings.JoinMode) < 0 || static_cast<int>(settings.JoinMode) > 2 || requirement < 0 ||
        requirement % RequirementStep != 0 || requirement >= RequirementStep * RequirementSteps ||
        !offered(tables.GuildIcons, settings.IconID) || !offered(tables.GuildIconColors, settings.IconColorID) ||
        !offered(tables.GuildBackgroundColors, settings.BackgroundColorID)) {
        return Reason::InvalidSettings;
    }
    return std::nullopt;
}

// The blob holds the whole settings, while name, join mode and rating requirement are copied into
// columns so that searches and OnJoin can use them in SQL. The two must be written together or a
// search would show something other than the guild itself.
void StoreSettings(World& world, int64_t guildID, const Settings& settings) {
    world.Data.Run("UPDATE guilds SET settings = ?, name = ?, join_mode = ?, rating_requirement = ? WHERE guild_id = ?",
                   Database::Blob{Zarn::ProtoBuf::Encode(settings)}, settings.Name.value_or(""), settings.JoinMode,
                   settings.RatingRequirement, guildID);
}

// Creates the guild and returns its ID. The tag is made from the ID, which exists only after the
// insert, so a random one holds its place until then. The guild has no members yet, and the caller
// must add its leader.
int64_t Found(World& world, const Settings& settings) {
    const int64_t now = Now();
    world.Data.Run("INSERT INTO guilds (tag, settings, name, join_mode, rating_requirement, invite_token, created_at, "
                   "contributions_since) VALUES (?, x'', '', 0, 0, ?, ?, ?)",
                   Encoding::ToHex(Cipher::RandomBytes(8)), Encoding::ToHex(Cipher::RandomBytes(TokenSize)), now, now);
    // Read at once, before another insert can change it.
    const int64_t guildID = world.Data.LastInsertID();
    world.Data.Run("UPDATE guilds SET tag = ? WHERE guild_id = ?", GuildWorld::TagOf(guildID), guildID);
    StoreSettings(world, guildID, settings);
    return guildID;
}

// --- Membership.

void DropRequest(World& world, int64_t guildID, int userID) {
    // Both sides are told only when a row was deleted, so calling this for a request that does not
    // exist is harmless and silent. The guild's message goes to the roles that can see
    // applications.
    if (world.Data.Run("DELETE FROM join_requests WHERE guild_id = ? AND user_id = ?", guildID, userID) > 0) {
        GuildWorld::Tell(world, guildID, JoinRequestRemoved{.UserID = userID},
                         ConfigOf(world.Sheets.Tables()).ActivityViewMinPermissionRole);
        GuildWorld::TellPlayer(world, userID, PlayerJoinRequestRemoved{.GuildID = guildID});
    }
}

// The same for invitations: the guild's managers and the invited player both lose the entry, and
// nothing is sent when there was none.
void DropInvite(World& world, int64_t guildID, int userID) {
    if (world.Data.Run("DELETE FROM invitations WHERE guild_id = ? AND user_id = ?", guildID, userID) > 0) {
        GuildWorld::Tell(world, guildID, JoinInviteRemoved{.UserID = userID},
                         ConfigOf(world.Sheets.Tables()).ActivityViewMinPermissionRole);
        GuildWorld::TellPlayer(world, userID, PlayerJoinInviteRemoved{.GuildID = guildID});
    }
}

// Declared here because Admit calls it, while its body needs the donation and help functions
// further down.
void WelcomeNewcomer(World& world, int64_t guildID, const Player& newcomer);

// Makes the player a member. They must be in no guild.
void Admit(World& world, int64_t guildID, int userID, RoleType role) {
    // Joining one guild ends every open application and invitation, including those of this guild.
    // The IDs are copied into a vector first, so rows can be deleted while the loop runs.
    for (const int64_t other : PlayerRequests(world, userID)) {
        DropRequest(world, other, userID);
    }
    for (const int64_t other : PlayerInvites(world, userID)) {
        DropInvite(world, other, userID);
    }
    world.Data.Run("INSERT INTO members (user_id, guild_id, role, joined_at) VALUES (?, ?, ?, ?)", userID, guildID,
                   role, Now());
    // The player must exist, since the result is used without a check.
    const Shared<Player> player = world.Players.Find(userID);
    GuildWorld::Tell(world, guildID,
                     MemberJoined{.Member = MakeShared<Member>(GuildWorld::MemberOf(world, *player, role))},
                     RoleType::Member, userID);
    // The player gets the guild before its lists, and both after the member row is written,
    // because the gift list reads the joining time from that row.
    GuildWorld::TellPlayer(world, userID, Joined{.Guild = GuildWorld::Load(world, guildID)});
    SendGuildLists(world, To(world, userID), userID, guildID, role);
    SendPlayerLists(world, To(world, userID), userID);
    ChatStore::EnterGuildChat(world, userID, guildID);
    // Last, so that requests which bots place for the newcomer arrive as additions after the lists
    // and are not already part of them.
    WelcomeNewcomer(world, guildID, *player);
}

// Changes a role and tells the guild. The management lists are sent only when the change crosses
// the role that may see them, in either direction: if that role is Elder, Veteran to Elder sends
// the full lists, Elder to Veteran sends empty ones, and Member to Veteran sends none.
void SetRole(World& world, int64_t guildID, int userID, RoleType role) {
    // Read before the update, since afterwards the old role is gone and the crossing could not be
    // noticed.
    const auto before = GuildWorld::MembershipOf(world, userID);
    world.Data.Run("UPDATE members SET role = ? WHERE user_id = ?", role, userID);
    GuildWorld::Tell(world, guildID, MemberChanged{.UserID = userID, .Role = role});
    const RoleType manager = ConfigOf(world.Sheets.Tables()).ActivityViewMinPermissionRole;
    if (before && (before->Role >= manager) != (role >= manager)) {
        SendManagementLists(world, To(world, userID), guildID, role);
    }
}

// Takes the member out; the guild keeps a leader, and goes when its last member does.
void Dismiss(World& world, int64_t guildID, int userID, Left::ReasonType reason) {
    // Read before the row is deleted, because it decides below whether a new leader is needed.
    const auto membership = GuildWorld::MembershipOf(world, userID);
    world.Data.Run("DELETE FROM members WHERE user_id = ?", userID);
    // The member's open requests go too, so that the guild does not go on giving to somebody who
    // has left.
    world.Data.Run("DELETE FROM donation_requests WHERE user_id = ? AND guild_id = ?", userID, guildID);
    world.Data.Run("DELETE FROM help_requests WHERE user_id = ? AND guild_id = ?", userID, guildID);
    GuildWorld::TellPlayer(world, userID, Left{.Reason = reason});
    SendPlayerLists(world, To(world, userID), userID);
    ChatStore::LeaveGuildChat(world, userID, guildID);
    const std::vector<int> rest = GuildWorld::MemberIDs(world, guildID);
    // An empty guild is deleted and there is nobody left to tell.
    if (rest.empty()) {
        world.Data.Run("DELETE FROM guilds WHERE guild_id = ?", guildID);
        return;
    }
    GuildWorld::Tell(world, guildID, MemberLeft{.UserID = userID});
    if (membership && membership->Role == RoleType::Leader) {
        // The heir is the member with the highest role, then the one who joined first, then the
        // lowest ID. A value is certain here because the list of remaining members was not empty.
        const auto heir = world.Data.Int(
            "SELECT user_id FROM members WHERE guild_id = ? ORDER BY role DESC, joined_at, user_id LIMIT 1", guildID);
        SetRole(world, guildID, static_cast<int>(*heir), RoleType::Leader);
    }
}

// Founds a guild with the player as its leader. The price is taken last, after every check that
// can refuse, so a refused request costs nothing.
void OnCreateGuild(Session& session, const CreateGuild& request) {
    World& world = WorldOf(session);
    Player& player = Self(session);
    if (GuildWorld::MembershipOf(world, player.UserID)) {
        Refuse(session, Reason::YouAlreadyInGuild);
        return;
    }
    if (!request.Settings) {
        Refuse(session, Reason::InvalidSettings);
        return;
    }
    if (const auto refusal = Check(session.Tables(), *request.Settings)) {
        Refuse(session, *refusal);
        return;
    }
    Belongings belongings(session);
    if (!belongings.TrySpendConverting(Price(ConfigOf(session.Tables()).CreationPrice))) {
        Refuse(session, Reason::InsufficientItems);
        return;
    }
    Admit(world, Found(world, *request.Settings), player.UserID, RoleType::Leader);
}

// The guild must exist, as the loaded result is used without a check.
GuildInfo InfoOf(World& world, int64_t guildID) {
    return GuildWorld::InfoOf(world, *GuildWorld::Load(world, guildID));
}

// Runs a query whose first column is a guild ID and loads each guild it finds. The arguments fill
// the question marks in order, so they must be passed as they appear in the text. The order of the
// rows is kept.
std::vector<GuildInfo> Search(World& world, const std::string& sql, auto&&... args) {
    std::vector<GuildInfo> found;
    world.Data.ForEach(
        sql, [&](const Database::Row& row) { found.push_back(InfoOf(world, row.Int(0))); }, args...);
    return found;
}

void OnSearchSuggestedGuilds(Session& session, const SearchSuggestedGuilds&) {
    World& world = WorldOf(session);
    // Guilds that the player could join or apply to: not by invitation only, a requirement within
    // their rating and room left. The fullest come first, so nearly full guilds get filled before
    // small ones, and the ID settles ties.
    session.Send(SearchResults{
        .Guilds = Search(world,
                         "SELECT g.guild_id FROM guilds g WHERE g.join_mode != ? AND g.rating_requirement <= ? AND "
                         "(SELECT COUNT(*) FROM members m WHERE m.guild_id = g.guild_id) < ? "
                         "ORDER BY (SELECT COUNT(*) FROM members m WHERE m.guild_id = g.guild_id) DESC, g.guild_id "
                         "LIMIT ?",
                         JoinMode::Invite, Self(session).Rating, ConfigOf(session.Tables()).MaxSize, SuggestedCount),
        .SuggestedGuilds = true,
    });
}

// Finds the filter anywhere in a name. Percent sign, underscore and backslash are escaped so that
// they stand for themselves: a_b becomes %a\_b%. The query must name the backslash as its escape
// character. An empty filter gives %%, which fits every name.
std::string LikePattern(std::string_view filter) {
    std::string pattern = "%";
    for (const char c : filter) {
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "%";
}

// Looks for the filter within the name or for a tag equal to it. The inner select counts the
// members once as size, so that the conditions and the order can share it.
void OnSearchGuilds(Session& session, const SearchGuilds& request) {
    World& world = WorldOf(session);
    const int maxSize = ConfigOf(session.Tables()).MaxSize;
    const std::string filter(Unicode::Trim(request.Filter.value_or("")));
    session.Send(SearchResults{
        .Guilds = Search(world,
                         "SELECT guild_id FROM (SELECT g.guild_id, g.name, g.tag, g.join_mode, g.rating_requirement, "
                         "(SELECT COUNT(*) FROM members m WHERE m.guild_id = g.guild_id) AS size FROM guilds g) "
                         "WHERE (name LIKE ? ESCAPE '\\' OR tag = ?) AND size >= ? AND (? OR size < ?) "
                         "AND (NOT ? OR (join_mode != ? AND rating_requirement <= ? AND size < ?)) "
                         "ORDER BY size DESC, guild_id LIMIT ?",
                         LikePattern(filter), filter, request.MinimumMemberCount, request.ShowFullGuilds, maxSize,
                         request.ShowOnlyForMe, JoinMode::Invite, Self(session).Rating, maxSize, SearchLimit),
    });
}

// A given ID goes before a tag. An unknown guild is answered too, with an empty result, so the
// client is not left waiting.
void OnGetGuild(Session& session, const GetGuild& request) {
    World& world = WorldOf(session);
    const std::optional<int64_t> guildID =
        request.GuildID ? request.GuildID : GuildWorld::FindByTag(world, request.GuildTag.value_or(""));
    session.Send(GetGuildResult{.Guild = guildID ? GuildWorld::Load(world, *guildID) : nullptr});
}

// Decides between joining at once, applying and refusing. An invitation or the link's token passes
// over the join mode and the rating, but not the size. Without one, an open guild with room takes
// a player whose rating suffices; the others refuse or note an application.
void OnJoin(Session& session, const Join& request) {
    World& world = WorldOf(session);
    Player& player = Self(session);
    const std::optional<int64_t> guildID =
        request.GuildID ? request.GuildID : GuildWorld::FindByTag(world, request.GuildTag.value_or(""));
    if (!guildID || !GuildWorld::Exists(world, *guildID)) {
        Refuse(session, Reason::InvalidGuild);
        return;
    }
    if (GuildWorld::MembershipOf(world, player.UserID)) {
        Refuse(session, Reason::YouAlreadyInGuild);
        return;
    }
    const std::string token =
        world.Data.Text("SELECT invite_token FROM guilds WHERE guild_id = ?", *guildID).value_or("");
    // Either way counts: the token from the guild's link, or an invitation addressed to this
    // player.
    const bool invited =
        (request.InviteToken && *request.InviteToken == token) ||
        world.Data.Int("SELECT 1 FROM invitations WHERE guild_id = ? AND user_id = ?", *guildID, player.UserID);
    const auto mode =
        static_cast<JoinMode>(*world.Data.Int("SELECT join_mode FROM guilds WHERE guild_id = ?", *guildID));
    const int64_t requirement = *world.Data.Int("SELECT rating_requirement FROM guilds WHERE guild_id = ?", *guildID);
    const bool full = IsFull(world, *guildID);
    if (invited && full) {
        Refuse(session, Reason::GuildFull);
        return;
    }
    if (invited || (mode == JoinMode::Open && !full && player.Rating >= static_cast<float>(requirement))) {
        Admit(world, *guildID, player.UserID, RoleType::Member);
        return;
    }
    // From here on the player can only apply, which a guild by invitation does not allow. An open
    // guild that was full also comes this far, so its visitor becomes an applicant.
    if (mode == JoinMode::Invite) {
        Refuse(session, Reason::InviteOnly);
        return;
    }
    if (player.Rating < static_cast<float>(requirement)) {
        Refuse(session, Reason::RatingRequirement);
        return;
    }
    const int64_t now = Now();
    // Applying again leaves the first row and its time as they are, and the guild is not told
    // twice. The player gets the notice in both cases.
    if (world.Data.Run("INSERT OR IGNORE INTO join_requests VALUES (?, ?, ?)", *guildID, player.UserID, now) > 0) {
        GuildWorld::Tell(
            world, *guildID,
            JoinRequestAdded{.Request = MakeShared<JoinRequest>(EntryOf<JoinRequest>(world, player.UserID, now))},
            ConfigOf(session.Tables()).ActivityViewMinPermissionRole);
    }
    session.Notify(PlayerJoinRequestAdded{.GuildID = *guildID});
}

void OnCancelJoinRequest(Session& session, const CancelJoinRequest& request) {
    DropRequest(WorldOf(session), request.GuildID, Self(session).UserID);
    // Sent even when no such application was stored, so that a client showing an outdated entry
    // loses it.
    session.Notify(PlayerJoinRequestRemoved{.GuildID = request.GuildID});
}

void OnDeclineJoinInvite(Session& session, const DeclineJoinInvite& request) {
    DropInvite(WorldOf(session), request.GuildID, Self(session).UserID);
    // Sent whether or not an invitation was found, as with a cancelled application.
    session.Notify(PlayerJoinInviteRemoved{.GuildID = request.GuildID});
}

// The same configured role decides who sees applications and invitations and who may act on them.
RoleType Manager(Session& session) {
    return ConfigOf(session.Tables()).ActivityViewMinPermissionRole;
}

void OnAcceptJoinRequest(Session& session, const AcceptJoinRequest& request) {
    const auto membership = Require(session, Manager(session));
    if (!membership) {
        return;
    }
    World& world = WorldOf(session);
    // The application may have been withdrawn or handled by another manager in the meantime. The
    // asker then gets the current list in place of a refusal.
    if (!world.Data.Int("SELECT 1 FROM join_requests WHERE guild_id = ? AND user_id = ?", membership->GuildID,
                        request.UserID)) {
        session.Send(JoinRequests(RequestsOf(world, membership->GuildID)));
        return;
    }
    // Someone who is in a guild by now cannot be admitted, as Admit requires. The outdated
    // application is dropped so that it does not come up again.
    if (GuildWorld::MembershipOf(world, request.UserID)) {
        DropRequest(world, membership->GuildID, request.UserID);
        Refuse(session, Reason::PlayerAlreadyInGuild);
        return;
    }
    // The application stays, so it can be accepted once there is room.
    if (IsFull(world, membership->GuildID)) {
        Refuse(session, Reason::GuildFull);
        return;
    }
    Admit(world, membership->GuildID, request.UserID, RoleType::Member);
}

void OnDeclineJoinRequest(Session& session, const DeclineJoinRequest& request) {
    if (const auto membership = Require(session, Manager(session))) {
        DropRequest(WorldOf(session), membership->GuildID, request.UserID);
    }
}

// Invites a player given by ID or, without one, by tag. Each outcome is answered with a result
// code, except too low a role, which Require refuses. A full guild may still invite; the size is
// checked when the player joins.
void OnSendJoinInvite(Session& session, const SendJoinInvite& request) {
    using Result = SendJoinInviteResponse::ResultCode;
    const auto membership = Require(session, Manager(session));
    if (!membership) {
        return;
    }
    World& world = WorldOf(session);
    const std::string tag = request.UserTag.value_or("");
    // The tag is not stored but worked out from the user ID, so finding one means going through
    // the players. An empty tag fits nobody.
    const Shared<Player> invitee =
        request.UserID ? world.Players.Find(*request.UserID) : world.Players.FindFirst([&](const Player& player) {
            return !tag.empty() && Standing::TagOf(player.UserID) == tag;
        });
    const auto answer = [&](Result result) { session.Send(SendJoinInviteResponse{.Result = result}); };
    if (!invitee || invitee->IsBot) {
        return answer(Result::InvalidPlayer);
    }
    // Only membership of this guild stands in the way. A player in another guild can be invited
    // and take it up after leaving.
    if (const auto theirs = GuildWorld::MembershipOf(world, invitee->UserID);
        theirs && theirs->GuildID == membership->GuildID) {
        return answer(Result::AlreadyInYourGuild);
    }
    const int64_t now = Now();
    // No row inserted means that an invitation is already open, which keeps its first time and is
    // not announced again.
    if (world.Data.Run("INSERT OR IGNORE INTO invitations VALUES (?, ?, ?)", membership->GuildID, invitee->UserID,
                       now) == 0) {
        return answer(Result::AlreadyInvited);
    }
    GuildWorld::Tell(
        world, membership->GuildID,
        JoinInviteAdded{.Invite = MakeShared<JoinInvite>(EntryOf<JoinInvite>(world, invitee->UserID, now))},
        Manager(session));
    GuildWorld::TellPlayer(world, invitee->UserID, PlayerJoinInviteAdded{.GuildID = membership->GuildID});
    answer(Result::Ok);
}

void OnCancelJoinInvite(Session& session, const CancelJoinInvite& request) {
    if (const auto membership = Require(session, Manager(session))) {
        DropInvite(WorldOf(session), membership->GuildID, request.UserID);
    }
}

// Hands out the token that the guild got in Found and does not make a new one, so links given out
// earlier go on working beside this one.
void OnCreateInviteLink(Session& session, const CreateInviteLink&) {
    const auto membership = Require(session, Manager(session));
    if (!membership) {
        return;
    }
    const std::string token =
        Data(session).Text("SELECT invite_token FROM guilds WHERE guild_id = ?", membership->GuildID).value_or("");
    session.Send(InviteLinkCreated{
        .URL = fmt::format("pellmoor://guild_invite?tag={}&token={}", GuildWorld::TagOf(membership->GuildID), token)});
}

void OnRemoveMember(Session& session, const RemoveMember& request) {
    const auto membership = Require(session);
    if (!membership) {
        return;
    }
    World& world = WorldOf(session);
    // Leaving is the same request with one's own ID, and any role may do it.
    if (request.UserID == Self(session).UserID) {
        Dismiss(world, membership->GuildID, request.UserID, Left::ReasonType::Leave);
        return;
    }
    const auto target = GuildWorld::MembershipOf(world, request.UserID);
    // Removing takes at least an Elder whose role is not below the target's, so an Elder may
    // remove another Elder. A Leader can be removed by nobody else.
    if (!target || target->GuildID != membership->GuildID || membership->Role < RoleType::Elder ||
        membership->Role < target->Role || target->Role == RoleType::Leader) {
        Refuse(session, Reason::MaxRoles);
        return;
    }
    Dismiss(world, membership->GuildID, request.UserID, Left::ReasonType::Remove);
}

void OnSetMemberRole(Session& session, const SetMemberRole& request) {
    const auto membership = Require(session);
    if (!membership) {
        return;
    }
    World& world = WorldOf(session);
    const auto target = GuildWorld::MembershipOf(world, request.UserID);
    // The distance between the asked and the present role. Without a target it is meaningless, but
    // the check below refuses that case first.
    const int step = static_cast<int>(request.Role) - (target ? static_cast<int>(target->Role) : 0);
    // One step at a time, never above the asker's own role, and a guild always keeps its one leader.
    if (!target || target->GuildID != membership->GuildID || membership->Role < RoleType::Elder ||
        membership->Role < target->Role || (step != 1 && step != -1) || request.Role < RoleType::Member ||
        request.Role > membership->Role || target->Role == RoleType::Leader) {
        Refuse(session, Reason::MaxRoles);
        return;
    }
    const auto limit =
        std::ranges::find(session.Tables().GuildRoles, request.Role, [](const auto& row) { return row->Role; });
    // Leadership can only be handed over by the leader, since the asked role may not exceed the
    // asker's. The new leader is set first and the old one then steps down to Elder, so the guild
    // is not without a leader in between. The limit below is not asked for in this exchange.
    if (request.Role == RoleType::Leader) {
        SetRole(world, membership->GuildID, request.UserID, RoleType::Leader);
        SetRole(world, membership->GuildID, Self(session).UserID, RoleType::Elder);
        return;
    }
    // A role without a row or without a maximum has no limit. The target is not yet in the role,
    // so a count equal to the maximum already refuses: with 4 allowed and 4 present, a fifth is
    // turned away.
    if (limit != session.Tables().GuildRoles.end() && (*limit)->MaxCount &&
        Data(session).Int("SELECT COUNT(*) FROM members WHERE guild_id = ? AND role = ?", membership->GuildID,
                          request.Role) >= *(*limit)->MaxCount) {
        Refuse(session, Reason::MaxRoles);
        return;
    }
    SetRole(world, membership->GuildID, request.UserID, request.Role);
}

void OnUpdateSettings(Session& session, const UpdateSettings& request) {
    // This takes an Elder by fixed rule, not the configured role that the applications use.
    const auto membership = Require(session, RoleType::Elder);
    if (!membership) {
        return;
    }
    if (!request.Settings) {
        Refuse(session, Reason::InvalidSettings);
        return;
    }
    if (const auto refusal = Check(session.Tables(), *request.Settings)) {
        Refuse(session, *refusal);
        return;
    }
    // The new settings replace the old as a whole, so the client must send every field and not
    // only those that changed.
    StoreSettings(WorldOf(session), membership->GuildID, *request.Settings);
    GuildWorld::Tell(WorldOf(session), membership->GuildID, SettingsChanged{.Settings = request.Settings});
}

// --- Contributions.

void Contribute(World& world, int userID, std::string_view column, int amount) {
    // The column is one of four fixed names, never outside input.
    static const std::map<std::string_view, std::string> statements{
        {"donations", "UPDATE members SET donations = donations + ? WHERE user_id = ?"},
        {"helps", "UPDATE members SET helps = helps + ? WHERE user_id = ?"},
        {"keys", "UPDATE members SET keys = keys + ? WHERE user_id = ?"},
        {"shards", "UPDATE members SET shards = shards + ? WHERE user_id = ?"},
    };
    // A name that is not in the table throws here and does not reach the database.
    world.Data.Run(statements.at(column), amount, userID);
}

// Starts a new period for the guilds whose period has ended, or for the one guild given.
void ResetContributions(Database& data, int64_t now, std::optional<int64_t> guildID = std::nullopt) {
    // With no guild given the null makes the last condition true for all. The ID is therefore
    // bound twice, once for each question mark.
    const char* due = "SELECT guild_id FROM guilds WHERE contributions_since + ? <= ? AND (? IS NULL OR guild_id = ?)";
    // The members must be cleared first. Once the second statement has moved contributions_since
    // forward, the guilds are no longer due and their members would not be found.
    data.Run(
        fmt::format("UPDATE members SET donations = 0, helps = 0, keys = 0, shards = 0 WHERE guild_id IN ({})", due),
        ContributionPeriod.Ticks, now, guildID, guildID);
    // The new period starts now and not where the old one ended: one begun at day 0 and reset at
    // day 7.5 next ends at day 14.5.
    data.Run("UPDATE guilds SET contributions_since = ? WHERE contributions_since + ? <= ? AND (? IS NULL OR guild_id "
             "= ?)",
             now, ContributionPeriod.Ticks, now, guildID, guildID);
}

// Only the roles that the activity view is for may see the counts.
void OnGetContributions(Session& session, const GetContributions&) {
    const auto membership = Require(session, Manager(session));
    if (!membership) {
        return;
    }
    // A period that has ended is reset here too, so that the answer never names a reset that is past.
    ResetContributions(Data(session), Now(), membership->GuildID);
    const int64_t since =
        Data(session).Int("SELECT contributions_since FROM guilds WHERE guild_id = ?", membership->GuildID).value_or(0);
    Contributions contributions{.Since = DateTime{since}, .ResetsAt = DateTime{since} + ContributionPeriod};
    Data(session).ForEach(
        "SELECT user_id, donations, helps, keys, shards FROM members WHERE guild_id = ? "
        "ORDER BY joined_at, user_id",
        [&](const Database::Row& row) {
            contributions.Members.push_back({
                .UserID = static_cast<int>(row.Int(0)),
                .Donations = static_cast<int>(row.Int(1)),
                .Helps = static_cast<int>(row.Int(2)),
                .Keys = static_cast<int>(row.Int(3)),
                .Shards = static_cast<int>(row.Int(4)),
            });
        },
        membership->GuildID);
    session.Send(contributions);
}

// --- Donations.

Ptr<const ArenaRow> ArenaOf(World& world, Player& player) {
    return Standing::ArenaOf(world.Sheets.Tables(), player);
}

// The donation rules for an item's rarity in a player's arena, or none when such items cannot be
// donated there. A row without a rarity is passed over, so an item without one never matches.
// Arenas are compared by address, so the arena must come from the same tables.
Ptr<const GuildDonationConfigRow> DonationRowFor(const GameTables& tables, const ArenaRow& arena, const ItemRow& item) {
    for (const Ptr<const GuildDonationConfigRow> row : tables.GuildDonationConfig) {
        if (row->Arena.Get() == &arena && row->Rarity && row->Rarity == item.Rarity) {
            return row;
        }
    }
    return nullptr;
}

// An arena without a row allows 0 a day, which refuses every donation.
int DailyLimitFor(const GameTables& tables, const ArenaRow& arena) {
    for (const Ptr<const GuildDonationArenaConfigRow> row : tables.GuildDonationArenaConfig) {
        if (row->Arena.Get() == &arena) {
            return row->DailyDonationLimit;
        }
    }
    return 0;
}

// Replaces the whole row, so a caller must pass limits read with LimitsOf and then changed; fields
// left at their defaults would wipe the stored ones. The values go in by column order.
void StoreLimits(World& world, int userID, const DonationLimits& limits) {
    world.Data.Run("INSERT OR REPLACE INTO donation_limits VALUES (?, ?, ?, ?)", userID, limits.RequestTimestamp.Ticks,
                   limits.Date.Ticks, limits.DailyDonations);
}

// The day's count, taken as 0 when it was counted on an earlier day.
int DonatedToday(const DonationLimits& limits) {
    // Days are counted in whole UTC days, so the count starts anew at midnight and not 24 hours
    // after the last donation. With 7 donated on day 100, this gives 7 on day 100 and 0 on day
    // 101.
    const int64_t today = Now() / TimeSpan::TicksPerDay;
    return limits.Date.Ticks / TimeSpan::TicksPerDay == today ? limits.DailyDonations : 0;
}

// The row is turned into a message separately for each member, because Seen and MyCount differ:
// the requester has seen it, the others have not.
void TellRequestAdded(World& world, int64_t guildID, int64_t requestID) {
    for (const int userID : GuildWorld::MemberIDs(world, guildID)) {
        world.Data.ForEach(
            std::string(DonationColumns) + " WHERE request_id = ?",
            [&](const Database::Row& row) {
                GuildWorld::TellPlayer(
                    world, userID,
                    DonationRequestAdded{.Request = MakeShared<DonationRequest>(DonationOf(world, row, userID))});
            },
            requestID);
    }
}

// The requester's own earlier request makes room for a new one.
int64_t PlaceDonationRequest(World& world, int64_t guildID, int userID, const ItemRow& item, int count) {
    // The members are told before the rows are deleted, as the IDs come from those rows.
    world.Data.ForEach(
        "SELECT request_id FROM donation_requests WHERE user_id = ? AND guild_id = ?",
        [&](const Database::Row& row) {
            GuildWorld::Tell(world, guildID, DonationRequestRemoved{.RequestID = row.Int(0)});
        },
        userID, guildID);
    world.Data.Run("DELETE FROM donation_requests WHERE user_id = ? AND guild_id = ?", userID, guildID);
    world.Data.Run(
        "INSERT INTO donation_requests (guild_id, user_id, item_type_id, max_count, timestamp) VALUES (?, ?, "
        "?, ?, ?)",
        guildID, userID, item.ID, count, Now());
    // Must be read right after the insert above.
    const int64_t requestID = world.Data.LastInsertID();
    TellRequestAdded(world, guildID, requestID);
    return requestID;
}

// Asks the guild for copies of a card. A request before the wait is over costs a hurry price, and
// each request, paid for or not, starts a new full wait. How many copies are asked for comes from
// the config and not from the client.
void OnRequestDonations(Session& session, const RequestDonations& request) {
    const auto membership = Require(session);
    if (!membership) {
        return;
    }
    World& world = WorldOf(session);
    const GameTables& tables = session.Tables();
    Player& player = Self(session);
    const Ptr<const ItemRow> item = tables.Items.Find(request.ItemTypeID);
    // The item must exist, be marked as one that can be requested and have a row for the player's
    // arena and its rarity.
    const Ptr<const GuildDonationConfigRow> row =
        item && item->CanRequest.value_or(false) ? DonationRowFor(tables, *ArenaOf(world, player), *item) : nullptr;
    if (!row) {
        Refuse(session, Reason::CanNotRequestDonations);
        return;
    }
    DonationLimits limits = LimitsOf(world, player.UserID);
    const int64_t remaining = limits.RequestTimestamp.Ticks - Now();
    if (remaining > 0) {
        // The hurry price shrinks with the wait that is left.
        const CurrencyAmount& hurry = ConfigOf(tables).DonationRequestHurryPrice;
        // With 2 of 8 hours left the share is 0.25, and a price of 10 becomes 2.5, rounded up to
        // 3. Rounding up means that a short rest of the wait is not free when there is a price.
        // The share stops at 1, since a stored wait can exceed an interval that was shortened
        // later, and the divisor is at least 1.
        const double share = static_cast<double>(remaining) / std::max<int64_t>(1, limits.RequestInterval.Ticks);
        const int cost = static_cast<int>(std::ceil(hurry.Count * std::min(1.0, share)));
        if (!hurry.Item || !Belongings(session).TrySpend(Price(hurry.Item, cost))) {
            Refuse(session, Reason::CanNotRequestDonations);
            // Sent with the refusal so that the client shows the wait as the server has it.
            session.Send(limits);
            return;
        }
    }
    PlaceDonationRequest(world, membership->GuildID, player.UserID, *item, row->RequestCount);
    // Only the time changes; the day's donation count read above is written back as it was.
    limits.RequestTimestamp = DateTime{Now()} + limits.RequestInterval;
    StoreLimits(world, player.UserID, limits);
    session.Send(limits);
}

// Copies go from the donor to the requester; bots conjure theirs.
Reason Donation(World& world, Player& donor, int64_t requestID, int count) {
    // All limits are checked before anything moves. A count that is too large is refused as a
    // whole and not cut down. Mind the return value: InvalidGuild also stands at the end of a
    // completed donation, and OnDonate looks at the donations table as well.
    const GameTables& tables = world.Sheets.Tables();
    const auto membership = GuildWorld::MembershipOf(world, donor.UserID);
    std::optional<int64_t> guildID;
    int requester = 0, itemTypeID = 0, given = 0, wanted = 0;
    world.Data.ForEach(
        "SELECT guild_id, user_id, item_type_id, count, max_count FROM donation_requests WHERE "
        "request_id = ?",
        [&](const Database::Row& row) {
            guildID = row.Int(0);
            requester = static_cast<int>(row.Int(1));
            itemTypeID = static_cast<int>(row.Int(2));
            given = static_cast<int>(row.Int(3));
            wanted = static_cast<int>(row.Int(4));
        },
        requestID);
    // Also catches a request that has been deleted since, because guildID is then still empty.
    if (!membership || !guildID || *guildID != membership->GuildID) {
        return Reason::InvalidGuild;
    }
    const Ptr<const ItemRow> item = tables.Items.Find(itemTypeID);
    // The donor's arena sets the rules here, not the requester's.
    const Ptr<const GuildDonationConfigRow> row =
        item ? DonationRowFor(tables, *ArenaOf(world, donor), *item) : nullptr;
    DonationLimits limits = LimitsOf(world, donor.UserID);
    const int mine = static_cast<int>(
        world.Data.Int("SELECT count FROM donations WHERE request_id = ? AND user_id = ?", requestID, donor.UserID)
            .value_or(0));
    // With 10 wanted and 8 given, 2 more pass and 3 do not.
    if (requester == donor.UserID || !row || count <= 0 || given + count > wanted) {
        return Reason::DonationLimit;
    }
    if (DonatedToday(limits) + count > DailyLimitFor(tables, *ArenaOf(world, donor))) {
        return Reason::DailyDonationLimit;
    }
    // The row also limits what one donor gives to a single request, counted over all of their
    // donations to it.
    if (mine + count > row->DonateCount) {
        return Reason::DonationLimit;
    }
    const auto session = world.Sessions.find(donor.UserID);
    if (!donor.IsBot) {
        std::optional<Belongings> belongings;
        // A connected player's belongings are reached through the session and those of anyone else
        // through the player alone. The same choice is made wherever a player may be offline.
        session != world.Sessions.end() ? belongings.emplace(*session->second) : belongings.emplace(tables, donor);
        if (belongings->Count(*item) < count || !belongings->TrySpend(Price(item, count))) {
            return Reason::InsufficientItems;
        }
        // The reward is per card, so donating 3 gives each bundle 3 times.
        for (const BundleReward& reward : row->DonationRewardPerCard) {
            belongings->Give({reward.Bundle, count, reward.Multiplier});
        }
    }
    // Bots keep no cards, so a donation to one only counts in the request.
    if (const Shared<Player> receiver = world.Players.Find(requester); receiver && !receiver->IsBot) {
        const auto theirs = world.Sessions.find(requester);
        theirs != world.Sessions.end() ? (void)Belongings(*theirs->second).Give(*item, count)
                                       : (void)Belongings(tables, *receiver).Give(*item, count);
    }
    world.Data.Run("UPDATE donation_requests SET count = count + ? WHERE request_id = ?", count, requestID);
    // Several donations by one member to the same request add up in one row, which is what the
    // donor's limit above is measured by.
    world.Data.Run("INSERT INTO donations VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count",
                   requestID, donor.UserID, count);
    // The count must be worked out while Date is still the old one. With 5 donated yesterday and 1
    // now this gives 1; with the date set first it would give 6.
    limits.DailyDonations = DonatedToday(limits) + count;
    limits.Date = DateTime{Now()};
    StoreLimits(world, donor.UserID, limits);
    Contribute(world, donor.UserID, "donations", count);
    GuildWorld::Tell(
        world, *guildID,
        DonationRequestChanged{.RequestID = requestID, .SourceUserID = donor.UserID, .Count = given + count});
    GuildWorld::TellPlayer(world, donor.UserID, limits);
    return Reason::InvalidGuild;
}

void OnDonate(Session& session, const Donate& request) {
    const Reason result = Donation(WorldOf(session), Self(session), request.RequestID, request.Count);
    // InvalidGuild counts as success only together with a donation by this player to the request.
    // Every other result is passed on as the refusal.
    const bool done = Data(session)
                          .Int("SELECT 1 FROM donations WHERE request_id = ? AND user_id = ?", request.RequestID,
                               Self(session).UserID)
                          .has_value();
    if (result != Reason::InvalidGuild || !done) {
        Refuse(session, result);
    }
}

void OnSetDonationRequestsSeen(Session& session, const SetDonationRequestsSeen&) {
    if (const auto membership = Require(session)) {
        // Marks all of the guild's present requests at once. Those marked before are ignored, and
        // requests placed later start as unseen.
        Data(session).Run("INSERT OR IGNORE INTO donations_seen SELECT request_id, ? FROM donation_requests WHERE "
                          "guild_id = ?",
                          Self(session).UserID, membership->GuildID);
    }
}

// --- Help.

// A bot's request has no item behind it: helping it shortens nothing.
int64_t PlaceHelpRequest(World& world, int64_t guildID, int userID, int64_t itemID, int itemTypeID) {
    // The item's ID is stored so that ApplyHelp can find its timer later. How many may help is
    // fixed in the row when it is placed, so a change of the config leaves open requests as they
    // are.
    world.Data.Run("INSERT INTO help_requests (guild_id, user_id, item_id, item_type_id, max_count, timestamp) VALUES "
                   "(?, ?, ?, ?, ?, ?)",
                   guildID, userID, itemID, itemTypeID, ConfigOf(world.Sheets.Tables()).HelpMaxCount, Now());
    const int64_t requestID = world.Data.LastInsertID();
    world.Data.ForEach(
        std::string(HelpColumns) + " WHERE request_id = ?",
        [&](const Database::Row& row) {
            // Built for each member, since Helped is the viewer's own. The requester is among
            // those told.
            for (const int member : GuildWorld::MemberIDs(world, guildID)) {
                GuildWorld::TellPlayer(
                    world, member, HelpRequestAdded{.Request = MakeShared<HelpRequest>(HelpOf(world, row, member))});
            }
        },
        requestID);
    return requestID;
}

void OnRequestHelp(Session& session, const RequestHelp& request) {
    const auto membership = Require(session);
    if (!membership) {
        return;
    }
    Belongings belongings(session);
    Zarn::Protocol::Item* item = belongings.Find(request.ItemID);
    // Help needs a timer that is still running and no earlier request for it.
    if (!item || !item->Timer || *item->Timer <= Clock::UtcNow() || item->GuildHelpRequestID) {
        Refuse(session, Reason::InsufficientItems);
        return;
    }
    const int64_t requestID =
        PlaceHelpRequest(WorldOf(session), membership->GuildID, Self(session).UserID, item->ItemID, item->TypeID);
    // Kept on the item itself, so that asking again for the same item is refused above.
    item->GuildHelpRequestID = requestID;
    session.Notify(Zarn::Protocol::UpdateItemGuildHelpRequest{.ItemID = item->ItemID, .GuildHelpRequestID = requestID});
}

// Shortens the item's timer by a share of what is left, at least by the least duration.
void ApplyHelp(World& world, int owner, int64_t itemID) {
    const Shared<Player> player = world.Players.Find(owner);
    if (!player) {
        return;
    }
    const GuildConfigRow& config = ConfigOf(world.Sheets.Tables());
    const auto session = world.Sessions.find(owner);
    std::optional<Belongings> belongings;
    // The owner is often offline when others help, and the timer is shortened all the same.
    session != world.Sessions.end() ? belongings.emplace(*session->second)
                                    : belongings.emplace(world.Sheets.Tables(), *player);
    Zarn::Protocol::Item* item = belongings->Find(itemID);
    if (!item || !item->Timer) {
        return;
    }
    const DateTime now = Clock::UtcNow();
    // With a share of 0.1 and a least duration of 60 seconds, 1000 seconds left lose 100, while
    // 300 left lose 60 and not 30. The result never lies before now, so 40 seconds left end the
    // wait at once.
    const int64_t left = std::max<int64_t>(0, item->Timer->Ticks - now.Ticks);
    const int64_t cut = std::max<int64_t>(static_cast<int64_t>(left * config.HelpDuration),
                                          config.HelpMinDuration * TimeSpan::TicksPerSecond);
    item->Timer = DateTime{std::max(now.Ticks, item->Timer->Ticks - cut)};
    GuildWorld::TellPlayer(world, owner, Zarn::Protocol::UpdateItemTimer{.ItemID = itemID, .Timer = item->Timer});
}

// Helps every open request of others in the guild that the helper has not helped yet. Returns how many.
int HelpAll(World& world, Player& helper) {
    // Gathers the open requests first and then works through the list, because each step changes
    // the rows that the query reads. The query leaves out requests by the helper, full ones and
    // those helped before, so calling this twice in a row finds nothing the second time.
    const auto membership = GuildWorld::MembershipOf(world, helper.UserID);
    if (!membership) {
        return 0;
    }
    struct Open {
        int64_t RequestID, ItemID;
        int Owner, Count;
    };
    std::vector<Open> open;
    world.Data.ForEach(
        "SELECT request_id, item_id, user_id, count FROM help_requests r WHERE guild_id = ? AND "
        "user_id != ? AND count < max_count AND NOT EXISTS (SELECT 1 FROM helps h WHERE "
        "h.request_id = r.request_id AND h.user_id = ?)",
        [&](const Database::Row& row) {
            open.push_back({row.Int(0), row.Int(1), static_cast<int>(row.Int(2)), static_cast<int>(row.Int(3))});
        },
        membership->GuildID, helper.UserID, helper.UserID);
    for (const Open& request : open) {
        // This row is what keeps the helper from helping the same request again.
        world.Data.Run("INSERT INTO helps VALUES (?, ?)", request.RequestID, helper.UserID);
        world.Data.Run("UPDATE help_requests SET count = count + 1 WHERE request_id = ?", request.RequestID);
        Contribute(world, helper.UserID, "helps", 1);
        ApplyHelp(world, request.Owner, request.ItemID);
        // The count comes from the list read above plus this one help, which matches the row just
        // updated.
        GuildWorld::Tell(world, membership->GuildID,
                         HelpRequestChanged{.RequestID = request.RequestID,
                                            .SourceUserID = helper.UserID,
                                            .Count = request.Count + 1});
    }
    // One reward for the whole round: 3 requests helped at a count of 5 give 15. A count of 0 is
    // taken as 1. Bots get none.
    if (!open.empty() && !helper.IsBot) {
        const auto session = world.Sessions.find(helper.UserID);
        std::optional<Belongings> belongings;
        session != world.Sessions.end() ? belongings.emplace(*session->second)
                                        : belongings.emplace(world.Sheets.Tables(), helper);
        for (const BundleReward& reward : ConfigOf(world.Sheets.Tables()).HelpReward) {
            belongings->Give(
                {reward.Bundle, static_cast<int>(open.size()) * std::max(1, reward.Count), reward.Multiplier});
        }
    }
    return static_cast<int>(open.size());
}

void OnHelp(Session& session, const Help&) {
    if (Require(session)) {
        // Helps everything open at once; the request does not name which.
        HelpAll(WorldOf(session), Self(session));
    }
}

// --- Gifts and the guild's inventory.

void ChangeGuildItem(World& world, int64_t guildID, const CurrencyItemRow& item, int delta,
                     std::optional<int> level = std::nullopt) {
    // Asked before the insert below, since afterwards the row always exists. It decides whether
    // the members hear of a new item or of a changed one.
    const bool had =
        world.Data.Int("SELECT 1 FROM guild_items WHERE guild_id = ? AND type_id = ?", guildID, item.ID).has_value();
    world.Data.Run("INSERT INTO guild_items VALUES (?, ?, 0, NULL) ON CONFLICT DO NOTHING", guildID, item.ID);
    // The row is there by now, so a first delivery and a later one take the same path. The count
    // stops at 0: 3 less 5 gives 0. Without a level the stored one is kept.
    world.Data.Run(
        "UPDATE guild_items SET count = MAX(0, count + ?), level = COALESCE(?, level) WHERE guild_id = ? AND "
        "type_id = ?",
        delta, level, guildID, item.ID);
    Protocol::Guilds::Item now{.TypeID = item.ID};
    // Read back, because the stored count can differ from the plain sum when it was stopped at 0.
    world.Data.ForEach(
        "SELECT count, level FROM guild_items WHERE guild_id = ? AND type_id = ?",
        [&](const Database::Row& row) {
            now.Count = static_cast<int>(row.Int(0));
            now.Level = Int32(row, 1);
        },
        guildID, item.ID);
    if (had) {
        GuildWorld::Tell(world, guildID,
                         InventoryChanged{.ItemTypeID = item.ID, .Count = now.Count, .Level = now.Level});
    } else {
        GuildWorld::Tell(world, guildID, InventoryAdded{.Item = MakeShared<Protocol::Guilds::Item>(now)});
    }
}

// An item that the guild has never had counts as 0.
int GuildCount(World& world, int64_t guildID, const CurrencyItemRow& item) {
    return static_cast<int>(
        world.Data.Int("SELECT count FROM guild_items WHERE guild_id = ? AND type_id = ?", guildID, item.ID)
            .value_or(0));
}

// The main chest's level, which is stored on the guild's shard item. It starts at 1 and stays
// within the table, because callers use level less 1 as an index. The upper bound is at least 1
// even for an empty table, since clamp needs its bounds in order.
int ChestLevel(World& world, int64_t guildID, const GameTables& tables) {
    const auto level = world.Data.Int("SELECT level FROM guild_items WHERE guild_id = ? AND type_id = ?", guildID,
                                      tables.WellKnown[CurrencyItemRow::GuildGiftShard]->ID);
    return std::clamp<int>(static_cast<int>(level.value_or(1)), 1,
                           std::max<int>(1, static_cast<int>(tables.GuildMainGiftLevels.size())));
}

void AddGift(World& world, int64_t guildID, const GuildGiftRow& row, std::optional<int> source,
             std::optional<int> offer) {
    // One row serves the whole guild and each member claims it for themselves. Source and offer
    // stay empty for a gift that came from the main chest.
    world.Data.Run(
        "INSERT INTO gifts (guild_id, gift_type_id, source_user_id, source_offer_id, expires_at) VALUES (?, ?, "
        "?, ?, ?)",
        guildID, row.ID, source, offer, (DateTime{Now()} + GiftLifetime).Ticks);
    const int64_t giftID = world.Data.LastInsertID();
    world.Data.ForEach(
        std::string(GiftColumns) + " WHERE gift_id = ?",
        [&](const Database::Row& gift) {
            // Built for each member, because GiftOf fills in that member's claim.
            for (const int userID : GuildWorld::MemberIDs(world, guildID)) {
                GuildWorld::TellPlayer(world, userID, GiftAdded{.Gift = MakeShared<Gift>(GiftOf(world, gift, userID))});
            }
        },
        giftID);
}

// Enough shards raise the main chest's level, and enough keys then open the chest of that level.
void AddKeysAndShards(World& world, int64_t guildID, int keys, int shards) {
    // Adds first, then looks for an upgrade and at last for a chest to open, so that new shards
    // can raise the level of the chest that the same delivery opens.
    const GameTables& tables = world.Sheets.Tables();
    const Ptr<const CurrencyItemRow> key = tables.WellKnown[CurrencyItemRow::GuildGiftKey];
    const Ptr<const CurrencyItemRow> shard = tables.WellKnown[CurrencyItemRow::GuildGiftShard];
    if (keys != 0) {
        ChangeGuildItem(world, guildID, *key, keys);
    }
    if (shards != 0) {
        // The present level is passed along because the first shards create the row without one.
        ChangeGuildItem(world, guildID, *shard, shards, ChestLevel(world, guildID, tables));
    }
    if (tables.GuildMainGiftLevels.empty()) {
        return;
    }
    const int level = ChestLevel(world, guildID, tables);
    const GuildMainGiftLevelRow& current = *tables.GuildMainGiftLevels[level - 1];
    // Spends the shards and raises the level by one: with 12 shards and 10 required, 2 remain. One
    // call raises at most one level; what is left over counts at the next delivery.
    if (current.UpgradeRequirement && current.UpgradeRequirement->Item &&
        GuildCount(world, guildID, *shard) >= current.UpgradeRequirement->Count) {
        ChangeGuildItem(world, guildID, *shard, -current.UpgradeRequirement->Count, level + 1);
    }
    // The level is read again, as the upgrade above may have just changed it.
    const GuildMainGiftLevelRow& opened = *tables.GuildMainGiftLevels[ChestLevel(world, guildID, tables) - 1];
    if (opened.OpenRequirement.Item && opened.OpenRequirement.Count > 0 && opened.Reward &&
        GuildCount(world, guildID, *key) >= opened.OpenRequirement.Count) {
        // The keys are spent and the chest becomes a gift. It goes through AddGift alone and not
        // through Credit, so opening a chest does not bring keys that would open another. At most
        // one chest opens in each call.
        ChangeGuildItem(world, guildID, *key, -opened.OpenRequirement.Count);
        AddGift(world, guildID, *opened.Reward, std::nullopt, std::nullopt);
    }
}

// What a gift adds to the guild: the keys and shards of its reward.
void Credit(World& world, int64_t guildID, const GuildGiftRow& row, std::optional<int> source) {
    const GameTables& tables = world.Sheets.Tables();
    // Counted as the gift's label counts them, so that the guild gets what its members were shown.
    const ItemTotals totals = Bundles::Evaluate(std::span(row.GuildReward.begin(), row.GuildReward.end()), 1, 1);
    // A reward without keys or without shards gives 0, and AddKeysAndShards then leaves that item
    // alone.
    const auto amountOf = [&totals](const CurrencyItemRow& item) {
        const auto found = totals.find(item.ID);
        return found == totals.end() ? 0 : found->second;
    };
    const int keys = amountOf(*tables.WellKnown[CurrencyItemRow::GuildGiftKey]);
    const int shards = amountOf(*tables.WellKnown[CurrencyItemRow::GuildGiftShard]);
    AddKeysAndShards(world, guildID, keys, shards);
    // The amounts also count towards the weekly contributions of the member who brought the gift.
    if (source) {
        Contribute(world, *source, "keys", keys);
        Contribute(world, *source, "shards", shards);
    }
}

// Gives the player their share of one gift and returns it. Nothing comes back, and nothing is
// given, when the gift is of another guild, has expired, was claimed before, or was given before
// the player joined. All of that is checked in one query, so both handlers below keep the same
// rules.
std::optional<Protocol::ItemCountPair> Claim(Session& session, int64_t giftID, int64_t guildID) {
    World& world = WorldOf(session);
    std::optional<int> typeID;
    world.Data.ForEach(
        "SELECT gift_type_id FROM gifts WHERE gift_id = ? AND guild_id = ? AND expires_at > ? AND NOT "
        "EXISTS (SELECT 1 FROM gift_claims c WHERE c.gift_id = gifts.gift_id AND c.user_id = ?)" +
            std::string(GivenToMember),
        [&](const Database::Row& row) { typeID = static_cast<int>(row.Int(0)); }, giftID, guildID, Now(),
        Self(session).UserID, GiftLifetime.Ticks, Self(session).UserID);
    const Ptr<const GuildGiftRow> row = typeID ? session.Tables().GuildGifts.Find(*typeID) : nullptr;
    if (!row || !row->PersonalReward) {
        return std::nullopt;
    }
    Belongings(session).Give(*row->PersonalReward, 1);
    // Records the item and the count of 1, which GiftOf later shows as what came out of the gift.
    // The row also stops a second claim.
    world.Data.Run("INSERT INTO gift_claims VALUES (?, ?, ?, 1)", giftID, Self(session).UserID,
                   row->PersonalReward->ID);
    session.Send(GiftChanged{.GiftID = giftID, .ItemTypeID = row->PersonalReward->ID, .ItemCount = 1});
    return Protocol::ItemCountPair{.TypeID = row->PersonalReward->ID, .Count = 1};
}

void OnClaimGift(Session& session, const ClaimGift& request) {
    if (const auto membership = Require(session)) {
        if (!Claim(session, request.GiftID, membership->GuildID)) {
            // A failed claim means that the client's list is out of date, so it gets the current
            // one in place of a refusal.
            session.Send(GiftsOf(WorldOf(session), membership->GuildID, Self(session).UserID));
        }
    }
}

// Claims every open gift of one placement and answers with the items together. Each gift still
// sends its own change from Claim. The answer goes out even when it is empty.
void OnClaimGifts(Session& session, const ClaimGifts& request) {
    const auto membership = Require(session);
    if (!membership) {
        return;
    }
    ClaimGiftsResult result;
    for (const Gift& gift : GiftsOf(WorldOf(session), membership->GuildID, Self(session).UserID).All) {
        const Ptr<const GuildGiftRow> row = session.Tables().GuildGifts.Find(gift.GiftTypeID);
        // Claim checks again and may still return nothing, so only what was really given is
        // listed.
        if (!gift.Claimed && row && row->Placement == request.Placement) {
            if (const auto item = Claim(session, gift.GiftID, membership->GuildID)) {
                result.Items.push_back(*item);
            }
        }
    }
    session.Send(result);
}

// --- The bots' world.

constexpr int BotGuildCount = 12;
// Each guild takes the word at its own index, so there must be at least BotGuildCount of them. The
// nouns repeat instead: guild 0 is Amber Wardens and guild 6 is Gale Wardens.
constexpr std::array BotGuildWords{"Amber", "Brass",  "Cinder", "Dawn", "Ember",   "Frost",
                                   "Gale",  "Hollow", "Iron",   "Jade", "Kestrel", "Lantern"};
constexpr std::array BotGuildNouns{"Wardens", "Lancers", "Keepers", "Rovers", "Company", "Circle"};
// What the bots wrote of their guilds. Members write these texts themselves, so they are not localized.
constexpr std::array BotDescriptions{"Friendly and active. We donate every day.", "Casual players, no pressure.",
                                     "Climbing the arenas together. Ask for help any time.",
                                     "Veterans welcome. Be kind, be active."};
constexpr std::array BotMessages{"Request your cards, we will fill them!", "Chest night on Friday.", ""};
constexpr std::array Countries{"BR", "CA", "DE", "ES", "FI", "FR", "GB", "JP", "KR", "NO", "SE", "US"};

// The bots' own dice, seeded anew in each run so that the world differs from one start to the next.
Zarn::Xoshiro128& Dice() {
    // One generator for each thread, so threads do not share its state.
    thread_local Zarn::Xoshiro128 dice(std::random_device{}());
    return dice;
}

// A random ID among the rows that have an Order, or 0 when there are none. The upper bound of
// Range is exclusive, so the size can be passed as it stands.
int PickOffered(const auto& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) {
        if (row->Order) {
            ids.push_back(row->ID);
        }
    }
    return ids.empty() ? 0 : ids[Dice().Range(0, static_cast<int>(ids.size()))];
}

void MakeBotWorld(World& world) {
    // Called at every join and on every tick, so this mark in the database makes it happen once
    // for a world and not once for each run of the server.
    if (world.Data.Int("SELECT value FROM meta WHERE key = 'bot_guilds'")) {
        return;
    }
    const GameTables& tables = world.Sheets.Tables();
    for (int index = 0; index < BotGuildCount; ++index) {
        // Guilds get stronger with their index: the first has a band of 0 and the last one of
        // 1650, and members' ratings lie within 300 above it.
        const int band = index * 150;
        // Guilds 3, 7 and 11 get mode 2, guilds 2, 5 and 8 get mode 1, and the other six get mode
        // 0.
        const auto mode = static_cast<JoinMode>(index % 4 == 3 ? 2 : index % 3 == 2 ? 1 : 0);
        Settings settings{
            .Name = fmt::format("{} {}", BotGuildWords[index], BotGuildNouns[index % BotGuildNouns.size()]),
            .Description = BotDescriptions[index % BotDescriptions.size()],
            .JoinMode = mode,
            .RatingRequirement = index < 4 ? 0 : (band / 2) / RequirementStep * RequirementStep,
            .IconID = PickOffered(tables.GuildIcons),
            .IconColorID = PickOffered(tables.GuildIconColors),
            .BackgroundColorID = PickOffered(tables.GuildBackgroundColors),
            .Message = BotMessages[index % BotMessages.size()],
        };
        const int64_t guildID = Found(world, settings);
        // The first guild is full from the start, and the others have 7 to 15 members, which
        // leaves room for at least one plain Member in each.
        const int size = index == 0 ? ConfigOf(tables).MaxSize : Dice().Range(7, 16);
        for (int place = 0; place < size; ++place) {
            Player& bot = *world.Players.Create();
            bot.IsBot = true;
            bot.UserName = Bots::RandomName(tables);
            bot.CountryCode = Countries[Dice().Range(0, static_cast<int>(Countries.size()))];
            bot.Rating = static_cast<float>(band + Dice().Range(0, 300));
            // Somewhere within the last two days, so that the bots do not all seem to have left at
            // one moment.
            bot.LastSeen = Clock::UtcNow() - TimeSpan::FromMinutes(Dice().Range(1, 60 * 48));
            const RoleType role = place == 0  ? RoleType::Leader
                                  : place < 3 ? RoleType::Elder
                                  : place < 6 ? RoleType::Veteran
                                              : RoleType::Member;
            // Written straight to the table and not through Admit, so no join messages go out.
            // Adding the place keeps the joining times in order, which matters when a guild needs
            // an heir.
            world.Data.Run("INSERT INTO members (user_id, guild_id, role, joined_at) VALUES (?, ?, ?, ?)", bot.UserID,
                           guildID, role, Now() + place);
        }
    }
    // Written after all the guilds are there.
    world.Data.Run("INSERT INTO meta VALUES ('bot_guilds', 1)");
}

// A gift that a bot won or bought, as a player's win or purchase would bring it. Only won ones, when asked.
void BotGift(World& world, int64_t guildID, const Player& bot, bool won = false) {
    const GameTables& tables = world.Sheets.Tables();
    std::vector<Ptr<const GuildGiftRow>> gifts;
    for (const Ptr<const GuildGiftRow> gift : tables.GuildGifts) {
        // Free gifts are always possible and premium ones only when the gift need not be a won
        // one.
        if (gift->Placement == Gift::Placement::Free || (!won && gift->Placement == Gift::Placement::Premium)) {
            gifts.push_back(gift);
        }
    }
    if (gifts.empty()) {
        return;
    }
    const GuildGiftRow& gift = *gifts[Dice().Range(0, static_cast<int>(gifts.size()))];
    std::optional<int> offerID;
    if (gift.Placement == Gift::Placement::Premium) {
        // A premium gift names the first offer that brings it. When no offer does, the source
        // offer stays empty.
        for (const Ptr<const OfferRow> offer : tables.Offers) {
            if (offer->GuildReward.Get() == &gift) {
                offerID = offer->ID;
                break;
            }
        }
    }
    AddGift(world, guildID, gift, bot.UserID, offerID);
    Credit(world, guildID, gift, bot.UserID);
}

// A player who joins a guild of bots finds something to give to and something to help with: a bot asks for a card that
// the newcomer holds, if there is one, and for help with a chest, unless bots have such requests open already.
void WelcomeNewcomer(World& world, int64_t guildID, const Player& newcomer) {
    const GameTables& tables = world.Sheets.Tables();
    // Bots are told apart by their player and not by the member row, so each member is looked up.
    std::vector<int> bots;
    for (const int member : GuildWorld::MemberIDs(world, guildID)) {
        if (const Shared<Player> player = world.Players.Find(member); player && player->IsBot) {
            bots.push_back(member);
        }
    }
    if (bots.empty() || newcomer.IsBot) {
        return;
    }
    // Finds open requests by any present member except the newcomer. The two uses below each pass
    // the guild twice and then the newcomer.
    const std::string openOfBots = "WHERE guild_id = ? AND count < max_count AND user_id IN (SELECT user_id FROM "
                                   "members WHERE guild_id = ? AND user_id != ?)";
    if (!world.Data.Int("SELECT 1 FROM donation_requests " + openOfBots, guildID, guildID, newcomer.UserID)) {
        Player& bot = *world.Players.Find(bots[Dice().Range(0, static_cast<int>(bots.size()))]);
        Ptr<const ItemRow> card;
        for (const Zarn::Protocol::Item& item : newcomer.Items) {
            const Ptr<const ItemRow> row = tables.Items.Find(item.TypeID);
            // The card must be one that the newcomer holds and that can be requested in the bot's
            // arena. The first that fits is taken.
            if (row && item.Count > 0 && row->CanRequest.value_or(false) &&
                DonationRowFor(tables, *ArenaOf(world, bot), *row)) {
                card = row;
                break;
            }
        }
        if (card) {
            PlaceDonationRequest(world, guildID, bot.UserID, *card,
                                 DonationRowFor(tables, *ArenaOf(world, bot), *card)->RequestCount);
        }
    }
    // The first loot box in the table stands in as the chest. The request names its type, with 0
    // as the item's ID.
    const auto chest = std::ranges::find_if(
        tables.Items, [](const Ptr<const ItemRow> item) { return static_cast<bool>(item.As<LootBoxItemRow>()); });
    if (chest != tables.Items.end() &&
        !world.Data.Int("SELECT 1 FROM help_requests " + openOfBots, guildID, guildID, newcomer.UserID)) {
        const int bot = bots[Dice().Range(0, static_cast<int>(bots.size()))];
        PlaceHelpRequest(world, guildID, bot, 0, (*chest)->ID);
    }
}

// Now and then a bot requests cards, donates to a request of its guild, gives a gift or helps. A guild without a gift
// gets a won one at once, so that a player who has just joined sees some.
void LiveBots(World& world) {
    const GameTables& tables = world.Sheets.Tables();
    const int64_t now = Now();
    // Runs for each session and not for each guild, so a guild with two members online gets two
    // throws of the dice in one tick.
    for (auto& [userID, session] : world.Sessions) {
        const auto membership = GuildWorld::MembershipOf(world, userID);
        if (!membership) {
            continue;
        }
        std::vector<int> bots;
        for (const int member : GuildWorld::MemberIDs(world, membership->GuildID)) {
            if (const Shared<Player> player = world.Players.Find(member); player && player->IsBot) {
                bots.push_back(member);
            }
        }
        if (bots.empty()) {
            continue;
        }
        // Looks for a gift that this very player may see, not merely one in the guild. Someone who
        // has just joined therefore gets one even when older gifts are open.
        if (!world.Data.Int("SELECT 1 FROM gifts WHERE guild_id = ? AND expires_at > ?" + std::string(GivenToMember) +
                                " LIMIT 1",
                            membership->GuildID, now, GiftLifetime.Ticks, userID)) {
            BotGift(world, membership->GuildID,
                    *world.Players.Find(bots[Dice().Range(0, static_cast<int>(bots.size()))]), true);
        }
        // About twice a minute per guild with a player online, a bot comes, goes, starts or ends a battle.
        if (Dice().Range(0, 150) == 0) {
            Player& bot = *world.Players.Find(bots[Dice().Range(0, static_cast<int>(bots.size()))]);
            auto& presence = world.BotPresence[bot.UserID];
            const bool leaves = Dice().Range(0, 2) == 0;
            // An offline bot comes online, and one in a battle goes back to being online. One that
            // is online leaves or starts a battle with equal chance, so no bot goes from a battle
            // straight to offline.
            presence = presence == Member::OnlineStatusType::Offline ? Member::OnlineStatusType::Online
                       : presence == Member::OnlineStatusType::Playing
                           ? Member::OnlineStatusType::Online
                           : (leaves ? Member::OnlineStatusType::Offline : Member::OnlineStatusType::Playing);
            if (presence == Member::OnlineStatusType::Offline) {
                // Members see this time for a bot that is offline, so it is set as the bot leaves.
                bot.LastSeen = Clock::UtcNow();
            }
            GuildWorld::TellPresence(world, bot);
        }
        // About once a minute per guild with a player online.
        if (Dice().Range(0, 300) != 0) {
            continue;
        }
        Player& bot = *world.Players.Find(bots[Dice().Range(0, static_cast<int>(bots.size()))]);
        // Four equal chances. The last value falls to the default, which helps every open request
        // of the others.
        switch (Dice().Range(0, 4)) {
        case 0: {
            std::vector<Ptr<const ItemRow>> cards;
            for (const Ptr<const ItemRow> item : tables.Items) {
                // Only cards that have donation rules for the bot's arena, so that the count
                // looked up below exists.
                if (item->CanRequest.value_or(false) && DonationRowFor(tables, *ArenaOf(world, bot), *item)) {
                    cards.push_back(item);
                }
            }
            if (!cards.empty()) {
                const Ptr<const ItemRow> card = cards[Dice().Range(0, static_cast<int>(cards.size()))];
                PlaceDonationRequest(world, membership->GuildID, bot.UserID, *card,
                                     DonationRowFor(tables, *ArenaOf(world, bot), *card)->RequestCount);
            }
            break;
        }
        case 1: {
            // The oldest open request of another member comes first, whether it is a player's or a
            // bot's.
            const auto request =
                world.Data.Int("SELECT request_id FROM donation_requests WHERE guild_id = ? AND user_id "
                               "!= ? AND count < max_count ORDER BY timestamp LIMIT 1",
                               membership->GuildID, bot.UserID);
            if (request) {
                // One copy at a time. The result is dropped, as a bot that has reached a limit
                // simply does nothing this time.
                Donation(world, bot, *request, 1);
            }
            break;
        }
        case 2: BotGift(world, membership->GuildID, bot); break;
        default: HelpAll(world, bot); break;
        }
        (void)now;
    }
}

// Resets the weekly contributions, and lets gifts expire.
void KeepGuilds(World& world) {
    const int64_t now = Now();
    ResetContributions(world.Data, now);
    // Lists and claims test the expiry themselves as well, since a gift can run out between two
    // ticks. This only clears the rows away, and does so before the bots look for open gifts.
    world.Data.Run("DELETE FROM gifts WHERE expires_at <= ?", now);
    LiveBots(world);
}

} // namespace

// Brings a gift to the guild of the player who won or bought it; without a guild nothing happens.
// The members hear of the gift before they hear of the keys and shards it adds.
void GiveGuildGift(World& world, int userID, const GuildGiftRow& gift, std::optional<int> offerID) {
    if (const auto membership = GuildWorld::MembershipOf(world, userID)) {
        AddGift(world, membership->GuildID, gift, userID, offerID);
        Credit(world, membership->GuildID, gift, userID);
    }
}

// Takes keys and shards for the guild of the player. False means that the item is neither, or that
// the player has no guild, and that nothing was added. Items are compared by address, so the row
// must come from the world's own tables.
bool AddToGuildInventory(World& world, int userID, const ItemRow& item, int count) {
    const GameTables& tables = world.Sheets.Tables();
    const auto membership = GuildWorld::MembershipOf(world, userID);
    const bool key = &item == tables.WellKnown[CurrencyItemRow::GuildGiftKey].Get();
    const bool shard = &item == tables.WellKnown[CurrencyItemRow::GuildGiftShard].Get();
    if (!membership || !(key || shard)) {
        return false;
    }
    AddKeysAndShards(world, membership->GuildID, key ? count : 0, shard ? count : 0);
    return true;
}

void RegisterGuilds(Handlers& handlers) {
    handlers.OnJoin.Subscribe([](Session& session) {
        // The bots' guilds come before the join itself, so that even the first player of a world
        // enters one that has guilds.
        MakeBotWorld(session.GetWorld());
        OnJoin(session);
    });
    handlers.OnDisconnect.Subscribe(&OnDisconnect);
    handlers.OnWorldTick.Subscribe([](World& world) {
        MakeBotWorld(world);
        KeepGuilds(world);
    });
    handlers.On(&OnCreateGuild);
    handlers.On(&OnSearchSuggestedGuilds);
    handlers.On(&OnSearchGuilds);
    handlers.On(&OnGetGuild);
    // The type is named because OnJoin has two overloads, one for the session's join and one for
    // the request to join a guild, and the address alone would be ambiguous.
    handlers.On<Join>(&OnJoin);
    handlers.On(&OnCancelJoinRequest);
    handlers.On(&OnDeclineJoinInvite);
    handlers.On(&OnAcceptJoinRequest);
    handlers.On(&OnDeclineJoinRequest);
    handlers.On(&OnSendJoinInvite);
    handlers.On(&OnCancelJoinInvite);
    handlers.On(&OnCreateInviteLink);
    handlers.On(&OnRemoveMember);
    handlers.On(&OnSetMemberRole);
    handlers.On(&OnUpdateSettings);
    handlers.On(&OnGetContributions);
    handlers.On(&OnRequestDonations);
    handlers.On(&OnDonate);
    handlers.On(&OnSetDonationRequestsSeen);
    handlers.On(&OnRequestHelp);
    handlers.On(&OnHelp);
    handlers.On(&OnClaimGift);
    handlers.On(&OnClaimGifts);
}

} // namespace Server
