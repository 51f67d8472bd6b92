/*
 * Follows live events from the messages that announce them to the lists, quest labels, rankings
 * and the wheel that show them. The tests push events and quests first, open the view or tab
 * concerned, and then read the order of the labels, the requests sent or the state of the view.
 * Rows are looked up by their text ID, because messages carry numeric type IDs. The wheel's motion
 * and prices are checked as plain calculations, apart from the view that spins it.
 */
#include "game/ui/home/home_fixture.h"

#include "engine/ui/canvas_group.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/minigames.h"
#include "game/systems/live_ops/quests.h"
#include "game/ui/battle/play/play_view.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/events/event_labels.h"
#include "game/ui/events/event_views.h"
#include "game/ui/events/quests.h"
#include "game/ui/events/wheel_of_fortune.h"
#include "platform/encoding.h"
#include "protocol/game_messages.h"
#include "zarn/protocol/message_serializer.h"

namespace {

using Protocol::EventState;

// The opcode is part of the hex, so a comparison fails on a wrong message type as well as on a
// wrong field.
std::string Frame(const Zarn::Message& message) {
    Zarn::MessageSerializer serializer;
    serializer.RegisterTypesWithOpcode(true, Protocol::GameMessages());
    return Encoding::ToHex(serializer.Serialize(message));
}

// Throws when the name is unknown, so that a test stops there and does not go on with an ID that
// matches no row.
int RowID(std::string_view idText) {
    for (const Ptr<const EventRow> row : GameData::Events) {
        if (row->IDText == idText) {
            return row->ID;
        }
    }
    throw std::logic_error("No such event");
}

// Works as RowID does, on the quest table.
int QuestID(std::string_view idText) {
    for (const Ptr<const QuestRow> row : GameData::Quests) {
        if (row->IDText == idText) {
            return row->ID;
        }
    }
    throw std::logic_error("No such quest");
}

class LiveEventsTest : public HomeTest {
protected:
    // Builds an event whose times hang on its start: it ends 3 days after it and is removed after
    // 4. A startDays of -1 therefore means an event that began yesterday and has 2 days left. The
    // clock is read on each call, so two events made with the same offset may start at slightly
    // different times.
    static Protocol::Event Made(int64_t id, std::string_view row, EventState state, double startDays) {
        const DateTime start = Clock::UtcNow() + TimeSpan::FromSeconds(startDays * 86400);
        return {.EventID = id,
                .TypeID = RowID(row),
                .State = state,
                .StartTime = start,
                .EndTime = start + TimeSpan::FromSeconds(3 * 86400),
                .RemoveTime = start + TimeSpan::FromSeconds(4 * 86400)};
    }

    // Waits for the view to be topmost before it looks for the tab, which may still be inactive,
    // and then gives the tab's content two steps to appear.
    static void ShowEventsTab() {
        Zarn::View::Open<PlayView>();
        Await([] { return Zarn::ViewManager::IsTopmostAll<PlayView>(); });
        for (Tab* tab : Scenes::FindAll<Tab>(Inactive::Include)) {
            if (tab->m_idText == "TAB_EVENTS") {
                tab->Owner().SetActive(true);
            }
        }
        Step(2);
    }

