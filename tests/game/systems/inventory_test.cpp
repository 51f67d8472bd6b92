/*
 * Feeds server messages and player actions to the inventory and checks the stacks, events and
 * requests that follow. Hold replaces the whole inventory, WatchAll turns events into short notes,
 * and the fixture's notes also take in the requests sent out. TakeNotes then yields them as one
 * line, so a single comparison covers what happened and in which order. Tests of time set the
 * Clock themselves.
 */
#include "game/systems/items/inventory.h"

#include "game/data/game_data.h"
#include "game/systems/badges/badge_feeders.h"
#include "game/systems/items/item_generators.h"
#include "game/systems/state_fixture.h"

namespace {

using Zarn::Protocol::Item;

// Stacks are looked up by the identifiers that Hold hands out, so the order of the items in a Hold
// call decides which stack a test means.
class InventoryTest : public StateTest {
protected:
    void TearDown() override {
        // Drops the time that a test may have set, even if it stopped early, so that the next test
        // does not run on it.
        Clock::Set(std::nullopt);
        StateTest::TearDown();
    }

    // The stacks get the identifiers 1, 2, 3 and so on.
    static void Hold(std::vector<Item> items) {
        // Overwrites any ItemID the caller filled in. The list is taken by value, so the caller's
        // own stays unchanged.
        for (size_t i = 0; i < items.size(); ++i) {
            items[i].ItemID = i + 1;
        }
        Receive(Zarn::Protocol::Inventory{items});
    }

    static Shared<InventoryItem> Stack(int64_t id) { return Inventory::Instance->GetByID(id); }

    // Lines of the same type stay separate, which lets a test ask for 60 and 60 of one item.
    static Price PriceOf(const std::vector<std::pair<int, int>>& lines) {
        Price price;
        for (const auto& [type, count] : lines) {
            price.Cost.push_back({GameData::Items[type], count});
        }
        return price;
    }

    // One bracket for each line, ID before count: 100 Gold and 2 Card read as [1x100][10x2].
    static std::string Text(const Price& price) {
        std::string text;
        for (const ItemAmount& line : price.Cost) {
            text += fmt::format("[{}x{}]", line.Item->ID, line.Count);
        }
        return text;
    }

