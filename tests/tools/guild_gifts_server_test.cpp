/*
 * Tests guild gifts from the giving to the claim, with the client's guild data compared against
 * what the server was told to do. SetUp gives the player a guild of his own, so the gifts, keys
 * and shards counted there come from the test's own actions. Two tests leave it for an existing
 * guild with bots. Gifts come from purchases, battles, bots or a direct call in the server's
 * world, and Sync brings the results to the client before they are checked.
 */
#include "game/data/game_data.h"
#include "game/data/game_tables.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/social/guilds.h"
#include "protocol/battles.h"
#include "protocol/guilds.h"
#include "protocol/matchmaking.h"
#include "server/modules/modules.h"
#include "server/rules/belongings.h"
#include "server/rules/guild_world.h"
#include "support/client_test.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/services/store_purchases.h"

namespace {

namespace Wire = Protocol::Guilds;
using Placement = Wire::Gift::Placement;

// The stand-in's gifts, keys and shards, for a guild of the player's own, which no bot acts in.
class GuildGiftsServerTest : public ClientTest {
protected:
    void SetUp() override {
        Boot();
        // The ID is needed by the gold below and by the tests, which name the player as giver or
        // as the member to remove.
        WithPlayer([&](Server::Player& player) { m_me = player.UserID; });
        m_server->WithWorld([&](Server::World& world) {
            const GameTables& tables = world.Sheets.Tables();
            // The gold goes in before the guild is asked for.
            Server::Belongings(tables, *world.Players.Find(m_me)).Give(*tables.WellKnown[CurrencyItemRow::Gold], 600);
        });
        Zarn::Connection::Send(
            Wire::CreateGuild{.Settings = MakeShared<Wire::Settings>(Wire::Settings{
                                  .Name = "Giving Folk", .IconID = 1, .IconColorID = 2, .BackgroundColorID = 3})});
        Sync();
        // The helpers below read Guild() without a null check, so no test may go on without one.
        ASSERT_TRUE(Guilds::Instance->Guild());
    }

    // Buys a store product by its IDText. An unknown name fails the test but returns only from
    // this helper, so the calling test runs on.
    static void Buy(std::string_view product) {
        const auto iap = std::ranges::find(GameData::IAPs, product, &Zarn::IAPRow::IDText);
        ASSERT_NE(iap, GameData::IAPs.end());
        Zarn::StorePurchases::Instance->Purchase(*iap);
    }

    // An item the guild has never held is missing from the inventory and counts as 0.
    static int GuildCount(Ptr<const CurrencyItemRow> item) {
        const auto held = Guilds::Instance->Guild()->Inventory.Find(item->ID);
        return held ? held->Count : 0;
    }
    // The chest's level is stored with the guild's shards. The result is empty both when there are
    // no shards and when they carry no level.
    static std::optional<int> ChestLevel() {
        const auto held = Guilds::Instance->Guild()->Inventory.Find(CurrencyItemRow::GuildGiftShard->ID);
        return held ? held->Level : std::nullopt;
    }
    // Collects the client's gifts of one placement in list order. The pointers are to the client's
    // own objects, not copies.
    static std::vector<Shared<Wire::Gift>> GiftsOf(Placement placement) {
        std::vector<Shared<Wire::Gift>> found;
        for (const Shared<Wire::Gift>& gift : Guilds::Instance->Guild()->Gifts.All()) {
            if (Guilds::PlacementOf(*gift) == placement) {
                found.push_back(gift);
            }
        }
        return found;
    }

