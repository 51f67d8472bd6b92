/*
 * Sends the player's account on joining, looks up profiles, and handles name changes and the
 * claiming of level rewards. SendAccount gives the full state and doubles as the correction when a
 * claim is refused. A profile is sought in the last opponent, then among the real players, then
 * among the ranked bots, and the first hit is sent. A new player gets a random name, which does
 * not pass through CheckName.
 */
#include "server/modules/modules.h"

#include "game/data/rows/config_rows.h"
#include "platform/text/unicode.h"
#include "server/modules/rankings.h"
#include "server/rules/belongings.h"
#include "server/rules/bots.h"
#include "server/rules/chat_store.h"
#include "server/rules/guild_world.h"
#include "server/rules/standing.h"

namespace Server {
namespace {

using NameStatus = Protocol::SetUserNameResponse::ValidationStatus;

void SendAccount(Session& session) {
    Player& player = session.GetPlayer();
    session.Send(Protocol::Account{
        .Profile = MakeShared<Protocol::PlayerProfile>(Standing::ProfileOf(session.Tables(), player)),
        .Credentials = Standing::CredentialsOf(player),
        .LastClaimedLevelReward = player.LastClaimedLevelReward,
        .Permissions = ChatStore::IsModerator(session.GetWorld(), player.UserID)
                           ? std::optional(Protocol::Permissions::ChatModeration)
                           : std::nullopt,
    });
}

void OnGetPlayerProfile(Session& session, const Protocol::GetPlayerProfile& request) {
    // May be null for a player who has not had such an opponent, so it is tested before its ID is
    // read.
    const Shared<Protocol::PlayerProfile> bot = session.GetPlayer().LastOpponent;
    // The last opponent is shown with the deck it played.
    if (bot && bot->UserID == request.UserID) {
        session.Send(*bot);
    } else if (const Shared<Player> player = session.GetWorld().Players.Find(request.UserID)) {
        Protocol::PlayerProfile profile = Standing::ProfileOf(session.Tables(), *player);
        World& world = session.GetWorld();
        // The guild is added here, after ProfileOf. If the membership or the guild itself cannot
        // be found, the profile is sent without it.
        if (const auto membership = GuildWorld::MembershipOf(world, player->UserID)) {
            if (const auto guild = GuildWorld::Load(world, membership->GuildID)) {
                profile.GuildInfo = MakeShared<Protocol::Guilds::GuildInfo>(GuildWorld::InfoOf(world, *guild));
            }
        }
        session.Send(profile);
    } else if (const std::optional<Protocol::PlayerProfile> ranked = RankedProfile(session, request.UserID)) {
        session.Send(*ranked);
    }
}

// Reports the first rule that a name breaks, in the order of length, outer spaces, and characters.
// Both length limits are themselves allowed.
NameStatus CheckName(const ConfigRow& config, const std::string& name) {
    // Counted in UTF-16 units, not bytes: "é" counts as 1 although it takes two bytes in UTF-8,
    // and an emoji outside the basic plane counts as 2.
    const auto length = static_cast<int64_t>(Unicode::Utf16Length(name));
    if (length < config.NameLengthMin || length > config.NameLengthMax) {
        return NameStatus::FailedLength;
    }
    if (Unicode::Trim(name) != name) {
        return NameStatus::FailedTrim;
    }
    // Both strings are decoded to code points first. A search over the raw bytes could accept a
    // character put together from the bytes of others.
    const bool allowed =
        Unicode::Decode(name).find_first_not_of(Unicode::Decode(config.AllowedCharacters)) == std::u32string::npos;
    return allowed ? NameStatus::Success : NameStatus::FailedCharacters;
}

void OnSetUserName(Session& session, const Protocol::SetUserName& request) {
    const NameStatus status = CheckName(*session.Tables().Config, request.UserName.value_or(""));
    if (status == NameStatus::Success) {
        session.GetPlayer().UserName = request.UserName;
    }
    // Answered in any case, with the name as it was asked for; the status tells whether it was
    // stored.
    session.Send(Protocol::SetUserNameResponse{.UserName = request.UserName, .Status = status});
}

void OnClaimPlayerLevelReward(Session& session, const Protocol::ClaimPlayerLevelReward&) {
    const GameTables& tables = session.Tables();
    // A reference, so that raising it below changes the player.
    int32_t& claimed = session.GetPlayer().LastClaimedLevelReward;
    Belongings belongings(session);
    // Rewards are claimed one level at a time and in order: after level 4 only level 5 can be
    // claimed, and only once the player's XP has reached the lower bound of its row.
    const auto next = std::ranges::find(tables.PlayerLevels, claimed + 1, &PlayerLevelRow::Level);
    if (next == tables.PlayerLevels.end() ||
        belongings.Count(*tables.WellKnown[CurrencyItemRow::Xp]) < (*next)->LowerBound) {
        // Refused, be it for want of a further level or of XP. The account carries the last level
        // claimed, which sets the client right.
        SendAccount(session);
        return;
    }
    ++claimed;
    belongings.Give({(*next)->Reward, 1, 1});
}

} // namespace

void RegisterProfiles(Handlers& handlers) {
    handlers.OnNewPlayer.Subscribe(
        [](World& world, Player& player) { player.UserName = Bots::RandomName(world.Sheets.Tables()); });
    handlers.OnJoin.Subscribe(&SendAccount);
    handlers.On(&OnGetPlayerProfile);
    handlers.On(&OnSetUserName);
    handlers.On(&OnClaimPlayerLevelReward);
}

} // namespace Server
