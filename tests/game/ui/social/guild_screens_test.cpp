#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/social/guilds.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/legible_tabs.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/social/guild/guild_creation_view.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "game/ui/social/guild/guild_members.h"
#include "game/ui/social/guild/guild_requests.h"
#include "game/ui/social/guild/guild_search_view.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "platform/encoding.h"
#include "protocol/game_messages.h"
#include "server/rules/belongings.h"
#include "server/rules/guild_world.h"
#include "support/client_test.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/protocol/message_serializer.h"
#include "zarn/ui/view_manager.h"

namespace {

namespace Wire = Protocol::Guilds;
using Role = Wire::Member::RoleType;
using Mode = Wire::Settings::JoinModeType;

TEST(DeepLinkTest, FindsEachKeyAnywhereAndStopsAtTheFirstCharacterThatIsNoWordCharacter) {
    // The value ends at the first character that is no word character, so G1-2 yields G1, while
    // the letter ä and the underscore belong to it. A key with an empty value is passed over:
    // tag=&tag=B yields B.
    const struct {
        const char* Link;
        const char* Key;
        std::optional<std::string> Value;
    } cases[] = {
        {"pellmoor://guild_invite?tag=G1&token=abc", "token", "abc"},
        {"pellmoor://guild_invite?token=abc&tag=G1", "tag", "G1"},
        {"pellmoor://guild_invite?tag=G1-2&token=a", "tag", "G1"},
        {"pellmoor://guild_invite?tag=Kylä_7!x", "tag", "Kylä_7"},
        {"pellmoor://guild_invite?tag=&tag=B", "tag", "B"},
        {"pellmoor://guild_invite?token=a", "tag", std::nullopt},
        {"", "tag", std::nullopt},
    };
    for (const auto& [link, key, expected] : cases) {
        // Starts with a leftover text to show that a failed lookup empties the output and does not
        // leave the old value in it.
        std::string value = "stale";
        EXPECT_EQ(DeepLinkManager::TryGetQueryParam(link, key, value), expected.has_value()) << link;
        EXPECT_EQ(value, expected.value_or("")) << link;
    }
}

class GuildScreensTest : public ClientTest {
protected:
    void SetUp() override {
        Boot();
        StepSeconds(0.5f);
        TutorialManager::Instance->CompleteAllTutorials();
        // The ID is read from the server's player record, so it can be used in queries on the
        // members table as well as in messages.
        WithPlayer([&](Server::Player& player) { m_me = player.UserID; });
    }

    // Shows the view before the caller prepares it. Tests that need it prepared first use Create
    // and call Prepare and Show themselves.
    template <class T>
    static T& Open() {
        T& view = Zarn::View::Create<T>();
        view.Show();
        StepSeconds(0.5f);
        return view;
    }

    // Joins an open bot guild and takes the role; returns its members, the player not among them.
    std::vector<int> JoinBotGuild(Role role) {
        // Picks a guild that is open, asks for no rating and has fewer than 30 members, so that
        // the join is not turned away. The members are read before the join is sent, which is why
        // the player is not in the result.
        int64_t guildID = 0;
        std::vector<int> members;
        m_server->WithWorld([&](Server::World& world) {
            guildID = *world.Data.Int("SELECT guild_id FROM guilds WHERE join_mode = 0 AND rating_requirement = 0 AND "
                                      "(SELECT COUNT(*) FROM members m WHERE m.guild_id = guilds.guild_id) < 30");
            members = Server::GuildWorld::MemberIDs(world, guildID);
        });
        Zarn::Connection::Send(Wire::Join{.GuildID = guildID});
        // The join must be complete before the role is set, because the update in SetRole only
        // touches a row that already exists.
        Sync();
        SetRole(m_me, role);
        return members;
    }

    // Changes the role in the server's database and tells the client by message. With only one of
    // the two, the sides would disagree about what the player may do.
    void SetRole(int userID, Role role) {
        m_server->WithWorld([&](Server::World& world) {
            world.Data.Run("UPDATE members SET role = ? WHERE user_id = ?", role, userID);
        });
        Push(Wire::MemberChanged{.UserID = userID, .Role = role});
    }

