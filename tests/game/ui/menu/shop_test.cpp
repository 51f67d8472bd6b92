/*
 * Drives the shop, the chest slots, the opening of loot boxes and the popups of the home screen
 * from the client's views down to a test server, using the shipped data. Tests change the player
 * on the server and rejoin, or deliver messages directly, then click the widgets and step time.
 * They check both the texts shown and the messages sent, and call Sync before reading what the
 * server has decided. ShopTest holds the helpers for boxes and their opening, while ShopPageTest
 * also moves to the shop page and finds sections and labels by name. Time limits are tested by
 * setting the clock forward, followed by some steps in which the countdowns notice it.
 */
#include "content/items/prices.h"
#include "content/shop/shop.h"
#include "engine/async/time.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "game/data/bundles.h"
#include "game/data/rows/quest_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/data/rows/tutorial_rows.h"
#include "game/systems/battles/battle_log.h"
#include "game/systems/live_ops/offers.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/events/battle_log.h"
#include "game/ui/events/quests.h"
#include "game/ui/home/home_fixture.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"
#include "game/ui/menu/collection/card_details.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/purchases/price_label.h"
#include "game/ui/menu/purchases/shortage_views.h"
#include "game/ui/menu/shop/chest_slot.h"
#include "game/ui/menu/shop/chest_view.h"
#include "game/ui/menu/shop/lootbox_open_view.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "game/ui/menu/shop/offer_upsell.h"
#include "game/ui/menu/shop/purchase_views.h"
#include "game/ui/menu/shop/reward_summary.h"
#include "game/ui/menu/shop/shop_screen.h"
#include "game/ui/social/chat/inbox.h"
#include "protocol/loot_boxes.h"
#include "protocol/offers.h"
#include "protocol/quests.h"
#include "protocol/tutorials.h"
#include "server/rules/belongings.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/services/settings.h"

