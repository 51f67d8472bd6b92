/*
 * Sends debug commands to the server and checks their effect through the client's events, offers,
 * quests and inventory. Each test boots a client, sends a command and calls Sync before it looks
 * at the client's state. Some then reboot, to show that the server kept the change and sends it
 * again.
 */
#include "game/data/game_data.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/live_ops/quests.h"
#include "game/tutorial/tutorial_manager.h"
#include "protocol/events.h"
#include "protocol/offers.h"
#include "support/client_test.h"

namespace {

// Searches a table by IDText and gives null if no row has that name. The pointer type is taken
// from the table's own iterator, so one function serves event and offer tables alike. The loop
// does not stop at a match, so the last one would win.
auto Named(const auto& table, std::string_view name) {
    std::remove_cvref_t<decltype(*table.begin())> found = nullptr;
    for (const auto row : table) {
        if (row->IDText == name) {
            found = row;
        }
    }
    return found;
}

// The developer's commands for events and offers, against the stand-in, seen through the client's own systems.
class DebugServerTest : public ClientTest {
protected:
    void SetUp() override { Boot(); }

    // Gives the first active event of the type, or null. Events of that type in another state are
    // passed over.
    static Shared<Event> Running(int typeID) {
        for (const Shared<Event>& event : Events::Instance->State()) {
            if (event->TypeID == typeID && event->State == Protocol::EventState::Active) {
                return event;
            }
        }
        return nullptr;
    }

    static bool HasOfferOf(const OfferRow& row) {
        return std::ranges::any_of(Offers::Instance->State(),
                                   [&](const Shared<Offer>& offer) { return offer->TypeID == row.ID; });
    }
};

TEST_F(DebugServerTest, ATriggeredEventStartsAtOnceWithItsQuestsAndOnlyOnce) {
    // The daily supply has no look of its own, so no schedule brings it.
    const Ptr<const EventRow> row = Named(GameData::Events, "EVENT_DAILY_SUPPLY");
    ASSERT_TRUE(row);
    ASSERT_FALSE(Running(row->ID));

    Zarn::Connection::Send(Protocol::DebugTriggerEvent{.TypeID = row->ID});
    Sync();
    const Shared<Event> event = Running(row->ID);
    ASSERT_TRUE(event);
    EXPECT_LE(event->StartTime, Clock::UtcNow());
    EXPECT_EQ(event->EndTime - event->StartTime, *row->Duration);
    EXPECT_TRUE(std::ranges::any_of(Quests::Instance->State(),
                                    [&](const Shared<Quest>& quest) { return quest->EventID == event->EventID; }));

    // Neither a repeat for a type that is already running nor an unknown type may bring an event
    // message, so the total must stay as it is.
    const size_t heard = Received<Protocol::Event>().size();
    Zarn::Connection::Send(Protocol::DebugTriggerEvent{.TypeID = row->ID});
    Zarn::Connection::Send(Protocol::DebugTriggerEvent{.TypeID = 99999});
    Sync();
    EXPECT_EQ(Received<Protocol::Event>().size(), heard);

    // It is kept, and comes again with the next join.
    Reboot();
    ASSERT_TRUE(Running(row->ID));
    EXPECT_EQ(Running(row->ID)->EventID, event->EventID);
}

TEST_F(DebugServerTest, AllOffersAreGivenWhateverTheirPrerequisitesAndAsIfNeverBought) {
    const Ptr<const OfferRow> starter = Named(GameData::Offers, "OFFER_STARTER");
    ASSERT_TRUE(starter && !starter->Prerequisites.empty());
    ASSERT_FALSE(HasOfferOf(*starter));
    // An offer with neither a price nor an IAPID is free, so it can be bought without currency or
    // a store.
    const auto bought = std::ranges::find_if(Offers::Instance->State(),
                                             [](const Shared<Offer>& offer) { return !offer->Price && !offer->IAPID; });
    ASSERT_NE(bought, Offers::Instance->State().end());
    // Holds the offer itself, because the iterator may not outlast changes to the list.
    const Shared<Offer> free = *bought;
    Offers::Instance->Purchase(free);
    Sync();
    ASSERT_EQ(free->PurchasedCount, 1);

    Zarn::Connection::Send(Protocol::DebugTriggerAllOffers{});
    Sync();
    // Walks every placement, its groups and their offers, so an offer missing from the client is
    // reported by name.
    for (const Ptr<const OfferPlacementRow> placement : GameData::OfferPlacements) {
        for (const OfferPlacementRow::Group& group : placement->Offers) {
            for (const Ptr<const OfferRow> row : group.Offers) {
                EXPECT_TRUE(HasOfferOf(*row)) << row->IDText;
            }
        }
    }
    // Looked up again by ID, in case the command replaced the object held in free. The purchase
    // made above must no longer count.
    EXPECT_EQ(Offers::Instance->Get(free->OfferID)->PurchasedCount, 0);
    // Told one by one, not as a new list.
    EXPECT_EQ(Received<Protocol::Offers>().size(), 1u);
    EXPECT_FALSE(Received<Protocol::OfferStateChanged>().empty());

    Reboot();
    EXPECT_TRUE(HasOfferOf(*starter));
}

// The debug view is built only when first opened; the tutorial's command must not wait for that.
TEST_F(DebugServerTest, TheTutorialsCommandGivesTheMinimumsBeforeTheDebugViewWasEverOpened) {
    ASSERT_TRUE(TutorialManager::Instance);
    // The amounts before the command are needed because the checks below expect exact increases,
    // 500 gems and 2810 xp.
    const int gems = Inventory::Instance->Count(CurrencyItemRow::Gem);
    const int xp = Inventory::Instance->Count(CurrencyItemRow::Xp);
    TutorialManager::Instance->CompleteAllTutorialsAndGiveMinimums();
    Sync();
    EXPECT_EQ(Inventory::Instance->Count(CurrencyItemRow::Gem), gems + 500);
    EXPECT_EQ(Inventory::Instance->Count(CurrencyItemRow::Xp), xp + 2810);
}

} // namespace