    // Opens a new members view, clicks the label of the given member and returns the tooltip that
    // appears. It throws if the list has no such member.
    GuildMemberTooltip& TooltipOf(int userID) {
        auto& view = Open<GuildMembersView>();
        view.Prepare();
        StepSeconds(0.2f);
        for (GuildMemberLabel* label : view.Owner().FindAllInChildren<GuildMemberLabel>()) {
            if (label->UserID() == userID) {
                label->OnClick();
                StepSeconds(0.2f);
                // A shown tooltip moves to the tooltips' layer.
                Object* root = &label->Owner();
                // Climbs to the topmost object, since the tooltip is no longer below the label
                // that opened it.
                while (root->Parent()) {
                    root = root->Parent();
                }
                return *root->FindInChildren<GuildMemberTooltip>();
            }
        }
        throw std::runtime_error("no label for that member");
    }

    int m_me = 0;
};

TEST_F(GuildScreensTest, TheDefaultSearchSendsTheDefaultSettings) {
    auto& view = Open<GuildSearchView>();
    view.Prepare(false);
    view.Search();
    Sync();
    Zarn::MessageSerializer serializer;
    serializer.RegisterTypesWithOpcode(true, Protocol::GameMessages());
    ASSERT_EQ(Sent<Wire::SearchGuilds>().size(), 1u);
    // Compares the whole encoded message, so a default that is left out, added or changed shows up
    // even if no single field is checked.
    EXPECT_EQ(Encoding::ToHex(serializer.Serialize(Sent<Wire::SearchGuilds>()[0])), "11040a0010011801");
}

TEST_F(GuildScreensTest, ASearchMadeBeforeTheSuggestionsArriveKeepsItsOwnResults) {
    auto& view = Open<GuildSearchView>();
    // Preparing the view asks for suggestions, and the search goes out before Sync lets any answer
    // in. Both answers are therefore still to come when the search is made.
    view.Prepare(true);
    view.m_searchTerm->SetText("Brass");
    view.Search();
    Sync();
    StepSeconds(0.1f);
    ASSERT_TRUE(view.m_searchContent->IsActive());
    const auto shown = view.m_searchLabelParent->FindAllInChildren<GuildLabel>();
    // A count of one shows that the suggestions did not end up among the search results.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Info()->Settings->Name, "Brass Lancers");
    EXPECT_TRUE(view.m_suggestedContent->IsActive()) << "the suggestions were not lost either";
}

TEST_F(GuildScreensTest, TheFooterOffersWhatTheGuildAllows) {
    auto& view = Open<GuildInfoView>();
    // Builds a guild's details without the server, so the mode and the number of members can be
    // chosen freely. The limit is fixed at 30, which makes a guild with 30 members full.
    const auto info = [](int64_t id, Mode mode, int members) {
        return Wire::GuildInfo{.GuildID = id,
                               .Settings = MakeShared<Wire::Settings>(Wire::Settings{.Name = "G", .JoinMode = mode}),
                               .MemberCount = members,
                               .MemberCountMax = 30};
    };
    // Gives the state of the whole footer, the join button and the apply button, in that order.
    const auto footer = [&] {
        return std::tuple(view.m_footerContent->IsActive(), view.m_joinButton->IsActive(),
                          view.m_applyButton->IsActive());
    };
    view.Prepare(info(9001, Mode::Open, 30));
    EXPECT_EQ(footer(), std::tuple(true, false, true)) << "a full open guild takes applications";
    view.Prepare(info(9002, Mode::Invite, 3));
    EXPECT_FALSE(view.m_footerContent->IsActive()) << "an invite-only guild has nothing for the uninvited";
    // The invitation is for the same full guild as in the first check. Preparing the view again
    // with the same details must now offer joining in place of applying.
    Push(Wire::PlayerJoinInviteAdded{.GuildID = 9001});
    view.Prepare(info(9001, Mode::Open, 30));
    EXPECT_EQ(footer(), std::tuple(true, true, false)) << "an invitation lets the player join";
}

TEST_F(GuildScreensTest, TheGuildsDetailsOpenBelowTheScreensTitle) {
    // The stand-in knows no guild 9001, and its answer would close the view whenever it came.
    m_server->ForEachSession(&Server::Session::Mute);
    // Covers a small screen and a much taller one, with a new view opened for each after the
    // resize.
    for (const Vec2& size : {Vec2(540, 960), Vec2(1080, 2340)}) {
        Screen::Resize(size);
        auto& view = Open<GuildInfoView>();
        view.Prepare(Wire::GuildInfo{.GuildID = 9001,
                                     .Settings = MakeShared<Wire::Settings>(Wire::Settings{.Name = "G"}),
                                     .MemberCount = 3,
                                     .MemberCountMax = 30});
        StepSeconds(0.5f);
        view.m_guildLabel->ShowTooltip();
        StepSeconds(0.5f);
        const auto tooltips = Scenes::FindAll<GuildAdditionalInfoTooltip>();
        // Exactly one tooltip also means that the one from the round before went away with its
        // view.
        ASSERT_EQ(tooltips.size(), 1u) << size.y;
        // Both rectangles are taken in world bounds, because the panel and the title have
        // different parents and local positions could not be compared.
        const Rect paper = tooltips[0]->Owner().FindChild("Panel")->GetRect().WorldBounds();
        const Rect title = view.m_textTitle->Owner().GetRect().WorldBounds();
        EXPECT_FALSE(paper.Overlaps(title)) << size.y;
        // With both the lowest and the highest corner inside the screen, the whole panel is inside
        // it.
        EXPECT_TRUE(Rect({0, 0}, size).Contains(paper.Min) && Rect({0, 0}, size).Contains(paper.Max)) << size.y;
        view.Close();
        StepSeconds(0.5f);
    }
}

TEST_F(GuildScreensTest, ALateResultForAnotherGuildIsIgnored) {
    auto& view = Open<GuildInfoView>();
    // Given only an ID, the view has to wait for the server to fill in its label. The request for
    // guild 1 is sent after it, so the view must tell the two answers apart by their guild.
    view.Prepare(2);
    // Another screen asks for another guild, and its answer comes last.
    Zarn::Connection::Send(Wire::GetGuild{.GuildID = 1});
    Sync();
    ASSERT_TRUE(view.m_guildLabel->Info());
    EXPECT_EQ(view.m_guildLabel->Info()->GuildID, 2);
}

TEST_F(GuildScreensTest, AJoinWhoseAnswerIsLostToADropStillLeadsToTheGuild) {
    int64_t guildID = 0;
    m_server->WithWorld([&](Server::World& world) {
        // Needs the same kind of guild as JoinBotGuild, as the join button is expected to be
        // offered and the join to succeed at once.
        guildID = *world.Data.Int("SELECT guild_id FROM guilds WHERE join_mode = 0 AND rating_requirement = 0 AND "
                                  "(SELECT COUNT(*) FROM members m WHERE m.guild_id = guilds.guild_id) < 30");
    });
    auto& view = Open<GuildInfoView>();
    view.Prepare(guildID);
    Sync();
    StepSeconds(0.3f);
    ASSERT_TRUE(view.m_joinButton->IsActive());

    // The server lets the player in, but the line breaks before its answer gets through.
    m_server->ForEachSession(&Server::Session::Mute);
    view.TryJoin();
    // The request has to reach the server before the line is dropped. Otherwise the player would
    // not be in the guild when the client connects again.
    AwaitArrival();
    bool joined = false;
    // Subscribed before the drop, so the join that follows the new connection cannot be missed.
    // The listener is declared after the flag and is therefore destroyed before it.
    Tracked listener;
    InstanceSystem::OnInstanceJoined.Subscribe(&listener, [&] { joined = true; });
    m_server->Drop();
    Await([&] { return joined; });
    StepSeconds(1);
    ASSERT_TRUE(Guilds::Instance->Guild());
    EXPECT_EQ(Guilds::Instance->Guild()->GuildID, guildID);
    // The details of a guild the player has since joined must not stay open. The main view is
    // expected on top instead.
    EXPECT_FALSE(Zarn::ViewManager::GetByName("Views")->Has<GuildInfoView>());
    EXPECT_TRUE(Zarn::ViewManager::IsTopmostAll<MainView>());
}

TEST_F(GuildScreensTest, TheTooltipOffersTheActionsOfTheOwnRole) {
    const std::vector<int> members = JoinBotGuild(Role::Elder);
    GuildMemberTooltip& elder = TooltipOf(members[1]);
    EXPECT_TRUE(elder.CanDemote());
    EXPECT_FALSE(elder.CanPromote());
    EXPECT_TRUE(elder.CanKick());
    // An action that the role does not allow is dimmed, not hidden.
    EXPECT_FLOAT_EQ(elder.m_buttonPromoteCanvas->Alpha(), 0.4f);
    // Removed before the next one is opened, because TooltipOf searches from the root and could
    // otherwise find this one first.
    elder.Remove();

    GuildMemberTooltip& self = TooltipOf(m_me);
    EXPECT_TRUE(self.CanDemote()) << "an elder may demote himself";
    EXPECT_FALSE(self.CanKick());
    self.Remove();

    // The first member is made an elder before the player becomes the leader, so both roles are
    // set on the server and the client before the promotion is tried.
    SetRole(members[0], Role::Elder);
    SetRole(m_me, Role::Leader);
    const std::string name = Guilds::Instance->Guild()->Members.Find(members[1])->Name.value_or("");
    TooltipOf(members[1]).Promote();
    StepSeconds(0.3f);
    // Promoting this member as the leader opens a question about handing the guild on. Its text
    // takes the member's name, then the leader's role and then the elder's.
    const std::string expected =
        fmt::format(fmt::runtime(Zarn::Localization::Get("MI_CONFIRM_PROMOTE_AS_LEADER")), name,
                    Zarn::Localization::Get("GUILD_ROLE_LEADER"), Zarn::Localization::Get("GUILD_ROLE_ELDER"));
    // Takes the topmost view of the stack. The cast gives null if that is not a generic dialog,
    // and the assertion below then stops the test.
    const auto* dialog = dynamic_cast<GenericDialog*>(&*Zarn::ViewManager::GetByName("Views")->Stack().back());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_textBody->GetText(), expected);
}