namespace {

using Stack = Zarn::Protocol::Item;

// Looks the row up by its text ID, so the tests don't depend on numbers in the shipped data. A
// missing name throws, which ends the test with that name instead of a null row further on.
Ptr<const ItemRow> Item(std::string_view idText) {
    for (const Ptr<const ItemRow> row : GameData::Items) {
        if (row->IDText == idText) {
            return row;
        }
    }
    throw std::runtime_error(fmt::format("no item {}", idText));
}

// The shop, the chests and their opening, against the stand-in server and the shipped data.
class ShopTest : public HomeTest {
protected:
    // Puts boxes into the player's inventory on the server, and rejoins so that the client learns of them at once.
    void Give(std::vector<std::pair<std::string, int>> boxes, std::optional<TimeSpan> timer = std::nullopt,
              Zarn::Protocol::ItemFlags flags = Zarn::Protocol::ItemFlags::Seen) {
        WithPlayer([&](Server::Player& player) {
            for (const auto& [idText, count] : boxes) {
                const Ptr<const ItemRow> row = Item(idText);
                Stack stack{.ItemID = ++player.LastItemID,
                            .TypeID = row->ID,
                            .Context = row->PrimaryContext->ID,
                            .Count = count,
                            .Flags = flags};
                // The stack isn't in the list yet, so the count of those in the same context is
                // the next index: 0 for the first chest, 1 for the second. This index decides
                // which chest slot shows it.
                stack.Index = static_cast<int>(std::ranges::count(player.Items, stack.Context, &Stack::Context));
                // With a timer the chest counts as unlocking until that moment; without one its
                // unlocking hasn't been started.
                if (timer) {
                    stack.Timer = Clock::UtcNow() + *timer;
                }
                player.Items.push_back(stack);
            }
        });
        // The client learns of the boxes from the join alone, since the server's list was changed
        // behind its back. What was edited on the server before this call arrives along with them.
        Rejoin();
        Step(3);
    }
    static LootboxOpenView& Opening() { return The<LootboxOpenView>(); }
    static bool IsOpening() { return Zarn::ViewManager::IsTopmostAll<LootboxOpenView>(); }
    // Taps until the opening is over, noting the counter of every box.
    static std::vector<std::string> TapThrough() {
        std::vector<std::string> counters;
        // The limit keeps an opening that gets stuck from hanging the test; the caller then sees
        // that it is still open. A counter that stays the same over several taps is noted once,
        // and a hidden counter, as on the summary, is noted as a dash.
        for (int taps = 0; taps < 200 && IsOpening(); ++taps) {
            const std::string counter =
                Opening().m_lootboxCounterContent->IsActive() ? Opening().m_textLootboxCounter->ShownText() : "-";
            if (counters.empty() || counters.back() != counter) {
                counters.push_back(counter);
            }
            Opening().OnInput();
            StepSeconds(0.3f);
        }
        return counters;
    }
    static int Count(std::string_view idText) { return Inventory::Instance->Count(Item(idText)); }
    // Counts stacks and not boxes: two boxes of one kind in a single stack give 1.
    static int LootBoxes() {
        return static_cast<int>(std::ranges::count_if(Inventory::Instance->Items(), [](const auto& stack) {
            return stack->Context == InventoryContextRow::LootBox->ID;
        }));
    }
    // Goes through the direct children in their order, so the result also tells how the labels are
    // sorted. Children without a label are passed over.
    static std::vector<std::string> LabelNames(const Object& parent) {
        std::vector<std::string> names;
        for (const Object* child : parent.Children()) {
            if (const auto* label = child->Find<ItemLabelBase>()) {
                names.push_back(label->Data()->IDText);
            }
        }
        return names;
    }
};

TEST_F(ShopTest, EveryQueuedBoxOpensOnceInTurnWithItsCounterAndSummary) {
    const int gold = Count("GOLD");
    Give({{"BOX_BUNDLE", 2}, {"CHEST_GOLD", 1}});
    ASSERT_TRUE(IsOpening());
    // The join queued them and the view's own listener may hear of them again: each counts once.
    EXPECT_EQ(LootboxOpenView::Queue().size(), 2u);
    // Asks for a box that is already queued; the queue must keep its size.
    LootboxOpenView::Open(LootboxOpenView::Queue().front());
    EXPECT_EQ(LootboxOpenView::Queue().size(), 2u);

    const std::vector<std::string> counters = TapThrough();
    // Three boxes in two stacks give three counters, as each box of a stack is opened on its own.
    // The dash after each is the summary, where the counter is hidden.
    EXPECT_THAT(counters, testing::ElementsAre("1/3", "-", "2/3", "-", "3/3", "-"));
    EXPECT_FALSE(IsOpening());
    EXPECT_EQ(LootBoxes(), 0);
    // At least 50 gold come from each of the two bundles and 600 from the chest. More is possible,
    // so this is a lower bound.
    EXPECT_GE(Count("GOLD"), gold + 2 * 50 + 600);
    EXPECT_EQ(Sent<Protocol::HurryLootBox>().size(), 0u);
}

TEST_F(ShopTest, ASelectionChestSendsTheChosenOptionAndOneEmptyListForTheGoldStep) {
    Give({{"CHEST_MAGIC", 1}});
    // The gold of the first step is shown first. No tap is left over for the pick.
    ASSERT_TRUE(StepUntil([] {
        // The check comes before the tap, so the tapping stops as soon as the choice is there. A
        // tap too many could otherwise act on the selection.
        if (IsOpening() && Opening().m_selectionContent->IsActive()) {
            return true;
        }
        if (IsOpening()) {
            Opening().OnInput();
        }
        return false;
    }));
    const auto cards = Opening().m_selectionParent->FindAllInChildren<Card>();
    ASSERT_EQ(cards.size(), 3u);
    const Ptr<const ItemRow> picked = cards[1]->Data();
    // Both the count owned and the count offered are read before the click, because the view adds
    // the one to the other: 4 owned and 2 offered would have to read "6/".
    const int owned = CardSystem::Count(picked);
    const auto steps = Received<Protocol::LootBoxOpenResult>().back().SelectionSteps;
    ASSERT_EQ(steps.size(), 2u);
    const int count = Bundles::GetItemEnumerator(steps[1].Options[1]).front()->Count;
    cards[1]->OnClick();
    // A second pick right after the first must be ignored, which the single index sent to the
    // server confirms further down.
    cards[2]->OnClick();
    // The pick is shown before the server has given it: its copies are counted on top of those owned, and stay so.
    const CardDetails& details = *Opening().m_cardDetails;
    if (owned > 0) {
        const auto shown = [&] { return details.m_cardUpgradeSlider->m_countTexts.front()->ShownText(); };
        EXPECT_TRUE(StepUntil([&] { return shown().starts_with(fmt::format("{}/", owned + count)); })) << shown();
        StepSeconds(1);
        // Checked again a second later, because the server's answer raises the owned count in the
        // meantime and the copies must not be added twice.
        EXPECT_THAT(shown(), testing::StartsWith(fmt::format("{}/", owned + count)));
    } else {
        StepSeconds(3);
        EXPECT_TRUE(details.m_newCardContent->IsActive());
    }
    TapThrough();

    // The first message asks for the result and carries no selections. The second answers both
    // steps: an empty list for the gold, where there is nothing to choose, and index 1 for the
    // card that was clicked.
    const auto opens = Sent<Protocol::OpenLootBox>();
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_TRUE(opens[0].Selections.empty());
    ASSERT_EQ(opens[1].Selections.size(), 2u);
    EXPECT_TRUE(opens[1].Selections[0].SelectionIndices.empty());
    EXPECT_THAT(opens[1].Selections[1].SelectionIndices, testing::ElementsAre(1));
    EXPECT_EQ(LootBoxes(), 0);
}

TEST_F(ShopTest, AChestThatIsUnlockingIsHurriedForItsFallingPrice) {
    Give({{"CHEST_SILVER", 1}}, TimeSpan::FromMinutes(30));
    // The second chest lands in the next slot. It could be unlocked as far as its own state goes,
    // but the silver one is already unlocking, so it shows the locked note and not the invitation
    // to tap.
    Give({{"CHEST_WOOD", 1}});
    const auto slots = The<MainView>().Owner().FindAllInChildren<ChestSlot>(Inactive::Include);
    ASSERT_EQ(slots.size(), 4u);
    ChestSlot& silver = *slots[0];
    EXPECT_EQ(silver.State(), ChestSlot::ChestSlotState::OpenInProgress);
    EXPECT_EQ(silver.m_instantOpenPrice->m_textPrice->GetText().ShownText(), "5");
    EXPECT_EQ(slots[1]->State(), ChestSlot::ChestSlotState::ReadyToUnlock);
    EXPECT_TRUE(slots[1]->m_noteLocked->IsActive());
    EXPECT_FALSE(slots[1]->m_noteTapToUnlock->IsActive());

    const int gems = Count("GEM");
    silver.SkipWait();
    StepSeconds(0.5f);
    ChestView& view = The<ChestView>();
    ASSERT_TRUE(view.m_buttonHurry->Owner().IsActive());
    view.m_buttonHurry->OnClick();
    ASSERT_TRUE(StepUntil(IsOpening));
    TapThrough();
    Sync();
    // Hurrying also opens the chest on the server, so no separate message to open it may follow.
    // The price paid is the 5 gems that the slot showed.
    EXPECT_EQ(Sent<Protocol::HurryLootBox>().size(), 1u);
    EXPECT_EQ(Sent<Protocol::OpenLootBox>().size(), 0u);
    EXPECT_EQ(Count("GEM"), gems - 5);
    EXPECT_EQ(silver.State(), ChestSlot::ChestSlotState::Empty);
}

TEST_F(ShopTest, TheHurryPriceIsRoundedUpAndNeverBelowNothing) {
    Give({{"CHEST_SILVER", 1}}, TimeSpan::FromSeconds(1));
    ChestSlot& slot = *The<MainView>().Owner().FindAllInChildren<ChestSlot>(Inactive::Include)[0];
    // One second is a small part of the whole wait, but the price is still a full gem.
    EXPECT_EQ(slot.m_instantOpenPrice->m_textPrice->GetText().ShownText(), "1");
    // Sets the clock past the end of the timer. No message arrives, so the slot has to change its
    // state from its own countdown.
    Clock::Set(Clock::UtcNow() + TimeSpan::FromSeconds(2));
    StepSeconds(1.5f);
    EXPECT_EQ(slot.State(), ChestSlot::ChestSlotState::ReadyToOpen) << "the countdown's end refreshes the slots";
}

TEST_F(ShopTest, TheHurryDialogClosesWhenTheTimerRunsOut) {
    Give({{"CHEST_SILVER", 1}}, TimeSpan::FromSeconds(30));
    ChestSlot& slot = *The<MainView>().Owner().FindAllInChildren<ChestSlot>(Inactive::Include)[0];
    // For a chest that is unlocking this opens the dialog with the hurry button; nothing is spent
    // until that button is clicked.
    slot.SkipWait();
    StepSeconds(0.5f);
    ChestView& view = The<ChestView>();
    ASSERT_TRUE(view.IsTopmost());
    Clock::Set(Clock::UtcNow() + TimeSpan::FromSeconds(20));
    StepSeconds(1.5f);
    EXPECT_TRUE(view.IsTopmost()) << "ten seconds are left";
    EXPECT_EQ(view.m_buttonHurry->m_priceLabel->m_textPrice->GetText().ShownText(), "1");

    // Together the two jumps make 31 seconds, just past the timer of 30. The dialog has to close
    // by itself, and no gems may be spent on a chest that is now free to open.
    Clock::Set(Clock::UtcNow() + TimeSpan::FromSeconds(11));
    StepSeconds(1.5f);
    EXPECT_FALSE(view.IsActiveAndEnabled());
    EXPECT_EQ(slot.State(), ChestSlot::ChestSlotState::ReadyToOpen);
    EXPECT_EQ(Sent<Protocol::HurryLootBox>().size(), 0u);
}

TEST_F(ShopTest, AChestWhoseFlightWasCutShortFliesInAgainWhenTheSlotShowsAgain) {
    // Empty flags leave the chest unseen, and that is what makes it fly into its slot. Give marks
    // boxes as seen unless told otherwise, so other tests start with the chests in place.
    Give({{"CHEST_WOOD", 1}}, std::nullopt, {});
    ChestSlot& slot = *The<MainView>().Owner().FindAllInChildren<ChestSlot>(Inactive::Include)[0];
    ASSERT_TRUE(slot.IsFlying());
    Object& row = *slot.Owner().Parent();
    // Hiding the row cuts the flight short. The chest may be marked as seen only after landing, or
    // it would simply stand there when the row comes back.
    row.SetActive(false);
    Step(2);
    row.SetActive(true);
    Step();
    EXPECT_TRUE(slot.IsFlying()) << "the chest is still unseen";
    EXPECT_TRUE(StepUntil([&] { return !slot.IsFlying(); }));
    EXPECT_EQ(slot.State(), ChestSlot::ChestSlotState::ReadyToUnlock);
    // The flag is read from the server's own copy of the player, so the message about it has to
    // arrive there first.
    Sync();
    WithPlayer([](Server::Player& player) {
        const auto chest = std::ranges::find(player.Items, Item("CHEST_WOOD")->ID, &Stack::TypeID);
        EXPECT_TRUE(HasFlag(chest->Flags, Zarn::Protocol::ItemFlags::Seen)) << "seen once it has landed";
    });
}

TEST_F(ShopTest, ReceivedRewardsAreSortedAndAppearInRealTimeWithoutStaleLabels) {
    auto& view = Zarn::View::Create<ReceivedRewardsView>();
    view.Prepare({{Item("GOLD")->ID, 500}, {Item("CARD_LIGHTNING")->ID, 3}, {Item("CARD_GHOST")->ID, 1}});
    view.Show();
    // With the time scale at 0 the labels still have to appear one after another: one after two
    // steps, all three after another 0.3 seconds. The scale is a global setting and goes back to 1
    // right after the wait.
    Time::SetScale(0);
    Step(2);
    EXPECT_EQ(LabelNames(*view.m_labelParent).size(), 1u);
    StepSeconds(0.3f);
    Time::SetScale(1);
    // The cards come before the gold, and the ghost before the lightning, although they were
    // handed over the other way round.
    EXPECT_THAT(LabelNames(*view.m_labelParent), testing::ElementsAre("CARD_GHOST", "CARD_LIGHTNING", "GOLD"));

    // Labels still due from a showing that was cut short never reach the next one.
    view.Prepare({{Item("GOLD")->ID, 1}, {Item("GEM")->ID, 1}, {Item("XP")->ID, 1}});
    view.Close();
    Step(2);
    // The view is prepared again after being closed before its labels were through. Had any of the
    // three been carried over, they would stand beside the gem now.
    view.Prepare({{Item("GEM")->ID, 7}});
    view.Show();
    StepSeconds(0.5f);
    EXPECT_THAT(LabelNames(*view.m_labelParent), testing::ElementsAre("GEM"));
}

TEST_F(ShopTest, AShortageOfGemsOffersTheSmallestPackThatCoversItAndSendsNothing) {
    Sync();
    const auto packOf = [](int missing) { return UpsellGemsView::ChoosePack(missing)->Items.front().Count; };
    // A pack that covers the need exactly is enough, as with 500. When none is large enough, as
    // for 2000, the largest one with 1200 is offered.
    EXPECT_EQ(packOf(70), 80);
    EXPECT_EQ(packOf(500), 500);
    EXPECT_EQ(packOf(2000), 1200);

    const int gems = Count("GEM");
    // Asks for 70 more gems than there are, whatever the new player starts with, so the pack of 80
    // is expected again. The action must not run, as nothing has been paid.
    ButtonBuy::TrySpend(Price(Item("GEM"), gems + 70), [] { FAIL() << "paid"; });
    StepSeconds(0.5f);
    auto& upsell = The<UpsellGemsView>();
    ASSERT_TRUE(upsell.IsTopmost());
    EXPECT_EQ(upsell.m_offerLabel->GetOffer()->Items.front().Count, 80);
    Sync();
    EXPECT_EQ(Count("GEM"), gems);
    EXPECT_TRUE(Sent<Protocol::PurchaseOffer>().empty());
}

TEST_F(ShopTest, ChestContentsCountOnlySureCardsAndLeaveOutCardsOfLockedArenas) {
    const auto row = [](std::string_view idText) { return Item(idText).As<LootBoxItemRow>(); };
    auto& view = Zarn::View::Open<ChestView>(row("CHEST_SILVER"));
    StepSeconds(0.5f);
    EXPECT_EQ(view.m_chestContentInfo->m_textCardsTotal->ShownText(), "x11") << "the epic line is only likely";
    EXPECT_EQ(view.m_chestContentInfo->m_textGold->ShownText(), "150");
    view.Close();

    // A new player is in the training arena, so the epic and legendary cards of the choice are not offered.
    auto& tooltip = SelectionLootboxTooltipTemplate.Instantiate(The<MainView>().Owner());
    tooltip.Prepare(row("CHEST_MAGIC"));
    EXPECT_EQ(tooltip.m_textGoldCount->ShownText(), "x120");
    EXPECT_EQ(tooltip.m_textCountCommon->ShownText(), "x30");
    // The shares shown add up to 100: they are worked out over the rarities that can really be
    // offered, and the two left out don't take their part of it.
    EXPECT_THAT(tooltip.m_textChanceCommon->ShownText(), testing::StartsWith("75.0"));
    EXPECT_THAT(tooltip.m_textChanceRare->ShownText(), testing::StartsWith("25.0"));
    EXPECT_FALSE(tooltip.m_contentEpic->IsActive());
    EXPECT_FALSE(tooltip.m_contentLegendary->IsActive());
    // The tooltip hangs under the main view, which outlives this block, so it is removed by hand.
    tooltip.Owner().Destroy();
}

class ShopPageTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The shop is a page of the main view's scroller. The second that follows lets the
        // scrolling finish before a test reads positions or clicks a label.
        The<MainView>().m_snappingScroller->Select(MainView::ShopPage);
        StepSeconds(1);
    }
    static ShopScreen& Shop() { return The<ShopScreen>(); }
    static std::vector<std::string> Sections() {
        std::vector<std::string> names;
        for (const Ref<OfferCategoryContainer>& container : Shop().Containers()) {
            names.push_back(container->Data()->IDText);
        }
        return names;
    }
    // Labels bear the text ID of their offer as object name. Hidden ones are found too, so finding
    // a label here doesn't prove that it is shown.
    static OfferLabel& LabelOf(std::string_view idText) {
        for (OfferLabel* label : Shop().Owner().FindAllInChildren<OfferLabel>(Inactive::Include)) {
            if (label->Owner().Name() == idText) {
                return *label;
            }
        }
        throw std::runtime_error(fmt::format("no label {}", idText));
    }
};

