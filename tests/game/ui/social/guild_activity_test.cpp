/*
 * Tests the guild's activity list and members view with a real join into a bot guild. Server data
 * is edited directly in its database, while pushes tell the client what changed; the two are
 * separate, so a test can also let them disagree on purpose. Counts must be written before the
 * activity view opens, because the list gets them by asking the server. Roles decide both what the
 * server answers and which controls appear.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/systems/social/guild.h"
#include "game/systems/social/guilds.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/social/guild/guild_activity.h"
#include "game/ui/social/guild/guild_members.h"
#include "game/ui/social/guild/guild_requests.h"
#include "server/rules/guild_world.h"
#include "support/client_test.h"

namespace {

namespace Wire = Protocol::Guilds;
using Role = Wire::Member::RoleType;
using SortType = GuildMemberActivityList::SortType;

class GuildActivityTest : public ClientTest {
protected:
    void SetUp() override {
        Boot();
        StepSeconds(0.5f);
        TutorialManager::Instance->CompleteAllTutorials();
        // The user ID is taken from the server's player, which is what the database rows are keyed
        // by.
        WithPlayer([&](Server::Player& player) { m_me = player.UserID; });
    }

    // Joins an open bot guild with the role; returns the other members in the guild's order.
    std::vector<int> JoinBotGuild(Role role) {
        // The query looks for a guild that lets anyone in and has room, with fewer than 30
        // members. The member IDs are read before the join, so the player is not among them.
        m_server->WithWorld([&](Server::World& world) {
            m_guildID =
                *world.Data.Int("SELECT guild_id FROM guilds WHERE join_mode = 0 AND rating_requirement = 0 AND "
                                "(SELECT COUNT(*) FROM members m WHERE m.guild_id = guilds.guild_id) < 30");
            m_members = Server::GuildWorld::MemberIDs(world, m_guildID);
        });
        // The join goes through the client like a real one. The role follows only after the sync,
        // as there is no member row to update before it.
        Zarn::Connection::Send(Wire::Join{.GuildID = m_guildID});
        Sync();
        SetRole(m_me, role);
        return m_members;
    }

    // The role is changed on both sides: the row governs what the server allows, and the push what
    // the client shows.
    void SetRole(int userID, Role role) {
        m_server->WithWorld([&](Server::World& world) {
            world.Data.Run("UPDATE members SET role = ? WHERE user_id = ?", role, userID);
        });
        Push(Wire::MemberChanged{.UserID = userID, .Role = role});
    }

    // Writes to the database alone and tells the client nothing, so the list shows these counts
    // only when it asks afterwards.
    void SetCounts(int userID, int donations, int helps, int keys, int shards) {
        m_server->WithWorld([&](Server::World& world) {
            world.Data.Run("UPDATE members SET donations = ?, helps = ?, keys = ?, shards = ? WHERE user_id = ?",
                           donations, helps, keys, shards, userID);
        });
    }

    // The sync lets the answer with the counts arrive before the list is handed out; the frames
    // after it let the labels be laid out.
    GuildMemberActivityList& OpenActivity() {
        auto& view = Zarn::View::Create<GuildMemberActivityView>();
        view.Show();
        Sync();
        StepSeconds(0.2f);
        return *view.Owner().FindInChildren<GuildMemberActivityList>();
    }

    // Reads the order twice, from the list's own labels and from the children on screen, and fails
    // the test if they differ. The order is therefore checked on every call.
    static std::vector<int> Shown(const GuildMemberActivityList& list) {
        std::vector<int> ids;
        for (const Ref<GuildMemberActivityLabel>& label : list.Labels()) {
            ids.push_back(label->Member()->UserID);
        }
        // The order on screen is the order of the list.
        std::vector<int> onScreen;
        for (Object* child : list.m_memberParent->Children()) {
            if (const auto* label = child->Find<GuildMemberActivityLabel>()) {
                onScreen.push_back(label->Member()->UserID);
            }
        }
        EXPECT_EQ(ids, onScreen);
        return ids;
    }

    int m_me = 0;
    int64_t m_guildID = 0;
    std::vector<int> m_members;
};

TEST_F(GuildActivityTest, SortsByTheChosenCountAndTheSameChoiceAgainTurnsTheOrderRound) {
    const std::vector<int> members = JoinBotGuild(Role::Elder);
    SetCounts(members[0], 5, 0, 1, 9);
    SetCounts(members[1], 9, 3, 0, 0);
    SetCounts(m_me, 7, 8, 2, 0);
    GuildMemberActivityList& list = OpenActivity();
    // One label for each earlier member and one for the player.
    ASSERT_EQ(list.Labels().size(), members.size() + 1);
    // Only the head of the list is compared, because the other members keep whatever counts the
    // guild had.
    const auto top = [&](size_t count) {
        std::vector<int> ids = Shown(list);
        ids.resize(count);
        return ids;
    };
    EXPECT_EQ(top(3), (std::vector{members[1], m_me, members[0]})) << "donations, largest first";
    // The presses run in sequence on one list. A new choice starts with the largest first, and
    // choosing Shards twice turns it round. Moving on to Donations then has to drop the reversal.
    // For the reversed step no order is given, so only the flag is checked.
    const struct {
        SortType Sort;
        std::vector<int> Top;
        bool Reversed;
    } presses[] = {
        {SortType::Helps, {m_me, members[1]}, false},
        {SortType::Keys, {m_me, members[0]}, false},
        {SortType::Shards, {members[0]}, false},
        {SortType::Shards, {}, true},
        {SortType::Donations, {members[1], m_me, members[0]}, false},
    };
    for (const auto& [sort, expected, reversed] : presses) {
        list.Sort(sort);
        EXPECT_EQ(list.Reversed(), reversed);
        if (!reversed) {
            EXPECT_EQ(top(expected.size()), expected) << static_cast<int>(sort);
        }
    }
    // Turned round, the largest count comes last.
    list.Sort(SortType::Donations);
    EXPECT_TRUE(list.Reversed());
    EXPECT_EQ(Shown(list).back(), members[1]);
    EXPECT_EQ(Shown(list)[Shown(list).size() - 2], m_me);
}

TEST_F(GuildActivityTest, TheServerShowsTheCountsOnlyToTheRolesThatTheViewIsFor) {
    JoinBotGuild(Role::Veteran);
    Zarn::Connection::Send(Wire::GetContributions{});
    Sync();
    // A Veteran gets an error in place of the counts, so the refusal is the server's and not
    // merely a hidden button.
    EXPECT_TRUE(Received<Wire::Contributions>().empty());
    ASSERT_FALSE(Received<Wire::GuildError>().empty());
    SetRole(m_me, Role::Elder);
    Zarn::Connection::Send(Wire::GetContributions{});
    Sync();
    // A count of exactly one shows that the answer belongs to the second request, made as an
    // Elder.
    EXPECT_EQ(Received<Wire::Contributions>().size(), 1u);
}

TEST_F(GuildActivityTest, CountsOfThoseNoLongerInTheGuildHaveNoLabelAndALeavingMemberLosesHis) {
    const std::vector<int> members = JoinBotGuild(Role::Elder);
    // The client hears of a departure that the server's counts do not know of yet.
    Push(Wire::MemberLeft{.UserID = members[2]});
    GuildMemberActivityList& list = OpenActivity();
    const std::vector<int> shown = Shown(list);
    // The player adds one and the departed member takes one away, so the total equals the number
    // of earlier members.
    EXPECT_EQ(shown.size(), members.size());
    EXPECT_EQ(std::ranges::count(shown, members[2]), 0);

    // This departure comes while the list is open, so an existing label has to be removed.
    Push(Wire::MemberLeft{.UserID = members[3]});
    StepSeconds(0.1f);
    EXPECT_EQ(std::ranges::count(Shown(list), members[3]), 0);
    EXPECT_EQ(list.Labels().size(), members.size() - 1);
}

TEST_F(GuildActivityTest, TheListAsksAgainWhenThePeriodResets) {
    JoinBotGuild(Role::Elder);
    const DateTime start = Clock::UtcNow();
    // The clock stands still from here, so the distance to the reset depends only on what the test
    // sets.
    Clock::Set(start);
    struct Thaw {
        // Releasing the clock in a destructor means that it runs again however the test ends, so
        // later tests are not left with a frozen one.
        ~Thaw() { Clock::Set(std::nullopt); }
    } thaw;
    // The period began almost a week ago: the reset is ten seconds away.
    m_server->WithWorld([&](Server::World& world) {
        // The start is now minus seven days plus ten seconds, so the week is over ten seconds from
        // now. Setting the clock eleven seconds ahead lands one second past it.
        world.Data.Run("UPDATE guilds SET contributions_since = ? WHERE guild_id = ?",
                       (start - TimeSpan::FromDays(7) + TimeSpan::FromSeconds(10)).Ticks, m_guildID);
    });
    SetCounts(m_me, 4, 4, 4, 4);
    GuildMemberActivityList& list = OpenActivity();
    // Returns -1 when the player has no label, which keeps a missing label from passing as counts
    // reset to 0.
    const auto mine = [&] {
        for (const Ref<GuildMemberActivityLabel>& label : list.Labels()) {
            if (label->Member()->UserID == m_me) {
                return label->Contribution().Donations;
            }
        }
        return -1;
    };
    EXPECT_EQ(mine(), 4);
    const size_t asked = Sent<Wire::GetContributions>().size();
    Clock::Set(start + TimeSpan::FromSeconds(11));
    // The first round lets the list ask and receive its answer. The second gives it the chance to
    // ask again, which the check on the number of requests would catch.
    StepSeconds(1.5f);
    Sync();
    StepSeconds(1.5f);
    Sync();
    EXPECT_EQ(Sent<Wire::GetContributions>().size(), asked + 1) << "once, not again and again";
    EXPECT_EQ(mine(), 0) << "the server resets the counts when asked after the period";
}

TEST_F(GuildActivityTest, TheManagingRolesSeeTheTabsAndTheActivityAndOthersAGreyedInvite) {
    const std::vector<int> members = JoinBotGuild(Role::Veteran);
    auto& view = Zarn::View::Create<GuildMembersView>();
    view.Prepare();
    view.Show();
    StepSeconds(0.3f);
    // Taken once and held by reference, as the greyed look of the invite is read from this canvas
    // group.
    const CanvasGroup& invite = *view.Owner().FindInChildren<RoleRestrictionLabel>()->m_canvasGroup;
    EXPECT_FALSE(view.m_navigator->Owner().IsActive());
    EXPECT_FALSE(view.m_buttonActivity->IsActive());
    EXPECT_FLOAT_EQ(invite.Alpha(), 0.2f);

    SetRole(m_me, Role::Elder);
    StepSeconds(0.1f);
    EXPECT_TRUE(view.m_navigator->Owner().IsActive()) << "a promotion shows the tabs at once";
    EXPECT_TRUE(view.m_buttonActivity->IsActive());
    EXPECT_TRUE(view.m_content->IsActiveInHierarchy()) << "starting on the members";

    // Demoted while looking at the applications: back on the members, without the tabs.
    view.m_navigator->SetActiveView(*view.m_applicationsList->Owner().Find<Tab>());
    EXPECT_FALSE(view.m_content->IsActiveInHierarchy());
    SetRole(m_me, Role::Member);
    StepSeconds(0.1f);
    EXPECT_FALSE(view.m_navigator->Owner().IsActive());
    EXPECT_TRUE(view.m_content->IsActiveInHierarchy());
    EXPECT_FALSE(view.m_applicationsList->Owner().IsActiveInHierarchy());
}

} // namespace