    // Value events note the value before the change, with -1 for none, and a move notes the place
    // that was left. The notes thus show the old state, and the new one has to be read from the
    // stack.
    void WatchAll() {
        const auto watchValue = [this](Inventory::ItemUpdateDelegate& signal, std::string name) {
            signal.Subscribe(&m_listener, [this, name](auto, std::optional<int> old) {
                m_notes.push_back(fmt::format("{}:{}", name, old.value_or(-1)));
            });
        };
        watchValue(Inventory::OnUpdateCount, "Count");
        watchValue(Inventory::OnUpdateLevel, "Level");
        Inventory::OnMove.Subscribe(&m_listener, [this](auto, int context, int index) {
            m_notes.push_back(fmt::format("Move:{}/{}", context, index));
        });
        Watch(Inventory::OnAdd, "Add");
        Watch(Inventory::OnRemove, "Remove");
        Watch(Inventory::OnUpdate, "Update");
        Watch(Inventory::OnUpdateTimer, "Timer");
        Watch(Inventory::OnUpdateGuildHelpRequest, "Help");
        Watch(Inventory::OnAnyChange, "Any");
    }
};

TEST_F(InventoryTest, MessagesPatchStacksInPlaceAndRaiseTheirEventsInOrder) {
    using namespace Zarn::Protocol;
    // Watching starts before Hold, so the first step also shows that a full inventory raises none
    // of these events.
    WatchAll();
    Hold({{.TypeID = Card, .Index = 4, .Count = 5, .Level = 1}});
    const auto card = Stack(1);
    // Index is not set, so the first step moves the stack from index 4 to 0 as well as to another
    // context. Sent again, the same item differs in nothing and raises just the general events. A
    // message about the count alone raises its event even when the count stays at 3.
    const Item changed{.ItemID = 1, .TypeID = Card, .Context = Deck, .Count = 3, .Level = 2, .Timer = DateTime{9}};
    const std::pair<Zarn::Message, const char*> steps[] = {
        {UpdateItem{MakeShared<Item>(changed)}, "Level:1 Move:0/4 Count:5 Timer Update Any"},
        {UpdateItem{MakeShared<Item>(changed)}, "Update Any"},
        {UpdateItemCount{1, 3}, "Count:3 Any"},
        {UpdateItemTimer{1}, "Timer Any"},
        {UpdateItemGuildHelpRequest{1, 8}, "Help Any"},
        {AddItem{MakeShared<Item>(Item{.ItemID = 2, .TypeID = Gold})}, "Add Count:0 Any"},
        {RemoveItem{2}, "Remove Any"},
        {RemoveItem{2}, ""},
        {UpdateItemCount{2, 3}, ""},
    };
    for (const auto& [message, events] : steps) {
        Receive(message);
        EXPECT_EQ(TakeNotes(), events) << message.Schema().Name();
    }
    // The same object has to survive the updates, since others may hold a pointer to it.
    EXPECT_EQ(Stack(1), card);
    // The upgrade data is that of the next level, one above the stack's 2.
    EXPECT_EQ(card->UpgradeData->Level, 3);
    EXPECT_EQ(card->GuildHelpRequestID, 8);
    EXPECT_FALSE(card->Timer);
}

TEST_F(InventoryTest, AFaultyMessageChangesNothing) {
    using namespace Zarn::Protocol;
    Hold({{.TypeID = Gold, .Count = 5}});
    WatchAll();
    EXPECT_ANY_THROW(Receive(UpdateItem{MakeShared<Item>(Item{.ItemID = 1, .TypeID = Unknown, .Count = 9})}));
    EXPECT_ANY_THROW(Receive(AddItem{MakeShared<Item>(Item{.ItemID = 1, .TypeID = Gem})}));
    EXPECT_ANY_THROW(Receive(AddItem{}));
    // The fault sits in the second item, so the list must be found good as a whole before the
    // first one replaces anything.
    EXPECT_ANY_THROW(Hold({{.TypeID = Gem}, {.TypeID = Unknown}}));
    EXPECT_EQ(Stack(1)->TypeID, Gold);
    EXPECT_EQ(Stack(1)->Count, 5);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(InventoryTest, SpendsConvertsOrReportsWhatIsMissing) {
    struct Case {
        int Gold, Gems;
        std::vector<std::pair<int, int>> Lines;
        bool Convert;
        const char* Outcome;
        int GoldLeft, GemsLeft;
    };
    // Without conversion, the missing amount is the shortfall: 1000 - 799 = 201. With it, the
    // missing amount is the full price in Gem, whatever is held: 11 for the 201 Gold, plus the 5
    // asked for directly, makes 16. Two lines of 60 count together, so 100 Gold falls 20 short. A
    // Card has no price in Gem, so its case reports the plain shortfall despite the 50 held.
    const Case cases[] = {
        {799, 11, {{Gold, 1000}}, true, "spent[1x1000] success", 0, 0},
        {799, 10, {{Gold, 1000}}, true, "missing[2x11]", 799, 10},
        {799, 11, {{Gold, 1000}}, false, "missing[1x201]", 799, 11},
        {100, 0, {{Gold, 60}, {Gold, 60}}, false, "missing[1x20]", 100, 0},
        {120, 0, {{Gold, 60}, {Gold, 60}}, false, "spent[1x60][1x60] success", 0, 0},
        {799, 11, {{Gold, 1000}, {Gem, 5}}, true, "missing[2x16]", 799, 11},
        {799, 17, {{Gold, 1000}, {Gem, 5}}, true, "spent[1x1000][2x5] success", 0, 1},
        {0, 0, {{Gold, 20}, {Token, 3}}, true, "missing[2x7]", 0, 0},
        {0, 50, {{Gold, 20}, {Card, 1}}, true, "missing[1x20][10x1]", 0, 50},
        {0, 0, {}, false, "spent success", 0, 0},
    };
    // Reports the price as asked, not the Gem that stood in for part of it.
    Inventory::OnSpend.Subscribe(&m_listener, [this](const Price& price) { m_notes.push_back("spent" + Text(price)); });
    for (const Case& test : cases) {
        Hold({{.TypeID = Gold, .Count = test.Gold}, {.TypeID = Gem, .Count = test.Gems}});
        Inventory::Instance->TryPredictSpend(
            PriceOf(test.Lines), [this] { m_notes.push_back("success"); },
            [this](auto, const Price& missing, auto) { m_notes.push_back("missing" + Text(missing)); }, test.Convert);
        EXPECT_EQ(TakeNotes(), test.Outcome);
        // Emptied stacks stay in the inventory with a count of 0, so both lookups still work.
        EXPECT_EQ(std::pair(Stack(1)->Count, Stack(2)->Count), std::pair(test.GoldLeft, test.GemsLeft)) << test.Outcome;
    }
}

TEST_F(InventoryTest, DrainsStacksByContextAndIndexWhateverTheirEvent) {
    const auto gold = GameData::Items[Gold];
    Hold({{.TypeID = Gold, .Context = Deck, .Count = 5, .EventID = 7}, {.TypeID = Gold, .Index = 2, .Count = 3}});
    EXPECT_EQ(Inventory::Instance->Count(gold), 8);
    EXPECT_EQ(Inventory::Instance->Count(gold, 7), 5);
    EXPECT_EQ(Inventory::Instance->Count(Wallet, gold), 3);
    WatchAll();
    // The Wallet comes before the Deck, although its stack has the higher identifier: 3 go from
    // there and 3 of the 5 from the Deck, leaving 2. The event of the Deck's stack does not hold
    // it back.
    EXPECT_TRUE(Inventory::Instance->PredictSpend(gold, 6));
    EXPECT_EQ(TakeNotes(), "Count:3 Any Count:5 Any");
    EXPECT_EQ(Stack(1)->Count, 2);
    // Asking for 3 with 2 left returns false but still takes those 2.
    EXPECT_FALSE(Inventory::Instance->PredictSpend(gold, 3));
    EXPECT_EQ(Inventory::Instance->Count(gold), 0);
}

TEST_F(InventoryTest, FindsTheLowestUnusedIndex) {
    // The used indexes come unsorted and with duplicates, and neither may shift the result: 0, 0,
    // 1 still gives 2. The Deck is full with three stacks and then has no index to offer, while
    // the Wallet goes on to 3.
    const std::tuple<int, std::vector<int>, std::optional<int>> cases[] = {{Deck, {}, 0},
                                                                           {Wallet, {3, 0, 1}, 2},
                                                                           {Wallet, {0, 1, 2}, 3},
                                                                           {Wallet, {0, 0, 1}, 2},
                                                                           {Deck, {0, 1, 2}, std::nullopt}};
    for (const auto& [context, used, expected] : cases) {
        std::vector<Item> items;
        for (const int index : used) {
            items.push_back({.TypeID = Card, .Context = context, .Index = index});
        }
        Hold(items);
        EXPECT_EQ(Inventory::Instance->FindFirstFreeIndex(GameData::InventoryContexts[context]), expected);
    }
}

TEST_F(InventoryTest, MovesAndSwapsAtOnceUnlessTheContextIsFull) {
    Hold({{.TypeID = Card, .Context = Deck},
          {.TypeID = Card, .Context = Deck, .Index = 2},
          {.TypeID = Card, .Index = 7},
          {.TypeID = Card, .Index = 8}});
    WatchAll();
    const auto deck = GameData::InventoryContexts[Deck];
    // With no index given, the stack takes the first free one, 1, between those in use. The
    // request goes out before the local move, which waits for no answer.
    Inventory::Instance->MoveItem(Stack(3), deck);
    EXPECT_EQ(TakeNotes(), "MoveItem(ItemID=3 TargetContext=1 TargetIndex=1) Move:0/7");
    // The Deck now holds three, so nothing is sent or moved, even though an index is named.
    Inventory::Instance->MoveItem(Stack(4), deck, 0);
    EXPECT_EQ(TakeNotes(), "");
    // A swap leaves the number of stacks in the Deck alone, so it works while that is full.
    Inventory::Instance->SwapItems(Stack(4), Stack(2));
    EXPECT_EQ(TakeNotes(), "SwapItems(ItemID1=4 ItemID2=2) Move:0/8 Move:1/2");
    EXPECT_EQ(Inventory::Instance->GetByIndex(deck, 2), Stack(4));
}

TEST_F(InventoryTest, ALootBoxStartsItsTimerOnce) {
    Clock::Set(DateTime::UnixEpoch());
    const DateTime start = Zarn::Connection::UtcNow();
    Hold({{.TypeID = Chest}});
    WatchAll();
    Inventory::Instance->OpenLootBox(Stack(1));
    // The timer is set before the request goes out, and shows up as a plain update rather than a
    // timer event.
    EXPECT_EQ(TakeNotes(), "Update Any OpenLootBox(ItemID=1 Selections=null)");
    Clock::Set(start + TimeSpan::FromSeconds(5));
    Inventory::Instance->OpenLootBox(Stack(1));
    EXPECT_EQ(TakeNotes(), "OpenLootBox(ItemID=1 Selections=null)");
    // Counted from the first opening: a restart by the second would give 65 seconds.
    EXPECT_EQ(Stack(1)->Timer, start + TimeSpan::FromSeconds(60));
}

TEST_F(InventoryTest, OnlyTheFirstUpgradeIsCheckedAgainstTheFullPrice) {
    // The columns are gold, copies, level and expected upgrades. From level 1, the first upgrade
    // takes 100 gold and 2 copies, and the second 3 more copies: 5 are enough for two upgrades, 4
    // for one. Gold is not counted again, so 100 still allows three. At level 4, or with no level,
    // there is nothing to upgrade.
    const std::tuple<int, int, std::optional<int>, int> cases[] = {
        {100, 5, 1, 2}, {100, 4, 1, 1}, {100, 99, 1, 3}, {99, 99, 1, 0}, {999, 99, 4, 0}, {999, 99, std::nullopt, 0}};
    for (const auto& [gold, copies, level, upgrades] : cases) {
        Hold({{.TypeID = Card, .Count = copies, .Level = level}, {.TypeID = Gold, .Count = gold}});
        EXPECT_EQ(Stack(1)->AvailableUpgrades(), upgrades) << gold << " gold, " << copies << " copies";
    }
    Hold({{.TypeID = Card, .Level = 1}});
    EXPECT_EQ(Text(Stack(1)->UpgradePrice().value()), "[1x100][10x2]");
}

TEST_F(InventoryTest, SeeingAStackRemovesItsNewBadgeAndIsSentOnce) {
    Hold({{.TypeID = Card, .Context = Deck}});
    // The path is made of the context and the stack's identifier, here the Deck and stack 1.
    NotificationBadges::Instance->Set("inventory/1/1", {NotificationBadgeType::New, 1});
    Stack(1)->SetSeen();
    Stack(1)->SetSeen();
    EXPECT_EQ(TakeNotes(), "SetItemSeen(ItemID=1)");
    EXPECT_EQ(BadgeTotal("inventory"), 0);
}

TEST_F(InventoryTest, AStacksBadgesFollowTheGoldAndMoveAndLeaveWithIt) {
    AddFeeders<InventoryBadges>();
    Join({Zarn::Protocol::Inventory{
        {{.ItemID = 1, .TypeID = Card, .Count = 9, .Level = 1}, {.ItemID = 2, .TypeID = Gold, .Count = 99}}}});
    EXPECT_EQ(BadgeTotal("inventory/0/1"), 1);
    // One more Gold reaches the 100 that the first upgrade costs, and the total rises from 1 to 4.
    Receive(Zarn::Protocol::UpdateItemCount{2, 100});
    EXPECT_EQ(BadgeTotal("inventory/0/1"), 4);

    Inventory::Instance->MoveItem(Stack(1), GameData::InventoryContexts[Deck], std::nullopt);
    // The context is part of the path, so a move has to clear the old place as well as fill the
    // new one.
    EXPECT_EQ(BadgeTotal("inventory/0/1"), 0);
    EXPECT_EQ(BadgeTotal("inventory/1"), 4);
    Receive(Zarn::Protocol::RemoveItem{1});
    EXPECT_EQ(BadgeTotal("inventory/1"), 0);
}

TEST_F(InventoryTest, AGeneratorIsFullAWholeNumberOfTicksAfterItsLastOne) {
    const auto minute = [](int count) { return DateTime::UnixEpoch() + TimeSpan::FromMinutes(count); };
    Clock::Set(minute(25));
    Receive(Protocol::ItemGenerator{1, Known, minute(0)});
    // Hold replaces the stacks but leaves the generator, so the calls differ just in the amount
    // held.
    const auto fullWith = [](int held) {
        Hold({{.TypeID = Energy, .Count = held}});
        return ItemGenerators::Instance->Get(1)->TryGetFullTime();
    };
    // Ticks fall every 10 minutes from the last one, so after minute 25 the next are at 30 and 40.
    // With 10 as the full amount, 2 missing take one tick and 4 take two.
    EXPECT_EQ(fullWith(8), minute(30));
    EXPECT_EQ(fullWith(6), minute(40));
    EXPECT_EQ(fullWith(10), std::nullopt);
    Receive(Protocol::ItemGeneratorChanged{1, minute(24)});
    // The ticks now count from minute 24, and a single missing unit still waits for a whole one,
    // until 34.
    EXPECT_EQ(fullWith(9), minute(34));
}

} // namespace