TEST_F(ShopPageTest, SectionsFollowTheShopOrderAndLeavingMarksEveryOfferSeen) {
    EXPECT_THAT(Sections(),
                testing::ElementsAre("OFFER_CATEGORY_SPECIAL", "OFFER_CATEGORY_EVENT", "OFFER_CATEGORY_DEALS",
                                     "OFFER_CATEGORY_CHESTS", "OFFER_CATEGORY_COINS", "OFFER_CATEGORY_GEMS",
                                     "OFFER_CATEGORY_BOOST"));
    // Counted before the page is left, since leaving changes it. The assertion after it makes sure
    // that there is something to mark; with none unseen the comparison at the end would hold
    // without proving anything.
    const auto unseen =
        std::ranges::count_if(Offers::Instance->State(), [](const auto& offer) { return !offer->Seen(); });
    ASSERT_GT(unseen, 0);
    The<MainView>().m_snappingScroller->Select(2);
    StepSeconds(1);
    // One message for each unseen offer, and none for those seen before.
    EXPECT_EQ(std::ssize(Sent<Protocol::SetOfferSeen>()), unseen);
}

// A special offer keeps its own size in whichever section it stands, the market day's timed one too.
TEST_F(ShopPageTest, SpecialOffersOfAnEventKeepTheirFullSize) {
    // World bounds are compared and not local sizes, so a scaled parent would show up as a
    // difference too.
    std::vector<Vec2> sizes;
    for (const Ref<OfferCategoryContainer>& container : Shop().Containers()) {
        const std::string& category = container->Data()->IDText;
        if (category == "OFFER_CATEGORY_SPECIAL" || category == "OFFER_CATEGORY_EVENT") {
            for (const auto* label : container->Owner().FindAllInChildren<OfferLabelSpecialOffer>()) {
                sizes.push_back(label->Owner().GetRect().WorldBounds().Size());
            }
        }
    }
    ASSERT_GE(sizes.size(), 3u) << "one special offer and the market day's two";
    for (const Vec2& size : sizes) {
        EXPECT_EQ(size, sizes.front());
    }
}

