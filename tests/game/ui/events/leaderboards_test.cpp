/*
 * Checks a ranking's way from request to screen: the number conversion on its own first, then
 * lists that ask the server, hold the answer and draw its entries. The player ranking tests wait
 * for the first entries and then mute the server, so that the ranking they push themselves is the
 * one on show; the guild test mutes it before its view opens. Requests are compared as hex frames,
 * answers through what a list holds and what its labels display.
 */
#include "game/ui/home/home_fixture.h"

#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/ui/common/legible_tabs.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/events/leaderboards.h"
#include "game/ui/events/ranking_values.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "platform/encoding.h"
#include "protocol/game_messages.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/protocol/message_serializer.h"

#include <limits>

namespace {

// Serializes with the opcode in front and returns hex, so one string comparison covers both the
// message type and the fields that were written.
std::string Frame(const Zarn::Message& message) {
    Zarn::MessageSerializer serializer;
    serializer.RegisterTypesWithOpcode(true, Protocol::GameMessages());
    return Encoding::ToHex(serializer.Serialize(message));
}

// Truncation drops the fraction toward zero, so -3.5 gives -3 and not -4. Values beyond the range
// of int stop at its ends, and NaN, which has no order to clamp by, gives 0.
TEST(RankingValuesTest, TruncateTowardZeroAndSaturate) {
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    for (const auto& [value, expected] : std::initializer_list<std::pair<double, int>>{
             {12.75, 12}, {-3.5, -3}, {0, 0}, {1e12, Most}, {-1e12, Least}, {std::nan(""), 0}}) {
        EXPECT_EQ(RankingValues::Truncate(value), expected) << value;
    }
    // 12.75 and 0.75 have exact binary forms, which is why the pair can be compared without a
    // tolerance.
    EXPECT_EQ(RankingValues::LevelAndProgress(12.75), std::pair(12, 0.75f));
    // Infinity has no fraction to show; the progress has to come out as 0 and not as infinity or
    // NaN.
    EXPECT_EQ(RankingValues::LevelAndProgress(std::numeric_limits<double>::infinity()).second, 0);
}

class LeaderboardTest : public HomeTest {
protected:
};

// The lower bound itself belongs to the level, one point less belongs to the level before, and
// negative experience matches no row, so the result is empty.
TEST_F(LeaderboardTest, ExperienceAtALowerBoundIsThatLevelWithNothingIntoIt) {
    const Ptr<const PlayerLevelRow> level = GameData::PlayerLevels[2];
    EXPECT_EQ(RankingValues::PlayerLevelOf(level->LowerBound), level);
    EXPECT_EQ(RankingValues::PlayerLevelOf(level->LowerBound - 1), GameData::PlayerLevels[1]);
    EXPECT_FALSE(RankingValues::PlayerLevelOf(-1));
}

TEST_F(LeaderboardTest, AListAsksWhenEnabledAndTakesAnAnswerOfAnyType) {
    Zarn::View::Create<LeaderboardsView>().Show();
    // Labels on screen mean that the first answer has arrived, so it cannot land later on top of
    // the ranking pushed below.
    Await([] { return !Scenes::FindAll<LeaderboardPlayerEntryLabelBase>().empty(); });
    const auto asked = Sent<Protocol::GetLeaderboard>();
    ASSERT_FALSE(asked.empty());
    // Rating and Global are the defaults, which the wire leaves out.
    EXPECT_EQ(Frame(asked.back()), "0301");

    // The answer to the next request is the one pushed below.
    m_server->ForEachSession(&Server::Session::Mute);
    LeaderboardPlayerList& list = *Scenes::Find<LeaderboardPlayerList>();
    // Type and scope are set before the toggle because the request is made while the list is being
    // enabled.
    list.m_type = Protocol::Leaderboard::LeaderboardType::XP;
    list.m_scope = Protocol::Leaderboard::LeaderboardScope::Country;
    list.Owner().SetActive(false);
    list.Owner().SetActive(true);
    // The frame starts with the same 0301 as the default request; the two values that are no
    // longer defaults follow it.
    EXPECT_EQ(Frame(Sent<Protocol::GetLeaderboard>().back()), "030108021001");

    const int own = Account::Instance->Profile()->UserID;
    // The list asked for XP and gets Adventure, which it must take all the same. The second entry
    // carries the player's own ID, so that one of the two rows is highlighted.
    Push(Protocol::Leaderboard{.Type = Protocol::Leaderboard::LeaderboardType::Adventure,
                               .Entries = {{.Rank = 1, .UserID = 99, .UserName = "Top", .Value = 12.75f},
                                           {.Rank = 2, .UserID = own, .UserName = "Me", .Value = 3}}});
    Sync();
    Step(3);
    ASSERT_EQ(list.Held()->Entries.size(), 2u);
    // Adding the flag counts the highlighted rows. Each label must show exactly one of its two
    // backgrounds, and across the two entries just one is the player's.
    int players = 0;
    for (auto* entry : Scenes::FindAll<LeaderboardPlayerEntryLabelBase>()) {
        players += entry->m_bgPlayer->IsActive();
        EXPECT_NE(entry->m_bgPlayer->IsActive(), entry->m_bgDefault->IsActive());
    }
    EXPECT_EQ(players, 1);

    // The list goes on listening while it is enabled: a later ranking replaces the one held.
    Push(Protocol::Leaderboard{.Entries = {{.Rank = 7, .UserID = 98, .UserName = "Later", .Value = 5}}});
    Sync();
    Step(3);
    ASSERT_EQ(list.Held()->Entries.size(), 1u);
    EXPECT_EQ(list.Held()->Entries[0].UserName, "Later");

    // A disabled list hears nothing, and shows what it held when enabled again until the new answer arrives.
    list.Owner().SetActive(false);
    Push(Protocol::Leaderboard{.Entries = {}});
    Sync();
    EXPECT_EQ(list.Held()->Entries.size(), 1u);
    // Counted just before the list is enabled, so that the growth by one shows a single new
    // request. The server is still muted, hence the entry held must be the old one.
    const size_t asks = Sent<Protocol::GetLeaderboard>().size();
    list.Owner().SetActive(true);
    EXPECT_EQ(Sent<Protocol::GetLeaderboard>().size(), asks + 1);
    EXPECT_EQ(list.Held()->Entries.size(), 1u);
}

TEST_F(LeaderboardTest, EveryTabKeepsItsTextLegibleOnANarrowScreenInEitherLanguage) {
    // The size is set before the view is created, so that its tabs are laid out for the narrow
    // screen from the start.
    Screen::Resize({540, 960});
    LeaderboardsView& view = Zarn::View::Create<LeaderboardsView>();
    view.Show();
    ExpectLegibleTabs(view.Owner(), 4, [] { StepSeconds(1); });
}

TEST_F(LeaderboardTest, ACampaignLevelShowsTheWholeLevelAndTheRestOnItsSlider) {
    Zarn::View::Create<LeaderboardsView>().Show();
    Await([] { return !Scenes::FindAll<LeaderboardPlayerEntryLabelBase>().empty(); });
    // The answer to the tab's request is the one pushed below.
    m_server->ForEachSession(&Server::Session::Mute);
    // The tab sought may be inactive, so the search includes inactive objects; activating its
    // owner is what opens it.
    for (Tab* tab : Scenes::FindAll<Tab>(Inactive::Include)) {
        if (tab->m_idText == "TAB_RANK_ADVENTURE") {
            tab->Owner().SetActive(true);
        }
    }
    Push(Protocol::Leaderboard{.Entries = {{.Rank = 1, .UserID = 99, .UserName = "Top", .Value = 12.75f}}});
    Step(3);
    const auto shown = Scenes::FindAll<LeaderboardPlayerEntryCampaignLevel>();
    ASSERT_EQ(shown.size(), 1u);
    // The value 12.75 is split in two: 12 goes into the text and 0.75 onto the slider.
    EXPECT_EQ(shown[0]->m_textValue->GetText().ShownText(), "Level 12");
    EXPECT_FLOAT_EQ(shown[0]->m_slider->Value(), 0.75f);
}

} // namespace

