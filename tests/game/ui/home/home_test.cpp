/*
 * Covers what surrounds the player on the home screen: the page tabs, the top bar, a chest's
 * flight to its slot, toasts, banners and guild news. Most tests cause a change through a message,
 * a setting or an event raised directly, let some time pass and read the texts, names or flags on
 * screen. Where nothing is stepped in between, the screen is expected to follow at once.
 * GuildNewsTest adds a guild and control of the clock, because donations are gathered over time
 * before they are announced.
 */
#include "game/ui/home/home_fixture.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/systems/account.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/quests.h"
#include "game/systems/social/guilds.h"
#include "game/ui/battle/arenas/arena_views.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/menu/home/currency_label.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/home/game_notifications.h"
#include "game/ui/menu/home/home_pages.h"
#include "game/ui/menu/home/hud.h"
#include "game/ui/menu/home/main_view_navigator.h"
#include "game/ui/menu/items/item_labels.h"
#include "game/ui/menu/shop/chest_slot.h"
#include "game/ui/social/settings/settings_view.h"
#include "protocol/guilds.h"
#include "protocol/matchmaking.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/services/settings.h"
#include "zarn/protocol/inventory.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum HUDLabel::Behaviour;

// Looks the tab up afresh on each call; the name must be that of a child of the navigator.
MainViewNavigatorButton& TabNamed(std::string_view name) {
    return Scenes::Find<MainViewNavigator>()->m_buttonParent->FindChild(name)->Get<MainViewNavigatorButton>();
}

// The names come in child order, so the comparisons check the arrangement of the counters as well
// as which ones exist.
std::vector<std::string> Counters() {
    std::vector<std::string> names;
    for (const Object* counter : HUD::Instance->m_currencyLabelParent->Children()) {
        names.push_back(counter->Name());
    }
    return names;
}

// Lists the texts in child order, which puts the oldest toast first.
std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const Object* toast : FloatingMessages::Instance->m_messageParent->Children()) {
        texts.push_back(toast->Get<FloatingMessage>().m_textLabel->ShownText());
    }
    return texts;
}

// A selected tab shows its lowered content and cannot be pressed. The page is first changed
// through the scroller, without a tab, to check that the tabs follow the pager and not just their
// own clicks.
TEST_F(HomeTest, StartsOnThePlayPageAndOpensEveryTabAcrossASwipe) {
    EXPECT_TRUE(TabNamed("TAB_PLAY").m_contentDown->IsActive());
    EXPECT_FALSE(TabNamed("TAB_PLAY").m_button->IsInteractable());

    The<MainView>().m_snappingScroller->Select(MainView::ShopPage);
    StepSeconds(1);
    EXPECT_TRUE(TabNamed("TAB_PLAY").m_contentUp->IsActive());
    EXPECT_TRUE(TabNamed("TAB_PLAY").m_button->IsInteractable());

    TabNamed("TAB_PLAY").OnClick();
    EXPECT_FALSE(TabNamed("TAB_PLAY").m_contentDown->IsActive()) << "the selection waits for the pager";
    StepSeconds(1);
    EXPECT_TRUE(TabNamed("TAB_PLAY").m_contentDown->IsActive());
    // With the play page selected, the other four tabs must all be open to a press and unlocked.
    for (const char* name : {"TAB_SHOP", "TAB_ATTACK", "TAB_DEFENCE", "TAB_GUILD"}) {
        const MainViewNavigatorButton& tab = TabNamed(name);
        EXPECT_TRUE(tab.m_button->IsInteractable()) << name;
        EXPECT_FALSE(tab.m_contentLocked->IsActive()) << name;
    }
}

TEST_F(HomeTest, IsEnteredAgainWhenAViewAboveClosesAndAfterARejoin) {
    int entered = 0;
    // Subscribed after SetUp, so the first arrival on the home screen is not counted.
    MainView::OnEnter.Subscribe(&m_listener, [&] { ++entered; });
    auto& arenas = Zarn::View::Create<ArenaView>();
    arenas.Show();
    StepSeconds(1);
    // The arena view lies on top, so a join does not count as entering the home screen. The same
    // call further down, with nothing above, does.
    Rejoin();
    Step(2);
    EXPECT_EQ(entered, 0);

    arenas.Close();
    StepSeconds(1);
    EXPECT_EQ(entered, 1);
    Rejoin();
    Step(2);
    EXPECT_EQ(entered, 2);
}