TEST_F(ShopPageTest, ASectionStaysWhileOneOfItsOffersIsLeftAndFreeOffersComeFirst) {
    // The section of coins holds two offers. Removing the sack leaves the cart, and the section
    // must stay; removing the cart as well takes the section away.
    const Shared<Offer> sack = LabelOf("OFFER_GOLD_SACK").GetOffer();
    Push(Protocol::RemoveOffer{.OfferID = sack->OfferID});
    Step(2);
    EXPECT_THAT(Sections(), testing::Contains("OFFER_CATEGORY_COINS"));
    Push(Protocol::RemoveOffer{.OfferID = LabelOf("OFFER_GOLD_CART").GetOffer()->OfferID});
    Step(2);
    EXPECT_THAT(Sections(), testing::Not(testing::Contains("OFFER_CATEGORY_COINS")));

    // The section is found through the category of an offer known to be in it, and the free offer
    // must be its first label.
    const auto deals = Shop().Find(LabelOf("OFFER_FREE_GOLD").GetOffer()->CategoryData)->Labels();
    ASSERT_FALSE(deals.empty());
    EXPECT_EQ(deals.front()->Owner().Name(), "OFFER_FREE_GOLD");
}

// A count that goes down again, as the debug command that offers everything anew does, brings the offer back at once.
TEST_F(ShopPageTest, AnOfferOnSaleAgainComesBackWhileTheShopIsShown) {
    // The offers are held as shared pointers from the start, so their IDs remain at hand after the
    // labels have been taken down.
    const Shared<Offer> supply = LabelOf("OFFER_GUILD_SUPPLY").GetOffer();
    const Shared<Offer> boost = LabelOf("OFFER_BOOST_SPARK").GetOffer();
    const auto shown = [](std::string_view idText) {
        // Unlike LabelOf, this search leaves out inactive labels, as the question is whether the
        // player can see the offer.
        const auto labels = Shop().Owner().FindAllInChildren<OfferLabel>();
        return std::ranges::any_of(labels, [&](const OfferLabel* label) { return label->Owner().Name() == idText; });
    };
    const auto setCount = [](const Shared<Offer>& offer, int count) {
        Zarn::Connection::Deliver(Protocol::OfferStateChanged{.OfferID = offer->OfferID, .PurchasedCount = count});
        Step(2);
    };
    // These counts use up the limits of both offers. The first disappears from a section that
    // stays, the second takes its section with it, and both ways back are checked below.
    setCount(supply, 1);
    setCount(boost, 2);
    ASSERT_FALSE(shown("OFFER_GUILD_SUPPLY"));
    ASSERT_THAT(Sections(), testing::Not(testing::Contains("OFFER_CATEGORY_BOOST")));

    setCount(supply, 0);
    EXPECT_TRUE(shown("OFFER_GUILD_SUPPLY")) << "within its section";
    setCount(boost, 0);
    EXPECT_THAT(Sections(), testing::Contains("OFFER_CATEGORY_BOOST")) << "with a section of its own";
    EXPECT_TRUE(shown("OFFER_BOOST_SPARK"));
}

