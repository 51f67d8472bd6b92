/*
 * Checks guild and chat state, and the badges fed from it, by delivering server messages straight
 * to the client. SetUp adds the two social badge feeders to the booted client; the JoinWith
 * helpers then run a join that holds the player's account and one guild or chat group, and later
 * messages change that state. Results are read from the Guilds and Chats instances, from badge
 * totals by path, and from the notes of sent messages and watched signals.
 */
#include "game/systems/badges/social_badges.h"
#include "game/systems/social/chats.h"
#include "game/systems/social/guilds.h"
#include "game/systems/state_fixture.h"
#include "protocol/account.h"

namespace {

namespace Wire = Protocol::Guilds;
using Role = Wire::Member::RoleType;
using testing::ElementsAre;
using testing::HasSubstr;

class SocialTest : public StateTest {
protected:
    static constexpr int Me = 7, Other = 8;
    static constexpr int64_t GroupID = 30;

    void SetUp() override {
        // The base comes first: it boots the client whose NotificationBadges instance the feeders
        // are added to.
        StateTest::SetUp();
        AddFeeders<GuildBadges, ChatBadges>();
    }

    static Zarn::Message MyAccount() {
        return Protocol::Account{.Profile = MakeShared<Protocol::PlayerProfile>(Protocol::PlayerProfile{.UserID = Me})};
    }

    static void JoinWithGuild(std::vector<Wire::Member> members) {
        Join({MyAccount(), Wire::Guild{5, MakeShared<Wire::Settings>(), std::move(members)}});
    }

    static Shared<ChatGroup> JoinWithChat(int16_t type) {
        Join({MyAccount(), Protocol::ChatGroups{{{.GroupID = GroupID, .TypeID = type}}}});
        return Chats::Instance->Groups().Find(GroupID);
    }

    static Protocol::ChatMessage Line(int64_t id) { return {.MessageID = id, .UserID = Other}; }
    static void ReceiveLine(int64_t id) {
        Receive(Protocol::ReceiveChatMessage{GroupID, MakeShared<Protocol::ChatMessage>(Line(id))});
    }

    static std::vector<int64_t> ShownLines(const ChatGroup& group) {
        std::vector<int64_t> ids;
        // FilteredMessages leaves out blocked players, so this can be shorter than what the group
        // holds.
        for (const Shared<Protocol::ChatMessage>& message : Chats::Instance->FilteredMessages(group)) {
            ids.push_back(message->MessageID);
        }
        return ids;
    }
};

TEST_F(SocialTest, ANewLeaderMakesTheOldOneAnElder) {
    JoinWithGuild({{.UserID = Me, .Name = "Pip", .Role = Role::Leader}, {.UserID = Other, .Name = "Wren"}});
    // The message names only Wren. Pip's step down to Elder has to be worked out on the client.
    Receive(Wire::MemberChanged{.UserID = Other, .Role = Role::Leader});
    EXPECT_EQ(Guilds::Instance->Guild()->Leader(), "Wren");
    EXPECT_EQ(Guilds::Instance->Role(), Role::Elder);
}

TEST_F(SocialTest, AGuildWorksWithoutThePlayerOrALeaderAmongItsMembers) {
    JoinWithGuild({{.UserID = Other, .Name = "Wren", .Role = Role::Member}});
    EXPECT_FALSE(Guilds::Instance->Role());
    EXPECT_FALSE(Guilds::ToGuildInfo(*Guilds::Instance->Guild()).LeaderUserName);
    // There is no former leader to demote here, and the promotion still has to go through.
    Receive(Wire::MemberChanged{.UserID = Other, .Role = Role::Leader});
    EXPECT_EQ(Guilds::Instance->Guild()->Leader(), "Wren");
}

TEST_F(SocialTest, OthersRequestsAreBadgedUntilTheyAreSeenOrTheGuildIsLeft) {
    JoinWithGuild({{.UserID = Me}});
    Receive(Wire::JoinRequests{{{.UserID = 9}}});
    Receive(Wire::DonationRequests{{{.RequestID = 1, .UserID = Me}, {.RequestID = 2, .UserID = Other}}});
    Receive(Wire::HelpRequests{{{.RequestID = 1, .UserID = Me}, {.RequestID = 2, .UserID = Other}}});
    Receive(Wire::Gifts{{{.GiftID = 1, .GiftTypeID = Known}}});
    // One join request, one gift, and the donation and help requests of Other make 4. The player's
    // own two requests do not count.
    EXPECT_EQ(BadgeTotal("guild"), 4);

    Guilds::Instance->SetDonationRequestsSeen();
    Guilds::Instance->SetDonationRequestsSeen();
    EXPECT_EQ(TakeNotes(), "SetDonationRequestsSeen()");
    EXPECT_EQ(BadgeTotal("guild"), 3);

    Receive(Wire::Left{});
    // A list that arrives after leaving must neither bring a guild back nor badge anything.
    Receive(Wire::JoinRequests{{{.UserID = 9}}});
    EXPECT_FALSE(Guilds::Instance->Guild());
    EXPECT_EQ(BadgeTotal("guild"), 0);
}

TEST_F(SocialTest, AGiftOfAnUnknownTypeDoesNotKeepTheOthersFromBeingClaimed) {
    JoinWithGuild({{.UserID = Me}});
    Receive(Wire::Gifts{{{.GiftID = 1, .GiftTypeID = Known},
                         {.GiftID = 2, .GiftTypeID = Unknown},
                         {.GiftID = 3, .GiftTypeID = Known}}});
    EXPECT_EQ(BadgeTotal("guild/gifts"), 2);
    // Drops what receiving the gifts logged, so the match below sees only the error from claiming.
    m_log.TakeErrors();

    Guilds::Instance->ClaimGifts(Wire::Gift::Placement::Main);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("unknown type 99")));
    EXPECT_THAT(TakeNotes(), testing::StartsWith("ClaimGifts("));
    EXPECT_EQ(BadgeTotal("guild/gifts"), 0);
    EXPECT_FALSE(Guilds::Instance->Guild()->Gifts.Find(2)->Claimed);
}