    // Reads the children in sibling order, which is the order that the tests are after, and passes
    // over those without an event label. The list must be in the scene already, so ShowEventsTab
    // comes first.
    static std::vector<int64_t> ListedIDs() {
        std::vector<int64_t> ids;
        for (const Object* child : Ptr(Scenes::Find<EventsList>())->Owner().Children()) {
            if (const EventLabel* label = child->Find<EventLabel>()) {
                ids.push_back(label->GetEvent()->EventID);
            }
        }
        return ids;
    }
};

// Event 1 started first but is merely announced, so it begins last. The test then tells apart a
// change of state, which leaves the order alone, from a replaced entry, which sorts the list anew.
TEST_F(LiveEventsTest, TheListPutsActiveEventsFirstAndKeepsItsOrderThroughUpdates) {
    const Protocol::Event a = Made(1, "EVENT_SHOP_WEEK", EventState::Announced, -2);
    Protocol::Event b = Made(2, "EVENT_WHEEL", EventState::Active, -1);
    Protocol::Event c = Made(3, "EVENT_DAILY_QUESTS", EventState::Active, -1);
    // Copied so that the two starts are truly equal, which separate calls to Made do not ensure.
    // On this tie 3 stands before 2.
    c.StartTime = b.StartTime;
    Protocol::Event d = Made(4, "EVENT_FESTIVAL_GOLD", EventState::Active, -1);
    // An event with a parent has no entry of its own: after d is pushed the list still shows three
    // IDs.
    d.ParentID = 99;
    Push(Protocol::Events{.AllEvents = {a, b, c}});
    ShowEventsTab();
    EXPECT_THAT(ListedIDs(), testing::ElementsAre(3, 2, 1));

    // Event 1 is now as active as the others and started a day before them, yet it keeps its place
    // until the list is sorted again.
    Push(Protocol::EventStateChanged{.EventID = 1, .State = EventState::Active});
    Step(2);
    EXPECT_THAT(ListedIDs(), testing::ElementsAre(3, 2, 1));
    Push(d);
    Step(2);
    EXPECT_THAT(ListedIDs(), testing::ElementsAre(3, 2, 1));

    // An event sent again is a new object: it replaces its entry, which counts as a change.
    Push(b);
    Step(2);
    // All three are active by now, so the earlier start decides and 1 comes to the front; 3 and 2
    // keep their order from the tie.
    EXPECT_THAT(ListedIDs(), testing::ElementsAre(1, 3, 2));
}

TEST_F(LiveEventsTest, AQuestIsClaimedOnceAndThenSinksAndFades) {
    Push(Protocol::Events{.AllEvents = {Made(7, "EVENT_DAILY_QUESTS", EventState::Active, -1)}});
    const int quest = QuestID("QUEST_DAILY_WIN");
    const int other = QuestID("QUEST_DAILY_LEVELS");
    Push(Protocol::Quests{
        .AllQuests = {
            {.QuestID = 42, .TypeID = quest, .Progress = {1}, .EventID = 7, .State = Protocol::QuestState::Completed},
            {.QuestID = 43, .TypeID = other, .Progress = {}, .EventID = 7}}});
    EventQuestsView::Open(Events::Instance->Get(7));
    Step(3);
    const auto labels = Scenes::FindAll<QuestLabel>();
    // The label is picked by quest ID, so the test does not depend on the order in which labels
    // are found.
    QuestLabel* claimable = nullptr;
    for (QuestLabel* label : labels) {
        if (label->GetQuest()->QuestID == 42) {
            claimable = label;
        }
    }
    ASSERT_NE(claimable, nullptr);
    EXPECT_EQ(claimable->Owner().SiblingIndex(), 0);

    // Both calls come before any answer or step, so the label itself must remember that it has
    // claimed; one request may go out.
    claimable->Claim();
    claimable->Claim();
    const auto claims = Sent<Protocol::ClaimQuest>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(Frame(claims[0]), "0206082a");

    // The server's confirmation moves the quest from index 0 to 1, below the unfinished one, and
    // halves its opacity.
    Push(Protocol::QuestStateChanged{.QuestID = 42, .State = Protocol::QuestState::Claimed});
    Step(2);
    EXPECT_EQ(claimable->Owner().SiblingIndex(), 1);
    EXPECT_FLOAT_EQ(claimable->m_canvasGroup->Alpha(), 0.5f);
    // An empty progress counts as none.
    EXPECT_EQ(QuestLabel::ProgressOf(*Quests::Instance->Get(43)), 0);
}

TEST_F(LiveEventsTest, ACompetitionAsksForItsTopThreeAndItsViewForTheWholeRanking) {
    Push(Protocol::Events{.AllEvents = {Made(300, "EVENT_COMPETITION", EventState::Active, -1)}});
    Push(Protocol::Quests{.AllQuests = {{.QuestID = 3001, .TypeID = QuestID("QUEST_COMP_1"), .EventID = 300},
                                        {.QuestID = 3002, .TypeID = QuestID("QUEST_COMP_2"), .EventID = 300}}});
    ShowEventsTab();
    // The request is read with back(), which needs at least one element, so an empty list has to
    // end the test here.
    ASSERT_FALSE(Sent<Protocol::GetEventLeaderboard>().empty());
    EXPECT_EQ(Frame(Sent<Protocol::GetEventLeaderboard>().back()), "030508ac021803");

    // The road runs to the largest requirement.
    auto& entry = *Ptr(Scenes::Find<EventLabelCompetitionEternal>());
    // Each stop's anchor is its share of the largest requirement. The quest with the largest sits
    // at 1, and the other, which needs half as much, at 0.5. The order of the children is left
    // open.
    std::vector<float> anchors;
    for (Object* stop : entry.m_questsList->m_labelParent->Children()) {
        anchors.push_back(stop->GetRect().AnchorMin().x);
    }
    EXPECT_THAT(anchors, testing::UnorderedElementsAre(0.5f, 1.0f));

    EventLeaderboardView::Open(Events::Instance->Get(300));
    auto& view = The<EventLeaderboardView>();
    // The same message type and event as the entry's request, with a different end: the view asks
    // for the whole ranking and not for three places.
    EXPECT_EQ(Frame(Sent<Protocol::GetEventLeaderboard>().back()), "030508ac021001");
    EventLeaderboardPlayerList& list = *view.m_leaderboardList;
    // This ranking is for event 301 while the view shows 300. The list must pass it over, stay in
    // its fetching state and hold nothing.
    Zarn::Connection::Deliver(Protocol::EventLeaderboard{.EventID = 301, .Entries = {{.Rank = 1}}});
    EXPECT_TRUE(list.IsFetching());
    EXPECT_FALSE(list.Held());

    // Closed before the answer, and opened again: it asks again and does not wait for ever.
    view.Close();
    Step();
    const size_t asked = Sent<Protocol::GetEventLeaderboard>().size();
    EventLeaderboardView::Open(Events::Instance->Get(300));
    EXPECT_EQ(Sent<Protocol::GetEventLeaderboard>().size(), asked + 1);
    // The list found at the first opening is used again, so the test relies on the view outliving
    // its Close. A pointer is captured because the wait needs the same object and not a copy.
    EventLeaderboardPlayerList* reopened = &list;
    Await([reopened] { return !reopened->IsFetching(); });
    EXPECT_TRUE(list.Held());
}

// From 10 degrees to slot 0 the wheel runs back to -360, which is 370 degrees, and at 1 turn per
// second that takes 370/360 seconds. From 350 to slot 11, which lies at 330, it runs to -30, which
// is 380 degrees, at 720 degrees per second.
TEST(WheelTest, StopsAfterAFullTurnBackwardsOnTheSlot) {
    EXPECT_FLOAT_EQ(WheelMotion::StopTarget(10, 0), -360);
    EXPECT_FLOAT_EQ(WheelMotion::StopDuration(10, -360, 1), 370.0f / 360);
    EXPECT_FLOAT_EQ(WheelMotion::StopTarget(350, 11), 330 - 360);
    EXPECT_FLOAT_EQ(WheelMotion::StopDuration(350, -30, 2), 380.0f / 720);
    // Angles are brought into the range from 0 up to but not including 360: -30 becomes 330, 725
    // becomes 5, and whole turns in either direction become 0.
    for (const auto& [angle, normal] :
         std::initializer_list<std::pair<float, float>>{{-30, 330}, {360, 0}, {725, 5}, {0, 0}, {-720, 0}}) {
        EXPECT_FLOAT_EQ(WheelMotion::Normalized(angle), normal) << angle;
    }
}

TEST_F(LiveEventsTest, TheWheelPricesFollowThePlaysAndTheBatchNeedsRoom) {
    Ptr<const MinigameRow> found;
    // Looks through the whole table and keeps the match. The pointer is dereferenced straight
    // after, so the row must exist.
    for (const Ptr<const MinigameRow> row : GameData::Minigames) {
        found = row->IDText == "MINIGAME_WHEEL" ? row : found;
    }
    const MinigameRow& wheel = *found;
    // The argument is the number of plays already made: the first play has no price, the second
    // and third cost 10, and the fourth costs 20.
    EXPECT_FALSE(WheelPrices::Current(wheel, 0)->Price);
    EXPECT_EQ(WheelPrices::Current(wheel, 1)->Price->Count, 10);
    EXPECT_EQ(WheelPrices::Current(wheel, 2)->Price->Count, 10);
    EXPECT_EQ(WheelPrices::Current(wheel, 3)->Price->Count, 20);
    // A batch is allowed while all its plays fit under the maximum. With a maximum of 50 and a
    // batch of 10, for instance, 40 plays would still allow it and 41 would not.
    EXPECT_TRUE(WheelPrices::BatchAllowed(wheel, wheel.MaxPlayCount - *wheel.MultiPlayCount));
    EXPECT_FALSE(WheelPrices::BatchAllowed(wheel, wheel.MaxPlayCount - *wheel.MultiPlayCount + 1));
}

TEST_F(LiveEventsTest, AWheelSpinsToTheDrawnPrizeAndALostAnswerReleasesIt) {
    // Takes the first minigame the client knows. There must be one, and it must have an event,
    // since both are dereferenced unchecked.
    const Shared<Minigame> minigame = *Minigames::Instance->State().begin();
    const Shared<Event> e = Events::Instance->Get(*minigame->EventID);
    WheelOfFortuneView::Open(e, minigame);
    auto& view = The<WheelOfFortuneView>();
    Step(2);
    view.Spin();
    EXPECT_TRUE(view.IsSpinning());
    WheelOfFortuneView* wheel = &view;
    Await([wheel] { return !wheel->IsSpinning(); });
    EXPECT_TRUE(view.InputEnabled());
    // The remainder is compared with exactly 0: the wheel has to come to rest on the slot's angle
    // itself, not near it, and to report it normalized to a single turn.
    EXPECT_EQ(std::fmod(view.Angle(), WheelMotion::SlotAngle), 0);
    EXPECT_GE(view.Angle(), 0);
    EXPECT_LT(view.Angle(), 360);

    // The answer to this one is lost with the line; the join lets the player go on.
    m_server->ForEachSession([](Server::Session& session) { session.Mute(); });
    view.Spin();
    // Half a second on, no answer has come, so the wheel is still turning and the input is still
    // locked.
    StepSeconds(0.5f);
    EXPECT_TRUE(view.IsSpinning());
    EXPECT_FALSE(view.InputEnabled());
    Rejoin();
    Step(2);
    EXPECT_FALSE(view.IsSpinning());
    EXPECT_TRUE(view.InputEnabled());
}

} // namespace