TEST_F(ShopPageTest, ALimitedOfferCountsWhatIsLeftAndABuyWithGemsIsConfirmedByTheServer) {
    OfferLabel& boar = LabelOf("OFFER_FLASH_BOAR");
    EXPECT_EQ(boar.m_textPurchaseCount->GetText().ShownText(), "3/3 left");
    // The label must follow the new count at once: no step lies between the message and the next
    // check.
    Push(Protocol::OfferStateChanged{.OfferID = boar.GetOffer()->OfferID, .PurchasedCount = 1});
    EXPECT_EQ(boar.m_textPurchaseCount->GetText().ShownText(), "2/3 left");

    const int gold = Count("GOLD");
    const int gems = Count("GEM");
    LabelOf("OFFER_GOLD_SACK").OnClick();
    StepSeconds(0.5f);
    auto& confirm = The<GenericPurchaseConfirmationView>();
    ASSERT_TRUE(confirm.IsTopmost());
    // The sack costs 20 gems and brings 400 gold. After the sync the server's own count of
    // purchases, received as a message, has to show this one.
    confirm.m_buttonBuy->OnClick();
    Sync();
    Step(2);
    EXPECT_EQ(Count("GOLD"), gold + 400);
    EXPECT_EQ(Count("GEM"), gems - 20);
    EXPECT_EQ(Received<Protocol::OfferStateChanged>().back().PurchasedCount, 1);
}