namespace {

TEST_F(LeaderboardTest, AGuildEntryShowsTheGuildsBanner) {
    // Searches by ID, since a row's ID need not be its index. The result is dereferenced
    // unchecked, so the ID must be in the table.
    const auto withID = [](const auto& table, int id) {
        return *std::ranges::find_if(table, [id](const auto& row) { return row->ID == id; });
    };
    // The stand-in leaves the list's request unanswered, so that the answer below is the one shown.
    m_server->ForEachSession(&Server::Session::Mute);
    Zarn::View::Create<GuildLeaderboardsView>().Show();
    // Alpha has three different IDs, so an icon, icon colour or background looked up with the
    // wrong field shows up as a mismatch.
    Zarn::Connection::Deliver(Protocol::GuildLeaderboard{
        .Entries = {{.Rank = 1, .GuildID = 5, .Name = "Alpha", .IconID = 2, .IconColorID = 3, .BackgroundColorID = 4},
                    {.Rank = 2, .GuildID = 6, .Name = "Beta", .IconID = 1, .IconColorID = 1, .BackgroundColorID = 1}}});
    Sync();
    Step(2);
    int checked = 0;
    for (const LeaderboardGuildInfoLabel* info : Scenes::FindAll<LeaderboardGuildInfoLabel>()) {
        const bool alpha = info->m_textName->GetText() == "Alpha";
        if (!alpha && info->m_textName->GetText() != "Beta") {
            continue;
        }
        // Counts the labels compared. Without the final check for two, the test would pass with no
        // label found at all.
        ++checked;
        const GuildBanner& banner = *info->m_guildBanner;
        EXPECT_EQ(banner.m_icon->GetSprite(), withID(GameData::GuildIcons, alpha ? 2 : 1)->Sprite);
        EXPECT_EQ(banner.m_icon->GetColor(), withID(GameData::GuildIconColors, alpha ? 3 : 1)->Color);
        EXPECT_EQ(banner.m_bg->GetColor(), withID(GameData::GuildBackgroundColors, alpha ? 4 : 1)->Color);
    }
    EXPECT_EQ(checked, 2);
}

} // namespace
