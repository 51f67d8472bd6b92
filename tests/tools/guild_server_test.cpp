/*
 * Sends guild requests over the client's connection and checks the outcome from up to three sides:
 * the refusals that came back, the client's own guild state and the membership that the server
 * holds. The helpers arrange gold, gems and roles directly in the server's world, while the
 * actions under test go through messages. Sync stands between sending and checking, since the
 * answers have to arrive first. Received messages pile up during a test, so later counts of
 * refusals include the earlier ones.
 */
#include "game/data/game_data.h"
#include "game/data/game_tables.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/items/inventory.h"
#include "game/systems/social/guilds.h"
#include "protocol/campaigns.h"
#include "protocol/guilds.h"
#include "server/rules/belongings.h"
#include "server/rules/guild_world.h"
#include "support/client_test.h"

namespace {

namespace Wire = Protocol::Guilds;
using Reason = Wire::GuildError::ReasonType;
using Role = Wire::Member::RoleType;
using testing::ElementsAre;
using testing::Field;

class GuildServerTest : public ClientTest {
protected:
    void SetUp() override {
        Boot();
        WithPlayer([](Server::Player& player) { player.Rating = 100; });
    }

    // Only the name differs between calls, so a refusal comes down to the name, the price or the
    // sender's role.
    static Shared<Wire::Settings> Settings(std::string name) {
        return MakeShared<Wire::Settings>(Wire::Settings{
            .Name = std::move(name), .Description = "Us", .IconID = 1, .IconColorID = 2, .BackgroundColorID = 3});
    }

    void GiveGold(int count) {
        // Fetched before entering the world, because AccountUserID enters it by itself through
        // WithPlayer.
        const int me = AccountUserID();
        m_server->WithWorld([&](Server::World& world) {
            const GameTables& tables = world.Sheets.Tables();
            Server::Belongings(tables, *world.Players.Find(me)).Give(*tables.WellKnown[CurrencyItemRow::Gold], count);
        });
    }

    // Gold that is missing is otherwise paid in gems.
    void TakeGems() {
        const int me = AccountUserID();
        m_server->WithWorld([&](Server::World& world) {
            const GameTables& tables = world.Sheets.Tables();
            Server::Belongings belongings(tables, *world.Players.Find(me));
            const Ptr<const ItemRow> gem = tables.WellKnown[CurrencyItemRow::Gem];
            // Spends exactly the number held, which leaves zero gems whatever the player started
            // with.
            belongings.TrySpend(Price(gem, belongings.Count(*gem)));
        });
    }

    int AccountUserID() {
        int id = 0;
        WithPlayer([&](Server::Player& player) { id = player.UserID; });
        return id;
    }

    // A bot guild of the given join mode that has room, and its members.
    std::pair<int64_t, std::vector<int>> BotGuild(Wire::Settings::JoinModeType mode) {
        std::pair<int64_t, std::vector<int>> found;
        m_server->WithWorld([&](Server::World& world) {
            // Guilds with a rating requirement or with 30 or more members are left out, so that
            // the join mode alone decides how a join is answered. If no guild matches, the ID
            // stays 0.
            world.Data.ForEach(
                "SELECT guild_id FROM guilds WHERE join_mode = ? AND rating_requirement = 0 AND "
                "(SELECT COUNT(*) FROM members m WHERE m.guild_id = guilds.guild_id) < 30 LIMIT 1",
                [&](const Server::Database::Row& row) { found.first = row.Int(0); }, mode);
            found.second = Server::GuildWorld::MemberIDs(world, found.first);
        });
        return found;
    }

    // Asks the server rather than the client, so it also works for bots. The result is empty for a
    // user who is in no guild.
    std::optional<Server::GuildWorld::Membership> MembershipOf(int userID) {
        std::optional<Server::GuildWorld::Membership> membership;
        m_server->WithWorld(
            [&](Server::World& world) { membership = Server::GuildWorld::MembershipOf(world, userID); });
        return membership;
    }