TEST_F(GuildScreensTest, ALeaderWithOthersInTheGuildIsAskedToHandItOnAndNothingIsSent) {
    // The bots stay in the guild, so the player is a leader who is not alone. Sync gives a message
    // that was wrongly sent the time to take effect before the guild is checked.
    JoinBotGuild(Role::Leader);
    auto& options = Open<GuildOptionsView>();
    options.Prepare();
    options.LeaveGuild();
    Sync();
    EXPECT_TRUE(Sent<Wire::RemoveMember>().empty());
    EXPECT_TRUE(Guilds::Instance->Guild());
}

TEST_F(GuildScreensTest, SettingsThatNoSelectorOffersAreKeptUntilThePlayerPicks) {
    JoinBotGuild(Role::Leader);
    // A copy is changed and pushed, so the client's own settings stay as they are until the
    // message arrives.
    auto settings = MakeShared<Wire::Settings>(*Guilds::Instance->Guild()->Settings);
    settings->IconID = 7; // a row without an order
    settings->RatingRequirement = 75;
    Push(Wire::SettingsChanged{.Settings = settings});
    auto& view = Zarn::View::Create<GuildCreationView>();
    view.Prepare(*Guilds::Instance->Guild());
    view.Show();
    StepSeconds(0.5f);
    // The view must hand back the values it was given, although none of its selectors can show
    // them. Falling back to the nearest choice would make saving look like a change.
    EXPECT_EQ(view.GetInfo().IconID, 7);
    EXPECT_EQ(view.GetInfo().RatingRequirement, 75);
    view.Save();
    Sync();
    EXPECT_TRUE(Sent<Wire::UpdateSettings>().empty()) << "nothing changed";
}