// Requests stack up by context. For each part the newest one decides, unless it says Ignore, in
// which case the request beneath it does.
TEST_F(HomeTest, EachPartOfTheTopBarFollowsTheNewestRequestThatDoesNotIgnoreIt) {
    HUD& hud = *HUD::Instance;
    const auto shown = [&] {
        return std::array{hud.m_xpContent->m_root->IsActive(), hud.m_currencies->m_root->IsActive(),
                          hud.m_background->IsActive()};
    };
    // These serve as contexts by their addresses alone; their values play no part.
    const int older = 0;
    const int newer = 0;

    // Takes away the main view's own request, so that the bar starts empty and shows just what the
    // test asks for.
    hud.Remove(&The<MainView>().Owner().Get<ShowOverlay>());
    EXPECT_THAT(shown(), ElementsAre(false, false, false));

    // The currency part is shown but no currency is named, so it has no counters. The XP part was
    // not mentioned and stays hidden.
    hud.PrepareLayout({.Context = &newer, .Currencies = EnableAsInteractable});
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    EXPECT_THAT(Counters(), IsEmpty());
    hud.Remove(&newer);

    hud.PrepareLayout(
        {&older, EnableAsNonInteractable, EnableAsInteractable, {CurrencyItemRow::Gem, CurrencyItemRow::Gold}});
    // The request names Gem before Gold, yet the counters stand as GOLD, GEM: their order does not
    // come from the request.
    EXPECT_THAT(Counters(), ElementsAre("GOLD", "GEM"));
    // XP was enabled as non-interactable, so it is visible but lets touches through.
    EXPECT_FALSE(hud.m_xpContent->m_canvasGroup->BlocksRaycasts());

    // XP is ignored here and therefore still follows the older request. Currencies are left at
    // their default, which hides them and does not count as Ignore; their counters stay in place
    // beneath the hidden root.
    hud.PrepareLayout({.Context = &newer, .XP = Ignore});
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
    EXPECT_THAT(Counters(), ElementsAre("GOLD", "GEM"));
    hud.Remove(&newer);
    // With the newer request gone the older one decides again, and the currencies return without a
    // new layout call.
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
}

TEST_F(HomeTest, TheChatButtonLeavesTheTopBarWhenTheSettingMovesIt) {
    // The test makes its own button with the two components and puts it in the HUD's place for the
    // chat button, so it does not depend on the one in the scene.
    Object& button = Object::Create("Chat");
    auto& part = button.Add<HUDLabel>();
    part.m_root = button;
    part.m_canvasGroup = button.Add<CanvasGroup>();
    HUD::Instance->m_buttonChat = part;

    const int setting = GameData::Config->SettingsChatBar->ID;
    // A value of 1 moves the chat out of the top bar and 0 brings it back. No step follows either
    // call, so the HUD must react to the setting itself.
    Zarn::Settings::Instance->Set(setting, 1, false);
    EXPECT_FALSE(button.IsActive());
    Zarn::Settings::Instance->Set(setting, 0);
    EXPECT_TRUE(button.IsActive());
}

TEST_F(HomeTest, TheChatBarLeavesTheModeTilesTheirSizeOnAShortScreen) {
    const auto names = [] {
        std::vector<const Text*> texts;
        for (std::string_view tile : {"Training Progress", "Adventure Progress", "Boss Progress"}) {
            texts.push_back(&Child(The<PlayScreen>(), fmt::format("Column/Progress/{}/Name", tile)).Get<Text>());
        }
        return texts;
    };
    // The chat bar takes room from the page. The half second lets the layout settle before it is
    // measured.
    Zarn::Settings::Instance->Set(GameData::Config->SettingsChatBar->ID, 1);
    StepSeconds(0.5f);
    for (const Text* name : names()) {
        // The font must not have been shrunk to fit, and the box must be at least as high as the
        // font, or the name would be cut off.
        EXPECT_EQ(name->GetLayout().FontSize(), name->Style().size) << name->ShownText();
        EXPECT_GE(name->GetRect().Height(), name->Style().size) << name->ShownText();
    }
}