    int m_me = 0;
};

TEST_F(GuildGiftsServerTest, GuildOffersBringGiftsKeysAndShardsWhichOpenAndRaiseTheMainChest) {
    Buy("IAP_GUILD_SUPPLY");
    Sync();
    Sync();
    auto premium = GiftsOf(Placement::Premium);
    ASSERT_EQ(premium.size(), 1u);
    EXPECT_EQ(premium[0]->SourceUserID, m_me);
    EXPECT_EQ(premium[0]->SourceOfferID, 15);
    // These amounts are what one supply gift brings; the second purchase below adds the same
    // again.
    EXPECT_EQ(GuildCount(CurrencyItemRow::GuildGiftKey), 3);
    EXPECT_EQ(GuildCount(CurrencyItemRow::GuildGiftShard), 20);
    EXPECT_TRUE(GiftsOf(Placement::Main).empty());

    // The daily bundle gives the same gift: 6 keys open the level's chest, 40 shards raise it first.
    Buy("IAP_DAILY_OFFER");
    Sync();
    Sync();
    EXPECT_EQ(GiftsOf(Placement::Premium).size(), 2u);
    // Two gifts make 40 shards and 6 keys. Reaching level 2 takes 30 shards and leaves 10, and
    // opening the chest takes 5 keys and leaves 1.
    EXPECT_EQ(ChestLevel(), 2);
    EXPECT_EQ(GuildCount(CurrencyItemRow::GuildGiftShard), 10);
    EXPECT_EQ(GuildCount(CurrencyItemRow::GuildGiftKey), 1);
    const auto main = GiftsOf(Placement::Main);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(GameData::GuildGifts[main[0]->GiftTypeID]->IDText, "GUILD_GIFT_MAIN_BRONZE");
}

TEST_F(GuildGiftsServerTest, EachGiftIsClaimedOnceAndNotOnceItHasExpired) {
    // Gives the gift directly in the server's world, with the player as its source, so no purchase
    // or battle is needed.
    const auto give = [&](std::string_view idText) {
        m_server->WithWorld([&](Server::World& world) {
            for (const Ptr<const GuildGiftRow> row : world.Sheets.Tables().GuildGifts) {
                if (row->IDText == idText) {
                    Server::GiveGuildGift(world, m_me, *row);
                }
            }
        });
    };
    give("GUILD_GIFT_VICTORY");
    give("GUILD_GIFT_VICTORY");
    give("GUILD_GIFT_SUPPLY");
    Sync();
    // The two victory gifts are free ones; the supply gift is premium and serves below to show
    // that claims keep to their placement.
    const auto free = GiftsOf(Placement::Free);
    ASSERT_EQ(free.size(), 2u);

    Zarn::Connection::Send(Wire::ClaimGift{.GiftID = free[0]->GiftID});
    // Sent again before any answer is in, so it is the server that has to turn the second claim
    // down.
    Zarn::Connection::Send(Wire::ClaimGift{.GiftID = free[0]->GiftID});
    Sync();
    const auto changes = Received<Wire::GiftChanged>();
    ASSERT_EQ(changes.size(), 1u) << "the second claim is refused";
    EXPECT_EQ(changes[0].GiftID, free[0]->GiftID);
    EXPECT_EQ(GameData::Items[changes[0].ItemTypeID]->IDText, "GIFT_GUILD_VICTORY");
    EXPECT_TRUE(Guilds::Instance->Guild()->Gifts.Find(free[0]->GiftID)->Claimed);

    // One of the two free gifts is already claimed, so the first request yields one item and the
    // second none, though both are answered.
    Zarn::Connection::Send(Wire::ClaimGifts{.Placement = Placement::Free});
    Zarn::Connection::Send(Wire::ClaimGifts{.Placement = Placement::Free});
    Sync();
    const auto results = Received<Wire::ClaimGiftsResult>();
    ASSERT_EQ(results.size(), 2u);
    ASSERT_EQ(results[0].Items.size(), 1u) << "only the gift not claimed yet";
    EXPECT_TRUE(results[1].Items.empty());
    EXPECT_FALSE(GiftsOf(Placement::Premium)[0]->Claimed) << "another placement is left alone";

    const int64_t premium = GiftsOf(Placement::Premium)[0]->GiftID;
    // An expiry time of 0 is long past, so the gift expires without any waiting.
    m_server->WithWorld(
        [&](Server::World& world) { world.Data.Run("UPDATE gifts SET expires_at = 0 WHERE gift_id = ?", premium); });
    Zarn::Connection::Send(Wire::ClaimGift{.GiftID = premium});
    Sync();
    // The total covers the whole test: one change from the single claim and one from claiming the
    // rest.
    EXPECT_EQ(Received<Wire::GiftChanged>().size(), 2u) << "nothing for the expired gift";
    EXPECT_FALSE(Guilds::Instance->Guild()->Gifts.Find(premium)) << "the list that corrects the client lacks it";
}

TEST_F(GuildGiftsServerTest, ALonePlayerInABotGuildIsSoonGivenAGiftByTheBots) {
    // The player has to leave his own guild before he joins another.
    Zarn::Connection::Send(Wire::RemoveMember{.UserID = m_me});
    Sync();
    int64_t guildID = 0;
    m_server->WithWorld([&](Server::World& world) {
        // Picks a guild that anyone may join: open, without a rating requirement and with fewer
        // than 30 members. The result is used unchecked, so the world must contain one.
        guildID = *world.Data.Int("SELECT guild_id FROM guilds WHERE join_mode = 0 AND rating_requirement = 0 "
                                  "AND (SELECT COUNT(*) FROM members m WHERE m.guild_id = guilds.guild_id) < 30");
        // With the old gifts gone, whatever the client sees later was given after this point.
        world.Data.Run("DELETE FROM gifts WHERE guild_id = ?", guildID);
    });
    Zarn::Connection::Send(Wire::Join{.GuildID = guildID});
    Sync();
    ASSERT_TRUE(Guilds::Instance->Guild());
    // No request of the player's brings this gift, so the test waits for it to turn up instead of
    // relying on one Sync.
    Await([] { return !Guilds::Instance->Guild()->Gifts.empty(); });
    const Shared<Wire::Gift> gift = Guilds::Instance->Guild()->Gifts.All().front();
    ASSERT_TRUE(gift->SourceUserID);
    EXPECT_NE(*gift->SourceUserID, m_me);
    EXPECT_TRUE(Guilds::Instance->Guild()->Members.Find(*gift->SourceUserID)) << "one of the guild's bots";
}

TEST_F(GuildGiftsServerTest, AMemberHasOnlyTheGiftsGivenWhileHeWasOne) {
    Zarn::Connection::Send(Wire::RemoveMember{.UserID = m_me});
    Sync();
    int64_t guildID = 0, earlier = 0;
    m_server->WithWorld([&](Server::World& world) {
        guildID = *world.Data.Int("SELECT guild_id FROM guilds WHERE join_mode = 0 AND rating_requirement = 0 "
                                  "AND (SELECT COUNT(*) FROM members m WHERE m.guild_id = guilds.guild_id) < 30");
        // The gift comes from a member of that guild, before the player joins it.
        const int bot = Server::GuildWorld::MemberIDs(world, guildID).front();
        Server::GiveGuildGift(world, bot, *world.Sheets.Tables().GuildGifts.Find(3));
        // Read in the same visit to the world, so the highest ID is that of the gift just given.
        earlier = *world.Data.Int("SELECT MAX(gift_id) FROM gifts");
    });
    Zarn::Connection::Send(Wire::Join{.GuildID = guildID});
    Sync();
    ASSERT_TRUE(Guilds::Instance->Guild());
    EXPECT_FALSE(Guilds::Instance->Guild()->Gifts.Find(earlier));
    // The client does not list the gift, so the claim is sent by its ID to show that the server
    // refuses it too.
    Zarn::Connection::Send(Wire::ClaimGift{.GiftID = earlier});
    Sync();
    EXPECT_TRUE(Received<Wire::GiftChanged>().empty()) << "a gift from before the player joined is not his";
}

TEST_F(GuildGiftsServerTest, ARankedVictoryWinsTheGuildTheArenasGift) {
    // The first win is fought in the trainer's arena, which has no gift, and opens the first arena, which has one.
    for (int battle = 0; battle < 2; ++battle) {
        for (const auto& message : std::vector<Zarn::Message>{
                 Protocol::FindOpponent{}, Protocol::FindOpponent{}, Protocol::StartMultiplayerBattle{},
                 Protocol::EndMultiplayerBattle{Protocol::BattleResult::Win}}) {
            Zarn::Connection::Send(message);
            // Each message is handled before the next is sent, because the battle can only start
            // and end after the steps before it.
            Sync();
        }
        // The expected count equals the index: 0 gifts after the first win and 1 after the second.
        EXPECT_EQ(GiftsOf(Placement::Free).size(), static_cast<size_t>(battle)) << battle;
    }
    const auto free = GiftsOf(Placement::Free);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(GameData::GuildGifts[free[0]->GiftTypeID]->IDText, "GUILD_GIFT_VICTORY");
    EXPECT_EQ(free[0]->SourceUserID, m_me);
    // The victory gift brings a key as well, and just one, since the first win gave nothing.
    EXPECT_EQ(GuildCount(CurrencyItemRow::GuildGiftKey), 1);
}

} // namespace
