/*
 * Tests donating cards to guild requests, from the press on the button to the count that the
 * server keeps. The fixture picks a requestable card, gives the player copies on the server,
 * reboots the client to load them and joins a bot guild. Requests are then written to the server
 * and pushed to the client with the same ID, so that both sides agree on what is being donated to.
 * Holding the button only raises a local count; the donation is sent on release.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/social/guilds.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/items/item_particles.h"
#include "game/ui/social/guild/guild_donations.h"
#include "server/rules/belongings.h"
#include "server/rules/guild_world.h"
#include "support/client_test.h"
#include "zarn/data/localization.h"
#include "zarn/ui/view_manager.h"

namespace {

namespace Wire = Protocol::Guilds;

class GuildDonationsTest : public ClientTest {
protected:
    // How many copies the player is given, and one of the three limits on a donation.
    static constexpr int Copies = 50;

    void SetUp() override {
        Boot();
        StepSeconds(0.5f);
        TutorialManager::Instance->CompleteAllTutorials();
        const auto arena = Account::Instance->CurrentArena();
        // Takes the first donation rule of the current arena that has a matching card. The rule
        // and the card are set together, so a rule whose rarity has no requestable card is passed
        // over and the search goes on.
        for (const Ptr<const GuildDonationConfigRow> row : GameData::GuildDonationConfig) {
            if (row->Arena == arena && !m_rule) {
                for (const Ptr<const ItemRow> item : GameData::Items) {
                    // An item without the flag counts as one that cannot be requested.
                    if (item->CanRequest.value_or(false) && item->Rarity == row->Rarity) {
                        m_rule = row;
                        m_card = item;
                        break;
                    }
                }
            }
        }
        // Everything after this uses the card and its rule, so the setup stops here if the data
        // has none.
        ASSERT_TRUE(m_card) << "the sample data has a requestable card in the first arena";
        WithPlayer([&](Server::Player& player) { m_me = player.UserID; });
        m_server->WithWorld([&](Server::World& world) {
            const GameTables& tables = world.Sheets.Tables();
            // The copies are added to the server's player directly, past the client, which knows
            // nothing of them until it loads its data again.
            Server::Belongings(tables, *world.Players.Find(m_me)).Give(*tables.Items[m_card->ID], Copies);
        });
        // The reboot makes the client fetch the new copies. Without it the card count checked
        // below would still be the old one.
        Reboot();
        StepSeconds(0.5f);
        ASSERT_GE(CardSystem::Count(m_card), Copies);
        m_server->WithWorld([&](Server::World& world) {
            m_guildID = *world.Data.Int("SELECT guild_id FROM guilds WHERE join_mode = 0 AND rating_requirement = 0 "
                                        "AND (SELECT COUNT(*) FROM members m WHERE m.guild_id = guilds.guild_id) < 30");
            // Read before the player joins, so the first member cannot be the player.
            m_bot = Server::GuildWorld::MemberIDs(world, m_guildID).front();
        });
        Zarn::Connection::Send(Wire::Join{.GuildID = m_guildID});
        Sync();
        ASSERT_TRUE(Guilds::Instance->Guild());
    }

    // A request of the bot's, in the stand-in's world and on the client.
    Shared<Wire::DonationRequest> BotRequest(DateTime timestamp) {
        int64_t requestID = 0;
        m_server->WithWorld([&](Server::World& world) {
            // An earlier request of the bot is cleared first, so that the server holds just the
            // new one for that user.
            world.Data.Run("DELETE FROM donation_requests WHERE user_id = ?", m_bot);
            world.Data.Run("INSERT INTO donation_requests (guild_id, user_id, item_type_id, max_count, timestamp) "
                           "VALUES (?, ?, ?, ?, ?)",
                           m_guildID, m_bot, m_card->ID, m_rule->RequestCount, timestamp.Ticks);
            // Read inside the same access to the world as the insert, so that no other insert can
            // come between them.
            requestID = world.Data.LastInsertID();
        });
        // The client's copy carries the ID that the database gave out. A donation names the
        // request by that ID, so the server can find its row.
        auto request = MakeShared<Wire::DonationRequest>(Wire::DonationRequest{.RequestID = requestID,
                                                                               .Timestamp = timestamp,
                                                                               .UserID = m_bot,
                                                                               .ItemTypeID = m_card->ID,
                                                                               .MaxCount = m_rule->RequestCount});
        Push(Wire::DonationRequestAdded{.Request = request});
        return request;
    }

    // Opens the requests view, gives it time to build its labels and picks the one with the given
    // ID. It throws when there is none, so callers can use the reference without a check.
    CardRequestLabel& LabelOf(int64_t requestID) {
        auto& view = Zarn::View::Open<GuildCardRequestsView>();
        StepSeconds(0.3f);
        for (CardRequestLabel* label : view.Owner().FindAllInChildren<CardRequestLabel>()) {
            if (label->Data()->RequestID == requestID) {
                return *label;
            }
        }
        throw std::runtime_error("no label for that request");
    }

    // The least of the copies owned, what one member may give and what the request asks for. With
    // 50 copies, a limit of 10 and a request for 40, it would be 10.
    int Expected() const { return std::min({Copies, m_rule->DonateCount, m_rule->RequestCount}); }

    // The rule and the card belong together: the card has the rarity that the rule is for.
    Ptr<const GuildDonationConfigRow> m_rule;
    Ptr<const ItemRow> m_card;
    int64_t m_guildID = 0;
    int m_me = 0;
    int m_bot = 0;
};

TEST_F(GuildDonationsTest, HoldingCountsOneAtOnceThenOneEachTickUpToTheAllowanceAndTheServerCountsIt) {
    const auto request = BotRequest(Clock::UtcNow());
    CardRequestLabel& label = LabelOf(request->RequestID);
    ASSERT_TRUE(label.m_donateButtonContent->IsActive());
    DonateButton& button = *label.m_donateButton;
    PointerEvent event;
    button.OnPointerDown(event);
    EXPECT_EQ(button.Count(), 1) << "one at the press";
    // A quarter of a second is still within the hold delay, so a short tap gives a single card.
    StepSeconds(0.25f);
    EXPECT_EQ(button.Count(), 1) << "nothing more before the hold delay";
    // Each frame is checked on its own, so a tick that added two at once would fail even if the
    // final count were right. The 300 frames also leave time for the count to reach its limit and
    // stay there.
    for (int frame = 0, last = 1; frame < 300; ++frame) {
        Step();
        EXPECT_LE(button.Count(), last + 1) << "at most one a frame";
        last = button.Count();
    }
    EXPECT_EQ(button.Count(), Expected()) << "never beyond the least allowance";
    button.OnPointerUp(event);
    Sync();
    // However many ticks the hold had, one message carries the whole count.
    ASSERT_EQ(Sent<Wire::Donate>().size(), 1u);
    EXPECT_EQ(Sent<Wire::Donate>()[0].Count, Expected());
    // The label's data changes only when the server's answer is in, so the test waits for it
    // before reading the texts.
    Await([&] { return label.Data()->Count == Expected(); });
    EXPECT_EQ(label.m_textDonationsCount->GetText(), fmt::format("{}/{}", Expected(), m_rule->RequestCount));
    // The completed notice depends on the member's own limit. If copies or the request ran out
    // first, the limit is not reached and the notice stays hidden.
    EXPECT_EQ(label.m_donateCompletedContent->IsActive(), Expected() >= m_rule->DonateCount);
}

TEST_F(GuildDonationsTest, AHoldSoundsEachCountPopsTheCounterAndTheReleaseSendsTheRewardsFlying) {
    // Declared before the listener, so it is destroyed after it and the callback's reference stays
    // good.
    std::vector<std::string> heard;
    Tracked listener;
    AudioSource::OnSound.Subscribe(&listener, [&](const AudioClip& clip, float) { heard.push_back(clip.Name()); });
    const auto request = BotRequest(Clock::UtcNow());
    CardRequestLabel& label = LabelOf(request->RequestID);
    DonateButton& button = *label.m_donateButton;
    PointerEvent event;
    button.OnPointerDown(event);
    EXPECT_TRUE(button.m_textAnimation->IsPlaying());
    StepSeconds(1.5f);
    const auto count = [&](std::string_view prefix) {
        return std::ranges::count_if(heard, [&](const std::string& name) { return name.starts_with(prefix); });
    };
    EXPECT_EQ(count("ui/donate_press"), 1);
    EXPECT_GE(count("ui/donate_tick"), button.Count()) << "every count ticks, and so does holding on at the most";
    // The name ui/donate is also the beginning of the press and tick names, so counting by it
    // finds all three. Equal sums therefore mean that the plain sound of giving has not been
    // played yet.
    EXPECT_EQ(count("ui/donate"), count("ui/donate_press") + count("ui/donate_tick")) << "not given yet";

    const auto flying = [] { return ItemParticleTargets::Instance->Owner().FindAllInChildren<ItemParticle>().size(); };
    // Only the difference is compared later, so particles that were in flight already do no harm.
    const size_t before = flying();
    button.OnPointerUp(event);
    EXPECT_EQ(heard.back(), "ui/donate");
    // One flight for each reward line, at most ten of a kind.
    size_t expected = 0;
    for (const BundleReward& reward : m_rule->DonationRewardPerCard) {
        // The product is cut to a whole number and then capped. Ten cards at a multiplier of 0.25
        // make 2.5 and so two particles, while a large reward stops at the maximum.
        expected += std::clamp(static_cast<int>(Expected() * reward.Multiplier), 0, ItemParticleEmitter::MaxCount);
    }
    // Without this check, rewards that come to nothing would let the comparison below pass with no
    // flight at all.
    EXPECT_GT(expected, 0u);
    EXPECT_EQ(flying() - before, expected);
}

TEST_F(GuildDonationsTest, AnAllowanceThatShrinksDuringTheHoldIsTheMostThatIsSent) {
    const auto request = BotRequest(Clock::UtcNow());
    CardRequestLabel& label = LabelOf(request->RequestID);
    DonateButton& button = *label.m_donateButton;
    PointerEvent event;
    button.OnPointerDown(event);
    StepSeconds(3);
    // The full count has to be reached first, so that the smaller allowance really cuts something
    // off.
    ASSERT_EQ(button.Count(), Expected());
    // Another member fills the request but for one copy while the button is held.
    Push(Wire::DonationRequestChanged{
        .RequestID = request->RequestID, .SourceUserID = m_bot, .Count = m_rule->RequestCount - 1});
    // One copy is still wanted when the button is released. The count that was held is measured
    // against what is left at that moment, so 1 is sent.
    button.OnPointerUp(event);
    Sync();
    ASSERT_EQ(Sent<Wire::Donate>().size(), 1u);
    EXPECT_EQ(Sent<Wire::Donate>()[0].Count, 1);
}

TEST_F(GuildDonationsTest, YesterdaysDonationsCountAsNoneInTheChecksAndTheTooltip) {
    const auto request = BotRequest(Clock::UtcNow());
    const std::optional<int> limit = GuildDonations::DailyLimit();
    ASSERT_TRUE(limit);
    const DateTime now = Zarn::Connection::UtcNow();
    // The whole daily limit is used up, but on yesterday's date. The label must go by the date as
    // well as the number.
    Push(Wire::DonationLimits{.Date = now - TimeSpan::FromDays(1), .DailyDonations = *limit});
    CardRequestLabel& label = LabelOf(request->RequestID);
    EXPECT_TRUE(label.CanDonate());
    auto& view = Zarn::View::Open<GuildCardRequestsView>();
    view.Owner().FindInChildren<ButtonDailyDonations>()->OnClick();
    StepSeconds(0.2f);
    // The tooltip need not lie below the view that opened it, so the search starts at the topmost
    // object.
    Object* root = &view.Owner();
    while (root->Parent()) {
        root = root->Parent();
    }
    DailyDonationTooltip* tooltip = root->FindInChildren<DailyDonationTooltip>();
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(tooltip->m_textState->GetText(), fmt::format("0/{}", *limit));

    // The same number with today's date. The date is all that differs from the push above, so it
    // alone must turn the answer round.
    Push(Wire::DonationLimits{.Date = now, .DailyDonations = *limit});
    EXPECT_FALSE(label.CanDonate()) << "today's count blocks";
    // Nothing was pressed in this test, so the button must not hold a count.
    EXPECT_EQ(label.m_donateButton->Count(), 0);
}

TEST_F(GuildDonationsTest, RequestsAreListedOldestFirstAndTheOwnRequestCannotBeGivenTo) {
    const DateTime now = Clock::UtcNow();
    const auto newer = BotRequest(now);
    // This request is pushed to the client only and has no row on the server, which suffices
    // because nothing is donated to it. It is an hour older than the bot's, so it has to be listed
    // first although it arrives later.
    const auto own = MakeShared<Wire::DonationRequest>(Wire::DonationRequest{.RequestID = 987654,
                                                                             .Timestamp = now - TimeSpan::FromHours(1),
                                                                             .UserID = m_me,
                                                                             .ItemTypeID = m_card->ID,
                                                                             .MaxCount = m_rule->RequestCount});
    Push(Wire::DonationRequestAdded{.Request = own});
    auto& view = Zarn::View::Open<GuildCardRequestsView>();
    StepSeconds(0.3f);
    auto labels = view.Owner().FindAllInChildren<CardRequestLabel>();
    // The guild may have requests of its own besides these two, so the labels are compared with
    // the client's list and not with a fixed number.
    ASSERT_EQ(labels.size(), Guilds::Instance->Guild()->DonationRequests.size());
    // Sorted by position among the siblings, which is the order on screen, so that the checks do
    // not depend on the order in which the search finds them.
    std::ranges::sort(labels, {}, [](CardRequestLabel* label) { return label->Owner().SiblingIndex(); });
    std::vector<int64_t> order;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        order.push_back(labels[index]->Data()->RequestID);
        if (index > 0) {
            // Equal timestamps are allowed, as only the direction of the order matters.
            EXPECT_LE(labels[index - 1]->Data()->Timestamp.Ticks, labels[index]->Data()->Timestamp.Ticks);
        }
    }
    EXPECT_LT(std::ranges::find(order, own->RequestID), std::ranges::find(order, newer->RequestID));
    CardRequestLabel& mine = LabelOf(own->RequestID);
    EXPECT_TRUE(mine.m_donateButton->m_contentDisabled->IsActive());
    EXPECT_FALSE(mine.CanDonate());
    Push(Wire::DonationRequestRemoved{.RequestID = own->RequestID});
    Push(Wire::DonationRequestRemoved{.RequestID = newer->RequestID});
    StepSeconds(0.1f);
    // The notice has to show exactly when nothing is left. Other requests of the guild may remain
    // after the two removals, so the expected value is worked out from the list.
    EXPECT_EQ(view.Owner().FindInChildren<GuildCardRequests>()->m_noRequestsContent->IsActive(),
              Guilds::Instance->Guild()->DonationRequests.size() == 0);
}

} // namespace