TEST_F(ShopPageTest, MissingGoldIsPaidInGemsByTheClientsAndTheServersSameRule) {
    const int gold = Count("GOLD");
    const int gems = Count("GEM");
    const int cards = Count("CARD_LIGHTNING");
    // The deal costs 300 gold. The test needs a player who can't pay it, or the shortage dialog
    // wouldn't appear.
    ASSERT_LT(gold, 300);
    LabelOf("OFFER_DEAL_LIGHTNING").OnClick();
    StepSeconds(0.5f);
    The<ItemPurchaseConfirmationView>().m_buttonBuy->OnClick();
    StepSeconds(0.5f);
    auto& shortage = The<InsufficientFundsView>();
    ASSERT_TRUE(shortage.IsTopmost());
    shortage.m_buttonBuy->OnClick();
    // Taken before the sync, so this is the client's own forecast of the gems. It has to agree
    // with the count after the server has worked out the price itself.
    const int predicted = Count("GEM");
    Sync();
    Step(2);
    EXPECT_EQ(Count("GOLD"), 0);
    // Rounds up in whole numbers at 20 gold to the gem: with 110 gold, 190 are missing, and 209
    // divided by 20 gives 10.
    EXPECT_EQ(Count("GEM"), gems - (300 - gold + 19) / 20);
    EXPECT_EQ(Count("GEM"), predicted);
    EXPECT_EQ(Count("CARD_LIGHTNING"), cards + 5);
}

TEST_F(ShopPageTest, TheStoreCanPayCancelOrPayLater) {
    OfferLabel& pouch = LabelOf("OFFER_GEM_POUCH");
    // Two rounds of syncing and stepping, because a store purchase isn't settled by the first
    // exchange alone.
    const auto buy = [&] {
        pouch.OnClick();
        Sync();
        Step(3);
        Sync();
        Step(3);
    };
    int gems = Count("GEM");
    buy();
    EXPECT_EQ(Count("GEM"), gems + 80);

    // Read again after the paid purchase, so this count is the base for the cancelled one and the
    // late one alike.
    gems = Count("GEM");
    Zarn::Settings::Instance->Set("dev.store.outcome", 1);
    Sync();
    buy();
    EXPECT_EQ(Count("GEM"), gems);
    EXPECT_TRUE(pouch.m_button->IsInteractable()) << "a cancelled purchase gives the label back";

    Zarn::Settings::Instance->Set("dev.store.outcome", 2);
    Sync();
    buy();
    EXPECT_EQ(Count("GEM"), gems);
    // The server catches up with the clock before it handles a message.
    Clock::Set(Clock::UtcNow() + TimeSpan::FromSeconds(5));
    // Any message would do here. It gives the server a reason to look at the clock, find the
    // delayed payment due and hand out the gems.
    Zarn::Connection::Send(Protocol::SetOfferSeen{.OfferID = pouch.GetOffer()->OfferID});
    Sync();
    Step(3);
    EXPECT_EQ(Count("GEM"), gems + 80);
}

TEST_F(ShopPageTest, AStorePriceTakesTheFormatOfANewLanguageAtOnce) {
    const PriceLabel& price = *LabelOf("OFFER_GEM_POUCH").Owner().FindInChildren<PriceLabel>();
    const auto shown = [&] { return price.m_textPrice->GetText().ShownText(); };
    EXPECT_THAT(shown(), testing::MatchesRegex("\\$[0-9]+\\.[0-9][0-9]"));
    const std::string english = shown();
    // The sticker hangs under the shop, so it is hidden and shown together with it and meets the
    // change of language in the same state as the price.
    DiscountLabel& discount = Kit::DiscountSticker(Shop().Owner(), "Discount");
    discount.Prepare(100, 87.5f);
    EXPECT_EQ(discount.m_text->ShownText(), "-12.5%");

    // Chosen while the shop is out of sight, as the settings are.
    The<MainView>().m_snappingScroller->Select(2);
    StepSeconds(1);
    Zarn::Localization::Instance->SetCurrentLocale("fi");
    The<MainView>().m_snappingScroller->Select(MainView::ShopPage);
    StepSeconds(1);
    std::string finnish = english;
    std::ranges::replace(finnish, '.', ',');
    EXPECT_EQ(shown(), finnish);
    // The escape takes exactly four digits, so the text reads as the minus sign followed by 12,5%.
    EXPECT_EQ(discount.m_text->ShownText(), "\u221212,5%") << "with the minus sign of Finnish";

    // This time the shop stays visible, and a single step has to be enough for the price to
    // change.
    Zarn::Localization::Instance->SetCurrentLocale("en");
    Step();
    EXPECT_EQ(shown(), english) << "and while it is shown";
}

TEST_F(ShopPageTest, AnOfferShownOnItsOwnHasItsIllustrationAndTheNextOneWithoutHasThePlainGround) {
    // Opens the offer by itself, reads the background and closes the view again, so that each call
    // starts from a closed view.
    const auto open = [](const char* offer) {
        Zarn::View::Open<UpsellView>(LabelOf(offer).GetOffer(), true);
        Step();
        const Ptr<const Sprite> shown = The<UpsellView>().m_uiSingle->m_bg->GetSprite();
        The<UpsellView>().Close();
        Step();
        return shown;
    };
    const Ptr<const Sprite> plain = open("OFFER_GEM_POUCH");
    const Ptr<const OfferUIRow> supply = LabelOf("OFFER_GUILD_SUPPLY").GetOffer()->UIData;
    ASSERT_TRUE(supply->Illustration);
    EXPECT_EQ(open("OFFER_GUILD_SUPPLY"), supply->Illustration);
    // The pouch is opened a second time, after the offer with an illustration. The background must
    // go back to the plain one instead of keeping the picture from before.
    EXPECT_EQ(open("OFFER_GEM_POUCH"), plain);
}