TEST_F(SocialTest, HistoryIsMergedInOrderAndOnce) {
    const Shared<ChatGroup> group = JoinWithChat(Known);
    ReceiveLine(40);
    ReceiveLine(41);
    // The page is out of order and repeats 40, which had already come in live.
    Receive(Protocol::ChatHistory{GroupID, {Line(38), Line(40), Line(39)}});
    EXPECT_THAT(ShownLines(*group), ElementsAre(38, 39, 40, 41));
}

TEST_F(SocialTest, TheUnseenCountStopsAtZeroAndLeavesWithItsGroup) {
    const Shared<ChatGroup> inbox = JoinWithChat(Inbox);
    Receive(Protocol::ChatHistory{GroupID, {Line(1)}});
    // If removing this line took the unseen count down to -1, the two lines below would bring it
    // to 1 instead of 2.
    Receive(Protocol::RemoveChatMessage{GroupID, 1});
    ReceiveLine(2);
    ReceiveLine(3);
    EXPECT_EQ(BadgeTotal("inbox"), 2);

    Chats::Instance->SetSeen(inbox, *Chats::Instance->FilteredMessages(*inbox).front());
    EXPECT_EQ(BadgeTotal("inbox"), 1);
    Receive(Protocol::RemoveChatGroup{GroupID});
    EXPECT_EQ(BadgeTotal("inbox"), 0);
}

TEST_F(SocialTest, AGroupThatANewListLeavesOutLosesItsBadge) {
    JoinWithChat(Inbox);
    ReceiveLine(1);
    // The list states a count of 1 for a group that already has one unseen line. It replaces that
    // count; added to it, the badge would show 2.
    Receive(Protocol::ChatGroups{{{.GroupID = GroupID, .TypeID = Inbox, .UnseenMessageCount = 1}}});
    EXPECT_EQ(BadgeTotal("inbox"), 1);
    Receive(Protocol::ChatGroups{});
    EXPECT_EQ(BadgeTotal("inbox"), 0);
}

TEST_F(SocialTest, ABlockedPlayersMessagesAreKeptButNeitherShownNorCounted) {
    const Shared<ChatGroup> inbox = JoinWithChat(Inbox);
    ReceiveLine(1);
    Watch(Chats::OnMessage, "Message");
    Receive(Protocol::PlayerBlocked{Other});
    // Comes in during the block, so it has to be stored silently to appear after the unblocking.
    ReceiveLine(2);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_THAT(ShownLines(*inbox), ElementsAre());
    EXPECT_EQ(inbox->UnseenMessageCount(), 0);

    Receive(Protocol::PlayerUnblocked{Other});
    EXPECT_THAT(ShownLines(*inbox), ElementsAre(1, 2));
    EXPECT_EQ(inbox->UnseenMessageCount(), 2);
}

} // namespace