    // Lists the reasons in the order of arrival, from the start of the test and not just since the
    // last Sync.
    std::vector<Reason> Refusals() {
        std::vector<Reason> reasons;
        for (const Wire::GuildError& error : Received<Wire::GuildError>()) {
            reasons.push_back(error.Reason);
        }
        return reasons;
    }
};

TEST_F(GuildServerTest, TheGoldThatAFoundingLacksIsPaidInGemsAsTheShortageViewOffers) {
    const Price price(GameData::GuildConfig->CreationPrice);
    const int gems = Inventory::Instance->Count(CurrencyItemRow::Gem);
    const std::optional<Price> missing = Inventory::Instance->GetMissingItems(price);
    // The test only makes sense if the starting gold does not cover the price.
    ASSERT_TRUE(missing);
    bool paid = false;
    // The client takes the payment from its own inventory first, before the server has heard of
    // the founding. The server must then arrive at the same counts.
    Inventory::Instance->TryPredictSpend(
        price, [&] { paid = true; }, nullptr, true);
    ASSERT_TRUE(paid);
    Zarn::Connection::Send(Wire::CreateGuild{.Settings = Settings("Rich Folk")});
    Sync();
    EXPECT_TRUE(Refusals().empty());
    EXPECT_TRUE(Guilds::Instance->Guild());
    EXPECT_EQ(Inventory::Instance->Count(CurrencyItemRow::Gold), 0);
    // All the gold goes, and the gems pay just for the missing part. If the price were 500 and 200
    // gold were held, the gems would drop by the conversion cost of 300 gold.
    EXPECT_EQ(Inventory::Instance->Count(CurrencyItemRow::Gem),
              gems - Inventory::GetConversionCost(*missing)->Total(CurrencyItemRow::Gem));
}

TEST_F(GuildServerTest, FoundsAGuildForItsPriceFindsItAndDismantlesItWhenTheLastMemberLeaves) {
    // With gems left, the missing gold would be converted and the second founding below would
    // succeed instead of being refused.
    TakeGems();
    Zarn::Connection::Send(Wire::CreateGuild{.Settings = Settings("No")});
    Zarn::Connection::Send(Wire::CreateGuild{.Settings = Settings("Rich Folk")});
    Sync();
    // Neither founding could be paid for, yet the first is refused for its name, so the name is
    // judged ahead of the price.
    EXPECT_THAT(Refusals(), ElementsAre(Reason::NameValidationFailed, Reason::InsufficientItems));
    EXPECT_FALSE(Guilds::Instance->Guild());

    GiveGold(500);
    Zarn::Connection::Send(Wire::CreateGuild{.Settings = Settings("Rich Folk")});
    Sync();
    ASSERT_TRUE(Guilds::Instance->Guild());
    EXPECT_EQ(Guilds::Instance->Role(), Role::Leader);
    // Kept for the lookups below, as the client's guild is gone once the player has left.
    const int64_t guildID = Guilds::Instance->Guild()->GuildID;

    // Used as a pattern, "rich%" would find "Rich Folk"; taken literally it finds nothing. The
    // plain "rich" also shows that case does not matter. The minimum of 1 admits a guild that has
    // only its founder.
    Zarn::Connection::Send(Wire::SearchGuilds{.Filter = "rich%", .MinimumMemberCount = 1, .ShowFullGuilds = true});
    Zarn::Connection::Send(Wire::SearchGuilds{.Filter = "rich", .MinimumMemberCount = 1, .ShowFullGuilds = true});
    Sync();
    const auto results = Received<Wire::SearchResults>();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].Guilds.empty()) << "a wildcard in the filter is taken as it stands";
    ASSERT_EQ(results[1].Guilds.size(), 1u);
    EXPECT_EQ(results[1].Guilds[0].GuildID, guildID);
    EXPECT_EQ(results[1].Guilds[0].LeaderUserName, Guilds::Instance->Guild()->Leader());

    // Leaving is the removal of oneself. As the founder is the only member, the guild goes with
    // him.
    Zarn::Connection::Send(Wire::RemoveMember{.UserID = AccountUserID()});
    Sync();
    EXPECT_FALSE(Guilds::Instance->Guild());
    Zarn::Connection::Send(Wire::GetGuild{.GuildID = guildID});
    Sync();
    // A guild that no longer exists is still answered, with a result that holds no guild.
    EXPECT_FALSE(Received<Wire::GetGuildResult>().back().Guild);
}