TEST_F(ShopPageTest, EveryOffersTextsGetTheHeightOfTheirSize) {
    int checked = 0;
    for (OfferLabel* label : Shop().Owner().FindAllInChildren<OfferLabel>()) {
        for (const Text* text : label->Owner().FindAllInChildren<Text>()) {
            if (!text->ShownText().empty()) {
                // A box lower than the font size would cut the text off or let it run into its
                // neighbours.
                EXPECT_GE(text->GetRect().Height(), text->Style().size)
                    << label->Owner().Name() << ": " << text->ShownText();
                ++checked;
            }
        }
    }
    // Guards against a loop that found hardly any texts and therefore had nothing to fail on.
    EXPECT_GT(checked, 50);
}

TEST_F(ShopTest, EachReturnHomeShowsOneWaitingPopupInTurn) {
    const auto side = [](int userID) {
        return Protocol::BattleLogPlayerEntry{
            .Profile = MakeShared<Protocol::PlayerProfile>(
                Protocol::PlayerProfile{.UserID = userID, .UserName = "Someone", .CountryCode = "FI", .Rating = 100}),
            .RatingDelta = 10};
    };
    WithPlayer([&](Server::Player& player) {
        std::ranges::find(player.Campaigns, CampaignRow::Adventure->ID, &Protocol::Campaign::TypeID)->LastCompleted = 2;
        // A lost battle that the client hasn't seen gives the recap something to show. The other
        // side gets an ID that differs from the player's.
        player.BattleLog.push_back({.ID = ++player.LastBattleLogID,
                                    .Timestamp = Clock::UtcNow(),
                                    .Result = Protocol::BattleResult::Lose,
                                    .Progress = 0.4f,
                                    .Players = {side(-7), side(player.UserID)}});
    });
    // Called after the battle was added, so that one join brings both the box and the battle.
    // Recap and opening then compete for the same moment.
    Give({{"BOX_BUNDLE", 1}});
    // The join shows the recap; the quest is completed while it is up.
    StepSeconds(1);
    ASSERT_TRUE(Zarn::ViewManager::IsTopmostAll<RecapView>());
    EXPECT_FALSE(IsOpening()) << "one popup at a time";
    int quest = 0;
    for (const Ptr<const QuestRow> row : GameData::Quests) {
        quest = row->IDText == "QUEST_DAILY_WINS3" ? row->ID : quest;
    }
    // Completes the quest while the recap is up. The new popup has to wait its turn and may not
    // cover the one being shown.
    Zarn::Connection::Deliver(Protocol::Quests{
        .AllQuests = {{.QuestID = 42, .TypeID = quest, .Progress = {3}, .State = Protocol::QuestState::Completed}}});
    Step(2);
    EXPECT_TRUE(Zarn::ViewManager::IsTopmostAll<RecapView>());
    // Closing a popup is a return home, which shows the next one.
    const auto returnHome = []<class T>(T& view) {
        view.Close();
        StepSeconds(1);
    };
    returnHome(The<RecapView>());
    ASSERT_TRUE(Zarn::ViewManager::IsTopmostAll<QuestCompletedView>());
    // Its claim closes it.
    The<QuestCompletedView>().Claim();
    StepSeconds(1);
    ASSERT_TRUE(IsOpening());
    TapThrough();
    StepSeconds(1);
    // The opening's own end brings the home screen back, which shows the next.
    ASSERT_TRUE(Zarn::ViewManager::IsTopmostAll<UpsellView>());
    EXPECT_EQ(The<UpsellView>().GetOffer()->Name, "OFFER_STARTER");
    The<UpsellView>().Close();
    StepSeconds(1);
    EXPECT_TRUE(Zarn::ViewManager::IsTopmostAll<MainView>()) << "the offer was seen";
    // It stays on the play page as a button, beside the market day's.
    std::vector<std::string> buttons;
    for (const OfferUpsellLabel* button : The<MainView>().Owner().FindAllInChildren<OfferUpsellLabel>()) {
        buttons.push_back(button->GetOffer()->Name);
    }
    EXPECT_THAT(buttons, testing::UnorderedElementsAre("OFFER_STARTER", "OFFER_MARKET_PACK"));
}

TEST_F(ShopTest, AnUpsellButtonComesBackWithItsOfferOnSale) {
    const auto buttons = [] {
        std::vector<std::string> names;
        for (const OfferUpsellLabel* button : The<MainView>().Owner().FindAllInChildren<OfferUpsellLabel>()) {
            names.push_back(button->GetOffer()->Name);
        }
        return names;
    };
    const Shared<Offer> pack =
        Offers::Instance->State().FindFirst([](const Offer& offer) { return offer.Name == "OFFER_MARKET_PACK"; });
    ASSERT_TRUE(pack && pack->PurchaseLimit);
    ASSERT_THAT(buttons(), testing::Contains("OFFER_MARKET_PACK"));
    // First sells the pack out and then sets its count back to 0. The button must be gone after
    // the first round and there exactly once after the second, not doubled.
    for (const int count : {*pack->PurchaseLimit, 0}) {
        Zarn::Connection::Deliver(Protocol::OfferStateChanged{.OfferID = pack->OfferID, .PurchasedCount = count});
        Step(2);
        EXPECT_EQ(std::ranges::count(buttons(), "OFFER_MARKET_PACK"), count == 0 ? 1 : 0) << count;
    }
}