TEST_F(HomeTest, ANewChestWhoseFlightAViewCutShortLandsOnceTheHomeScreenIsBack) {
    // Takes the first item that is a loot box; there must be one in the table.
    const Ptr<const ItemRow> chest = *std::ranges::find_if(
        GameData::Items, [](const Ptr<const ItemRow>& row) { return static_cast<bool>(row.As<LootBoxItemRow>()); });
    ChestSlot& slot = *The<MainView>().Owner().FindAllInChildren<ChestSlot>(Inactive::Include).at(0);
    // The context and index 0 place the chest in the first slot, the one held above.
    const Zarn::Protocol::Item added{
        .ItemID = 9'001, .TypeID = chest->ID, .Context = chest->PrimaryContext->ID, .Index = 0, .Count = 1};
    Zarn::Connection::Deliver(Zarn::Protocol::AddItem{.Item = MakeShared<Zarn::Protocol::Item>(added)});
    Step(3);
    // Without a flight under way the rest of the test would prove nothing, so it ends here if
    // there is none.
    ASSERT_TRUE(slot.IsFlying());

    // Opens a view over the home screen in mid-flight and closes it 0.2 seconds later. The chest
    // must then reach its slot and be ready to unlock, with one label there and no second one left
    // from the broken flight.
    Zarn::View::Open<SettingsView>();
    StepSeconds(0.2f);
    Scenes::Find<SettingsView>()->Close();
    StepSeconds(2);
    EXPECT_FALSE(slot.IsFlying());
    EXPECT_EQ(slot.State(), ChestSlot::ChestSlotState::ReadyToUnlock);
    EXPECT_EQ(slot.Owner().FindAllInChildren<ItemLabelBase>().size(), 1u) << "no label is left in mid-air";
}

// The two counters are changed on the client alone, so a rejoin must bring back the texts from
// before.
TEST_F(HomeTest, CountersFollowTheInventoryAndTheServersCountsAfterARejoin) {
    const Text& points = *HUD::Instance->m_actionPointSlider->m_textCount;
    const Text& gold = *HUD::Instance->m_currencyLabelParent->FindChild("GOLD")->Get<CurrencyLabel>().m_textCount;
    // Kept as copies, because the labels' own texts change below.
    const std::string pointsBefore = points.GetText();
    const std::string goldBefore = gold.GetText();

    SetCount(CurrencyItemRow::ActionPoint, 2);
    SetCount(CurrencyItemRow::Gold, 12345);
    // Action points are shown against their maximum, gold as a bare number.
    EXPECT_EQ(points.GetText(), fmt::format("2/{}", ItemGeneratorRow::ActionPoint->MaxCount));
    EXPECT_EQ(gold.GetText(), "12345");

    Rejoin();
    EXPECT_EQ(points.GetText(), pointsBefore);
    EXPECT_EQ(gold.GetText(), goldBefore);
}

TEST_F(HomeTest, ToastsReplaceARepeatKeepFiveAndFade) {
    // Five toasts are left, oldest first: a has gone, and b, although sent twice, appears once.
    for (const char* text : {"a", "b", "b", "c", "d", "e", "f"}) {
        FloatingMessages::Instance->CreateMessage(text);
        Step();
    }
    EXPECT_THAT(Toasts(), ElementsAre("b", "c", "d", "e", "f"));
    // After 3.5 seconds the toasts are partly faded, and 0.6 seconds later they are gone. They
    // were made a step apart and so differ a little in age, which the tolerance of 0.1 allows for.
    StepSeconds(3.5f);
    EXPECT_NEAR(The<FloatingMessage>().m_canvasGroup->Alpha(), 0.45f, 0.1f);
    StepSeconds(0.6f);
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(HomeTest, ErrorsFromTheServerBecomeToastsAndUnknownOnesNothing) {
    using namespace Protocol::Guilds;
    using Reason = GuildError::ReasonType;
    // The value is put into the text. The second message has none, so its place stays empty and
    // two spaces meet there.
    Zarn::Connection::Deliver(GuildError{.Reason = Reason::DonationLimit, .Value = 8});
    Zarn::Connection::Deliver(GuildError{.Reason = Reason::DonationLimit});
    // No text belongs to reason 99, so it makes no toast, and neither does the unknown result code
    // below. Six messages thus leave four toasts.
    Zarn::Connection::Deliver(GuildError{.Reason = Reason(99)});
    Zarn::Connection::Deliver(SendJoinInviteResponse{.Result = SendJoinInviteResponse::ResultCode::InvalidPlayer});
    Zarn::Connection::Deliver(SendJoinInviteResponse{.Result = SendJoinInviteResponse::ResultCode(99)});
    Zarn::Connection::Deliver(Protocol::MatchmakingError{});
    Step();
    EXPECT_THAT(Toasts(), ElementsAre("You can donate 8 cards to one request.", "You can donate  cards to one request.",
                                      "There is no such player.", "No opponent was found. Try again soon."));
}

// The second banner is queued while the first is still to be shown. At 0.9 seconds the first is
// up, at 1.3 it is on its way out, at 1.8 the second is up, and at 3.8 that is gone too.
TEST_F(HomeTest, BannersShowOneAtATime) {
    auto& banners = The<GameNotifications>();
    const Text& title = *banners.m_textTitle;
    banners.Enqueue("First", "Body", nullptr, nullptr, 1);
    banners.Enqueue(std::nullopt, std::nullopt, CurrencyItemRow::Gold->Icon, nullptr, 1);
    StepSeconds(0.9f);
    EXPECT_TRUE(title.Owner().IsActiveInHierarchy());
    // The first banner brought no icon, so the default sprite stands in for it.
    EXPECT_EQ(banners.m_icon->GetSprite(), banners.m_defaultSprite);
    StepSeconds(0.4f);
    EXPECT_FALSE(banners.m_animator->GetBool("In"));
    StepSeconds(0.5f);
    EXPECT_TRUE(banners.m_icon->Owner().IsActiveInHierarchy());
    EXPECT_EQ(banners.m_icon->GetSprite(), CurrencyItemRow::Gold->Icon);
    // A banner without title and body must switch both texts off, or those of the one before would
    // still be seen.
    EXPECT_FALSE(title.Owner().IsActive() || banners.m_textBody->Owner().IsActive());
    StepSeconds(2);
    EXPECT_FALSE(banners.m_icon->Owner().IsActiveInHierarchy());

    // Nothing is showing or waiting now, so the text is set within the call itself, without a
    // step.
    banners.Enqueue("Again", std::nullopt, nullptr, nullptr, 1);
    EXPECT_EQ(title.ShownText(), "Again");
}

TEST_F(HomeTest, OnlyQuestsAndEventsThatAskForItAreAnnounced) {
    const auto& banners = The<GameNotifications>();
    // The quest points at these local rows, so they are declared before it and outlive it.
    const QuestObjectiveRow objective{.Count = 3, .Description = "Win {0} battles"};
    const QuestUIRow look{.NotifyIngame = true};
    const QuestRow row{.Objectives = Zarn::RowRefs<QuestObjectiveRow>({&objective}), .UI = &look};
    // Type -1 stands for a quest without a row. It is raised three times: without data, with data
    // but unfinished, and completed; just the last may bring up a banner.
    const auto quest = MakeShared<Quest>(Protocol::Quest{.TypeID = -1});
    Quests::OnUpdate.Raise(quest);
    quest->Data = &row;
    Quests::OnUpdate.Raise(quest);
    Events::OnAdd.Raise(MakeShared<Event>(Protocol::Event{.TypeID = -1}));
    EXPECT_FALSE(banners.m_animator->GetBool("In"));

    quest->State = Protocol::QuestState::Completed;
    Quests::OnUpdate.Raise(quest);
    Step();
    EXPECT_EQ(banners.m_textTitle->ShownText(), "Quest completed!");
    // The count of the objective fills the placeholder, so 3 gives "Win 3 battles".
    EXPECT_EQ(banners.m_textBody->ShownText(), "Win 3 battles");
}

// The player is in a guild with Ada (901) and Bo (902).
class GuildNewsTest : public HomeTest {
protected:
    // The base SetUp runs first, because the player's profile and the client that takes the guild
    // message exist after it.
    void SetUp() override {
        HomeTest::SetUp();
        using namespace Protocol::Guilds;
        m_player = Account::Instance->Profile()->UserID;
        const auto role = Member::RoleType::Veteran;
        Zarn::Connection::Deliver(
            Protocol::Guilds::Guild{.Settings = MakeShared<Settings>(),
                                    .Members = {{m_player, "Me", role}, {901, "Ada", role}, {902, "Bo", role}}});
    }

    // The bodies of the banners that come up while the clock stands at `seconds`.
    std::vector<std::string> BannersAt(double seconds) {
        // Set from a fixed start and not from the current time, so that the seconds of successive
        // calls lie on one scale.
        Clock::Set(m_start + TimeSpan::FromSeconds(seconds));
        const auto& banners = The<GameNotifications>();
        std::vector<std::string> bodies;
        // Each round reads one banner and then lets 3.6 seconds pass, so that the next one, if
        // there is one, is up. The loop ends with the queue empty, and a later call does not see
        // old banners.
        for (Step(2); banners.m_animator->GetBool("In"); StepSeconds(3.6f)) {
            bodies.push_back(banners.m_textBody->ShownText());
        }
        return bodies;
    }

    int m_player = 0;
    // Taken when the fixture is constructed, before SetUp runs.
    const DateTime m_start = Clock::UtcNow();
};

TEST_F(GuildNewsTest, DonationsOfOneMemberInQuickSuccessionMakeOneBanner) {
    using namespace Protocol::Guilds;
    const int gold = CurrencyItemRow::Gold->ID;
    Zarn::Connection::Deliver(DonationRequests{{{.RequestID = 1, .UserID = m_player, .ItemTypeID = gold},
                                                {.RequestID = 2, .UserID = 902, .ItemTypeID = gold}}});
    // The last number is the request's total so far, not the gift. A gift is therefore the
    // difference from the total before it.
    const auto donate = [](int request, int donor, int total) {
        Zarn::Connection::Deliver(DonationRequestChanged{request, donor, total});
    };

    // Besides checking that nothing is waiting, this sets the clock to 0 for the donations that
    // follow.
    EXPECT_THAT(BannersAt(0), IsEmpty());
    // At second 0 Ada gives 2, Bo brings the total to 3 and so gives 1, and 999, who is no member,
    // takes it to 4. The gift to request 2 is not for the player. No banner is due yet at second
    // 2.
    donate(1, 901, 2);
    donate(1, 902, 3);
    donate(1, 999, 4);
    donate(2, 901, 1);
    EXPECT_THAT(BannersAt(2), IsEmpty());
    // The total goes from 4 to 7, so Ada gives 3 more, 5 with her first 2. Her wait starts again:
    // her banner is still held back at 4.9 and comes at 5, three seconds after this gift. Bo's has
    // come by then.
    donate(1, 901, 7);
    EXPECT_THAT(BannersAt(4.9), ElementsAre("Bo gave you 1 × Gold"));
    EXPECT_THAT(BannersAt(5), ElementsAre("Ada gave you 5 × Gold"));
}

TEST_F(GuildNewsTest, OnlyWhatConcernsThePlayerBecomesAToast) {
    using namespace Protocol::Guilds;
    using Role = Member::RoleType;
    // Raises the event directly. The member carries the new role, and the old one goes along as a
    // separate argument, so the two together tell a promotion from a demotion.
    const auto changeRole = [](int userID, Role from, Role to) {
        ::Guilds::OnMemberRoleChanged.Raise(MakeShared<Member>(Member{.UserID = userID, .Role = to}), from);
    };
    // Ada's promotion makes no toast; the next two changes are the player's own and do.
    changeRole(901, Role::Veteran, Role::Elder);
    changeRole(m_player, Role::Veteran, Role::Elder);
    changeRole(m_player, Role::Elder, Role::Veteran);
    // The pairs are the owner of the request and the helper. Help from Ada to the player is
    // announced; help from 999, who is not in the guild, and help for Bo are not.
    for (const auto& [owner, helper] : {std::pair{m_player, 901}, {m_player, 999}, {902, 901}}) {
        ::Guilds::OnHelpRequestChanged.Raise(MakeShared<HelpRequest>(HelpRequest{.UserID = owner}), helper);
    }
    ::Guilds::OnLeft.Raise(Left::ReasonType::Leave);
    ::Guilds::OnLeft.Raise(Left::ReasonType::Remove);
    Step();
    // Of the two ways to leave the guild, just the removal is reported, since whoever leaves by
    // choice knows it already.
    EXPECT_THAT(Toasts(), ElementsAre("You were promoted: Elder", "You were demoted: Veteran", "Ada helped you",
                                      "You were removed from the guild."));
}

} // namespace