TEST_F(GuildServerTest, AppliesToAnApplicationGuildAndJoinsAnOpenOneWhichDropsTheApplication) {
    const auto [applied, appliedMembers] = BotGuild(Wire::Settings::JoinModeType::Application);
    const auto [open, openMembers] = BotGuild(Wire::Settings::JoinModeType::Open);
    const auto [closed, closedMembers] = BotGuild(Wire::Settings::JoinModeType::Invite);
    // The invite-only guild refuses at once, while the application guild accepts the request
    // without a refusal and leaves it pending. That is why exactly one reason is expected.
    Zarn::Connection::Send(Wire::Join{.GuildID = closed});
    Zarn::Connection::Send(Wire::Join{.GuildID = applied});
    Sync();
    EXPECT_THAT(Refusals(), ElementsAre(Reason::InviteOnly));
    EXPECT_TRUE(Guilds::Instance->JoinRequests().contains(applied));

    Zarn::Connection::Send(Wire::Join{.GuildID = open});
    Sync();
    ASSERT_TRUE(Guilds::Instance->Guild());
    EXPECT_EQ(Guilds::Instance->Guild()->GuildID, open);
    EXPECT_FALSE(Guilds::Instance->JoinRequests().contains(applied));
    // The members were read before the join, so the player himself makes the one more.
    EXPECT_EQ(Guilds::Instance->Guild()->Members.size(), openMembers.size() + 1);
    EXPECT_TRUE(Guilds::Instance->DonationLimits());
}

TEST_F(GuildServerTest, ChecksEveryRoleItselfAndKeepsALeader) {
    const auto [guildID, members] = BotGuild(Wire::Settings::JoinModeType::Open);
    // Bot guilds are made with a leader, two elders, three veterans and at least one member, in that order.
    const int leader = members[0], elder = members[1], veteran = members[3], member = members.back();
    const int me = AccountUserID();
    Zarn::Connection::Send(Wire::Join{.GuildID = guildID});
    Sync();
    // As a plain member nothing is allowed.
    Zarn::Connection::Send(Wire::SetMemberRole{.UserID = member, .Role = Role::Veteran});
    Zarn::Connection::Send(Wire::RemoveMember{.UserID = member});
    Zarn::Connection::Send(Wire::UpdateSettings{.Settings = Settings("Taken Over")});
    Zarn::Connection::Send(Wire::CreateInviteLink{});
    Sync();
    // One refusal for each of the four requests above.
    EXPECT_EQ(Refusals().size(), 4u);
    EXPECT_EQ(MembershipOf(member)->Role, Role::Member);
    EXPECT_TRUE(Received<Wire::InviteLinkCreated>().empty());

    // In the members table, role 3 is an Elder and 4 a Leader. Writing the row directly spares the
    // test the promotions by other members.
    m_server->WithWorld(
        [&](Server::World& world) { world.Data.Run("UPDATE members SET role = 3 WHERE user_id = ?", me); });
    Zarn::Connection::Send(Wire::SetMemberRole{.UserID = member, .Role = Role::Elder}); // two steps
    Zarn::Connection::Send(Wire::SetMemberRole{.UserID = elder, .Role = Role::Leader}); // above the own role
    Zarn::Connection::Send(Wire::RemoveMember{.UserID = leader});
    Zarn::Connection::Send(Wire::SetMemberRole{.UserID = veteran, .Role = Role::Elder});
    Zarn::Connection::Send(Wire::RemoveMember{.UserID = elder});
    // This has to come last: the promotion and the removal above need the Elder role that it gives
    // up.
    Zarn::Connection::Send(Wire::SetMemberRole{.UserID = me, .Role = Role::Veteran}); // an Elder may demote himself
    Sync();
    // The four refusals from before plus three new ones: the jump of two steps, the promotion to
    // Leader and the removal of the leader. The other three requests go through.
    EXPECT_EQ(Refusals().size(), 7u);
    EXPECT_EQ(MembershipOf(member)->Role, Role::Member);
    EXPECT_EQ(MembershipOf(leader)->Role, Role::Leader);
    EXPECT_EQ(MembershipOf(veteran)->Role, Role::Elder);
    EXPECT_FALSE(MembershipOf(elder));
    EXPECT_EQ(Guilds::Instance->Role(), Role::Veteran);
    EXPECT_TRUE(Guilds::Instance->Guild()->JoinRequests.All().empty());

    // A leader who leaves hands the guild on.
    m_server->WithWorld([&](Server::World& world) {
        // The player and the old leader trade places, so that the guild has one leader again
        // before he leaves.
        world.Data.Run("UPDATE members SET role = 4 WHERE user_id = ?", me);
        world.Data.Run("UPDATE members SET role = 3 WHERE user_id = ?", leader);
    });
    Zarn::Connection::Send(Wire::RemoveMember{.UserID = me});
    Sync();
    // The old leader is one of three elders by now, beside the second elder and the promoted
    // veteran, and he is the one who must take over.
    EXPECT_EQ(MembershipOf(leader)->Role, Role::Leader);
}

} // namespace