// A tutorial leads the player itself: a return home then only says that the home screen was entered.
TEST_F(ShopTest, DuringATutorialAReturnHomeShowsNoPopup) {
    int quest = 0;
    for (const Ptr<const QuestRow> row : GameData::Quests) {
        quest = row->IDText == "QUEST_DAILY_WINS3" ? row->ID : quest;
    }
    // Something is waiting to be shown from the start, so the silence during the tutorial can't
    // come from an empty queue.
    Zarn::Connection::Deliver(Protocol::Quests{
        .AllQuests = {{.QuestID = 42, .TypeID = quest, .Progress = {3}, .State = Protocol::QuestState::Completed}}});
    // Every tutorial but one is done.
    Ptr<const TutorialRow> equip;
    Protocol::Tutorials done;
    for (const Ptr<const TutorialRow> row : GameData::Tutorials) {
        // The cast makes both branches void, as push_back returns nothing. The tutorial to be run
        // is remembered, all others go into the list of completed ones.
        row->IDText == "TUTORIAL_EQUIP" ? void(equip = row) : done.Completed.push_back(static_cast<int16_t>(row->ID));
    }
    ASSERT_TRUE(equip);
    Zarn::Connection::Deliver(done);
    TutorialManager::Instance->StartTutorial(equip);
    ASSERT_TRUE(TutorialManager::InTutorial());

    int entered = 0;
    Tracked listener;
    MainView::OnEnter.Subscribe(&listener, [&] { ++entered; });
    // Opening the inbox and closing it again is the shortest way to leave the home screen and
    // return to it.
    const auto returnHome = [] {
        Zarn::View::Open<InboxView>();
        StepSeconds(0.5f);
        The<InboxView>().Close();
        StepSeconds(1);
    };
    returnHome();
    // The event is still raised during a tutorial; it is the popup that is held back.
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(Zarn::ViewManager::IsTopmostAll<MainView>()) << "the completed quest waits";

    // Ended without being done, it would only start again on the way home.
    TutorialManager::Instance->CompleteCurrentTutorial();
    ASSERT_FALSE(TutorialManager::InTutorial());
    // The quest completed at the start was kept and not dropped: it appears on the first return
    // after the tutorial.
    returnHome();
    EXPECT_EQ(entered, 2);
    EXPECT_TRUE(Zarn::ViewManager::IsTopmostAll<QuestCompletedView>());
}

} // namespace

// A screen that covers the opening hides it for a while; the opening then goes on with the boxes that are left.
TEST_F(ShopTest, AScreenOverTheOpeningLeavesItsBoxesQueued) {
    Give({{"BOX_BUNDLE", 2}});
    ASSERT_TRUE(IsOpening());
    StepSeconds(1);
    InboxView& cover = Zarn::View::Create<InboxView>();
    cover.Show();
    // Waits until the inbox really hides the opening, since a cover closed too early would not
    // test the interruption.
    ASSERT_TRUE(StepUntil([] { return !Opening().IsActiveAndEnabled(); }));
    cover.Close();
    ASSERT_TRUE(StepUntil([] { return IsOpening() && Opening().IsActiveAndEnabled(); }));

    // Both boxes must still be opened after the break, and the log may hold no errors from the
    // time in between.
    TapThrough();
    EXPECT_FALSE(IsOpening());
    EXPECT_EQ(LootBoxes(), 0);
    EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty());
}

// The server may tell of one box's first result twice. The choice shown before the second is withdrawn: a tap on it
// neither picks for the next showing nor lets that showing go by without a pick.
TEST_F(ShopTest, ATapOnASelectionThatWasShownAgainIsNotCounted) {
    Give({{"CHEST_MAGIC", 1}});
    // Taps only while there is no choice on screen, so that no tap picks a card by accident. It
    // serves for both showings of the selection.
    const auto selecting = [] {
        if (IsOpening() && !Opening().m_selectionContent->IsActive()) {
            Opening().OnInput();
        }
        return IsOpening() && Opening().m_selectionContent->IsActive();
    };
    ASSERT_TRUE(StepUntil(selecting));
    const Protocol::LootBoxOpenResult first = Received<Protocol::LootBoxOpenResult>().front();
    // Delivers the first result a second time while its choice is open, which takes the choice off
    // the screen.
    Push(first);
    Step();
    EXPECT_FALSE(Opening().m_selectionContent->IsActive());
    // Clicks the first card of the withdrawn choice. If this counted, index 0 would be sent, or
    // the next showing would pass without a pick.
    Opening().m_selectionParent->FindAllInChildren<Card>().front()->OnClick();

    ASSERT_TRUE(StepUntil(selecting));
    StepSeconds(0.5f);
    Opening().m_selectionParent->FindAllInChildren<Card>()[2]->OnClick();
    TapThrough();
    const auto opens = Sent<Protocol::OpenLootBox>();
    ASSERT_FALSE(opens.empty());
    ASSERT_EQ(opens.back().Selections.size(), 2u);
    // The index is that of the third card, clicked in the second showing, and not the 0 of the tap
    // before.
    EXPECT_THAT(opens.back().Selections[1].SelectionIndices, testing::ElementsAre(2));
}