TEST_F(GuildScreensTest, OnlyTheNameFieldDropsTypedCharactersThatNamesMayNotHold) {
    auto& view = Zarn::View::Open<GuildCreationView>();
    view.PrepareNewGuild();
    const auto& typed = view.m_inputName->m_validator;
    ASSERT_TRUE(typed);
    // The validator gets the text so far, the position and the typed character. It returns the
    // character to accept it, or a null character to drop it.
    EXPECT_EQ(typed("Ky", 2, U'ä'), U'ä');
    EXPECT_EQ(typed("Ky", 2, U'7'), U'7');
    EXPECT_EQ(typed("Ky", 2, U'<'), U'\0');
    EXPECT_FALSE(view.m_inputDescription->m_validator);
    EXPECT_FALSE(view.m_inputMessage->m_validator);
}

TEST_F(GuildScreensTest, TheLeadersTabsKeepTheirTextLegibleOnANarrowScreenInEitherLanguage) {
    // Resized before the view is created, so the tabs are laid out for the narrow screen from the
    // start.
    Screen::Resize({540, 960});
    JoinBotGuild(Role::Leader);
    auto& view = Zarn::View::Create<GuildMembersView>();
    view.Prepare();
    view.Show();
    ExpectLegibleTabs(view.Owner(), 3, [] { StepSeconds(1); });
}