namespace {

TEST_F(GuildServerTest, MembersAreOnlinePlayingOrOfflineBotsTooAndABattleShowsAsPlaying) {
    using Status = Wire::Member::OnlineStatusType;
    const auto [guildID, members] = BotGuild(Wire::Settings::JoinModeType::Open);
    Zarn::Connection::Send(Wire::Join{.GuildID = guildID});
    Sync();
    const int me = AccountUserID();
    // Reads the state from the server at the moment of the call, for comparison with what the
    // client was told.
    const auto presence = [&](int userID) {
        Status status{};
        m_server->WithWorld(
            [&](Server::World& world) { status = Server::GuildWorld::PresenceOf(world, *world.Players.Find(userID)); });
        return status;
    };
    std::map<Status, int> bots;
    m_server->WithWorld([&](Server::World& world) {
        world.Data.ForEach("SELECT user_id FROM members", [&](const Server::Database::Row& row) {
            const Shared<Server::Player> player = world.Players.Find(static_cast<int>(row.Int(0)));
            // The player has joined a guild too and is skipped, so the tally covers bots only. A
            // status that no bot has counts as 0, since the map creates missing entries.
            if (player && player->IsBot) {
                ++bots[Server::GuildWorld::PresenceOf(world, *player)];
            }
        });
    });
    EXPECT_GT(bots[Status::Offline], bots[Status::Online]);
    EXPECT_GT(bots[Status::Online], 0);
    EXPECT_GT(bots[Status::Playing], 0);
    // These IDs were read before the join, so the loop covers the bots and the player is checked
    // separately below.
    for (const int member : members) {
        EXPECT_EQ(Guilds::Instance->Guild()->Members.Find(member)->OnlineStatus, presence(member)) << member;
    }
    EXPECT_EQ(presence(me), Status::Online);

    Zarn::Connection::Send(Protocol::StartCampaignLevel{});
    Sync();
    EXPECT_EQ(presence(me), Status::Playing);
    m_server->WithWorld([&](Server::World& world) {
        // The player joined last and is therefore the last member of the loaded guild.
        EXPECT_EQ(Server::GuildWorld::Load(world, guildID)->Members.back().OnlineStatus, Status::Playing);
    });
    Zarn::Connection::Send(Protocol::EndCampaignLevel{});
    Sync();
    EXPECT_EQ(presence(me), Status::Online);
}

} // namespace