TEST_F(GuildScreensTest, ANewApplicationGoesToTheTopAndLeavesOnlyWhenTheServerSaysSo) {
    JoinBotGuild(Role::Leader);
    auto& view = Zarn::View::Create<GuildMembersView>();
    view.Prepare();
    view.Show();
    StepSeconds(0.5f);
    // The applications have a tab of their own, which has to be the active one before their labels
    // are read.
    view.m_navigator->SetActiveView(*view.m_applicationsList->Owner().Find<Tab>());
    StepSeconds(0.1f);
    const auto names = [&] {
        std::vector<std::string> shown;
        for (GuildApplicationLabel* label : view.Owner().FindAllInChildren<GuildApplicationLabel>()) {
            shown.push_back(label->m_textName->GetText());
        }
        return shown;
    };
    const auto none = [&] { return view.Owner().FindInChildren<GuildApplicationsList>()->m_noContent->IsActive(); };
    EXPECT_TRUE(none());
    // Both applications carry the same time, so New can only stand above Old because it arrived
    // later.
    const DateTime now = Clock::UtcNow();
    Push(Wire::JoinRequestAdded{.Request = MakeShared<Wire::JoinRequest>(
                                    Wire::JoinRequest{.UserID = 901, .Timestamp = now, .UserName = "Old"})});
    Push(Wire::JoinRequestAdded{.Request = MakeShared<Wire::JoinRequest>(
                                    Wire::JoinRequest{.UserID = 902, .Timestamp = now, .UserName = "New"})});
    StepSeconds(0.1f);
    EXPECT_THAT(names(), testing::ElementsAre("New", "Old"));
    EXPECT_FALSE(none());

    // Accepts the application on top, which must send the ID of New, 902.
    view.Owner().FindAllInChildren<GuildApplicationLabel>().front()->Accept();
    ASSERT_EQ(Sent<Wire::AcceptJoinRequest>().size(), 1u);
    EXPECT_EQ(Sent<Wire::AcceptJoinRequest>()[0].UserID, 902);
    EXPECT_EQ(names().size(), 2u) << "nothing changes before the server's answer";
    // The labels go only with these messages from the server. Once both are gone, the note for an
    // empty list has to come back.
    Push(Wire::JoinRequestRemoved{.UserID = 902});
    Push(Wire::JoinRequestRemoved{.UserID = 901});
    StepSeconds(0.1f);
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(none());
}

} // namespace
