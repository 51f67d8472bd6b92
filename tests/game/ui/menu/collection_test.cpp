/*
 * Runs the attack and defence card pages against a server player that the tests can edit, and
 * checks that both sides end with the same items. Own and SetOnServer write to the server's item
 * list and then rejoin, so the client learns its state from a join. Taps on cards, menus and views
 * change the client first; Sync then lets the server answer, after which Sent shows what was asked
 * and WithPlayer what the server holds. Some tests edit the server without a rejoin, so that the
 * client acts on outdated counts or places.
 */
#include "game/ui/home/home_fixture.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/slider.h"
#include "game/systems/live_ops/offers.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"
#include "game/ui/menu/cards/item_upgrade_view.h"
#include "game/ui/menu/collection/card_collection.h"
#include "game/ui/menu/collection/card_ui.h"
#include "game/ui/menu/collection/card_view.h"
#include "game/ui/menu/collection/decks.h"
#include "game/ui/menu/collection/wild_cards.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/menu/items/item_labels.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "game/ui/menu/shop/offer_upsell.h"
#include "game/ui/menu/shop/purchase_views.h"
#include "protocol/offers.h"
#include "server/player.h"
#include "zarn/data/framework_rows.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/services/settings.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Stack = Zarn::Protocol::Item;

// Cards of the shipped sheets.
constexpr int Spark = 2001, Arrow = 2002, Lightning = 2003, Fireball = 2004, Cluster = 2006, Frost = 2009;
constexpr int Slime = 1001, Imp = 1002;

// The attack and defence pages of a player whose items are set on the server, and so checked there.
class CollectionTest : public HomeTest {
protected:
    // Describes one stack to be given by Own. The defaults make a single found card of level 1
    // that lies in the collection, so a test names just what differs.
    struct Owned {
        int type;
        int count = 1;
        // Optional because a stack may have no level, as those added by SetOnServer.
        std::optional<int> level = 1;
        // The item's own context by default.
        std::optional<int> context;
        // The slot when the context is a loadout, else the place within the collection.
        int index = 0;
    };

    // Replaces every card of the player, keeping the currencies.
    void Own(std::vector<Owned> cards, int gold = 1000) {
        WithPlayer([&](Server::Player& player) {
            // Type ids from 1000 up are taken for cards here, so the currencies, which lie below,
            // stay.
            std::erase_if(player.Items, [](const Stack& stack) { return stack.TypeID >= 1000; });
            for (const Owned& card : cards) {
                const Ptr<const ItemRow> row = GameData::Items[card.type];
                // Counting up LastItemID gives each stack an id of its own that no erased stack
                // had. The Seen flag keeps the cards from counting as new.
                player.Items.push_back({.ItemID = ++player.LastItemID,
                                        .TypeID = card.type,
                                        .Context = card.context.value_or(row->PrimaryContext->ID),
                                        .Index = card.index,
                                        .Count = card.count,
                                        .Level = card.level,
                                        .Flags = Zarn::Protocol::ItemFlags::Seen});
            }
            // Gold is changed in its existing stack; a player without one would get none from this
            // loop.
            for (Stack& stack : player.Items) {
                if (stack.TypeID == CurrencyItemRow::Gold->ID) {
                    stack.Count = gold;
                }
            }
        });
        // The edit above touched the server alone. The client takes it over by joining again, and
        // the pages then get time to rebuild before a test reads them.
        Rejoin();
        Sync();
        StepSeconds(0.5f);
    }
    // A currency's count on the server, which the client then learns from a join.
    void SetOnServer(Ptr<const ItemRow> item, int count) {
        WithPlayer([&](Server::Player& player) {
            const auto stack = std::ranges::find(player.Items, item->ID, &Stack::TypeID);
            if (stack != player.Items.end()) {
                stack->Count = count;
            } else {
                // A player who holds none of the item has no stack to change, so one is added in
                // the item's own context.
                player.Items.push_back({.ItemID = ++player.LastItemID,
                                        .TypeID = item->ID,
                                        .Context = item->PrimaryContext->ID,
                                        .Count = count});
            }
        });
        Rejoin();
        Sync();
    }
    // Picks the loadout from the item's own context: a block such as Slime goes to the defence,
    // and whatever is no block goes to the projectiles.
    static Owned InDeck(int type, int index, int count = 1) {
        return {.type = type,
                .count = count,
                .context = GameData::Items[type]->PrimaryContext == InventoryContextRow::ItemLevelBlock
                               ? InventoryContextRow::LoadoutLevelBlock->ID
                               : InventoryContextRow::LoadoutProjectile->ID,
                .index = index};
    }

    template <class T>
    static T& Page() {
        return The<T>();
    }
    // Searches the page's own cards, which include those hidden while they stand in a slot. A type
    // without a card throws, so the returned reference is valid.
    template <class TCollection>
    static Card& CardOf(int type) {
        for (const Ref<Card>& card : Page<TCollection>().Cards()) {
            if (card->Data()->ID == type) {
                return *card;
            }
        }
        throw std::runtime_error("no such card");
    }
    // Gives the type ids in the order that the page would use for the given sort, 0 for rarity and
    // 1 for level, without touching the player's setting.
    template <class TCollection>
    static std::vector<int> Order(int sort) {
        std::vector<int> ids;
        for (const Ref<Card>& card : Page<TCollection>().SortedCards(sort)) {
            ids.push_back(card->Data()->ID);
        }
        return ids;
    }
    // Taps the card and lets a frame pass before the menu is read. The reference is good until the
    // menu closes.
    static CardUI& MenuOf(Card& card) {
        card.OnClick();
        Step();
        return *Ptr(card.Menu());
    }
    static std::string TextOf(const Text& text) { return text.ShownText(); }
};

TEST_F(CollectionTest, SortsFoundCardsByRarityOrLevelAndThenTheRestByArena) {
    // Counts and levels are chosen so that the two orders differ: Frost is the rarest but has
    // level 3, while Cluster has level 9.
    Own({InDeck(Spark, 0),
         {.type = Frost, .level = 3},
         {.type = Cluster, .level = 9},
         {.type = Arrow, .count = 5},
         {.type = Lightning, .count = 1},
         {.type = Fireball, .count = 2}});
    const std::vector<int> byRarity = Order<ProjectileCollection>(0);
    const std::vector<int> byLevel = Order<ProjectileCollection>(1);
    // Legendary before epic; among the rare cards more copies first; the equipped card counts as found.
    EXPECT_THAT(std::vector(byRarity.begin(), byRarity.begin() + 6),
                ElementsAre(Frost, Cluster, Fireball, Lightning, Arrow, Spark));
    // Fireball comes third although its level is 1 like the rest, so equal levels fall back to
    // rarity and copies.
    EXPECT_THAT(std::vector(byLevel.begin(), byLevel.begin() + 3), ElementsAre(Cluster, Frost, Fireball));
    // Then what has not been found, in the order of the arenas that unlock it, rarest last within one.
    EXPECT_THAT(std::vector(byRarity.begin() + 6, byRarity.end()), ElementsAre(2005, 2010, 2007, 2008, 2012, 2011));

    // The page follows the setting, whose unknown values read as the first order.
    const Ptr<const Zarn::SettingsRow> sort =
        *std::ranges::find(GameData::Settings, "collection.sort", &Zarn::SettingsRow::IDText);
    // 7 names no order, so the page has to show the first one, in which Frost leads.
    Zarn::Settings::Instance->Set(sort->ID, 7);
    Step();
    EXPECT_EQ(CardOf<ProjectileCollection>(Frost).Owner().SiblingIndex(), 0);
    EXPECT_FALSE(CardOf<ProjectileCollection>(Spark).Owner().IsActive()) << "it is in its slot";
    SettingsSortButton& button = *Page<ProjectileCollection>().m_sortButton;
    // Two presses from the unknown 7 end at the order by level, where Cluster with its level 9
    // leads.
    button.OnToggle();
    button.OnToggle();
    Step();
    EXPECT_EQ(CardOf<ProjectileCollection>(Cluster).Owner().SiblingIndex(), 0);
    EXPECT_EQ(button.m_text->GetText().GetText(), "SORT_BY_LEVEL");
}

TEST_F(CollectionTest, MenuOffersWhatFitsWhereTheCardStands) {
    Own({InDeck(Spark, 0), {.type = Arrow}, InDeck(Slime, 0), {.type = Imp}});
    // Gives the state of the use, swap and remove buttons, in this order.
    const auto shown = [](CardUI& menu) {
        return std::vector{menu.m_buttonUse->IsActive(), menu.m_buttonSwap->IsActive(),
                           menu.m_buttonRemove->IsActive()};
    };
    CardUI& collected = MenuOf(CardOf<ProjectileCollection>(Arrow));
    EXPECT_THAT(shown(collected), ElementsAre(true, false, false));
    collected.Close();
    EXPECT_EQ(CardOf<ProjectileCollection>(Arrow).Menu(), nullptr) << "a closed menu reads as absent at once";
    // Opens the menu a second time to show that the closed one does not stand in the way.
    CardUI& again = MenuOf(CardOf<ProjectileCollection>(Arrow));
    again.Close();

    // The slot has a card object of its own, apart from the one in the collection, and its menu
    // offers other actions.
    Card& sparkSlot = *Page<ProjectileDeck>().Slots()[0]->m_card;
    EXPECT_THAT(shown(MenuOf(sparkSlot)), ElementsAre(false, true, true)) << "the last spell may be removed";
    Card& slimeSlot = *Page<DefenseDeck>().Slots()[0]->m_card;
    EXPECT_THAT(shown(MenuOf(slimeSlot)), ElementsAre(false, false, false)) << "the last defender may not";
}

TEST_F(CollectionTest, AMenuOnTheLowestRowIsScrolledIntoSightAboveTheTabs) {
    // Every block and projectile is owned, so the collections have their full number of rows and
    // the last card lies as low as it can. Spark and Slime are left out of the loop because they
    // are already in the decks.
    std::vector<Owned> all = {InDeck(Spark, 0), InDeck(Slime, 0)};
    for (const Ptr<const ItemRow> row : GameData::Items) {
        const bool collected = row->PrimaryContext == InventoryContextRow::ItemProjectile ||
                               row->PrimaryContext == InventoryContextRow::ItemLevelBlock;
        if (collected && row->ID != Spark && row->ID != Slime) {
            all.push_back({.type = row->ID});
        }
    }
    // The last card of the sort order stands on the lowest row. The page is scrolled to first, and
    // the menu gets half a second to settle before its bounds are measured.
    const auto lowest = [](int page, const std::vector<Ref<Card>>& cards, float height) {
        The<MainView>().m_snappingScroller->Select(page);
        StepSeconds(1);
        CardUI& menu = MenuOf(*cards.back());
        StepSeconds(0.5f);
        const Rect shown = menu.m_inputRect->WorldBounds();
        const Rect tabs = Child(The<MainView>(), "Safe Area/Content/Tab Bar").GetRect().WorldBounds();
        // World y grows upwards, so the menu's lower edge must be above the upper edge of the
        // tabs, with one unit of tolerance.
        EXPECT_GE(shown.Min.y, tabs.Max.y - 1) << page << " at " << height;
        EXPECT_LE(shown.Max.y, height) << page << " at " << height;
        menu.Close();
        Step();
    };
    // A short and a tall screen, since the space between the tabs and the upper edge differs
    // between them.
    for (const Vec2& size : {Vec2(540, 960), Vec2(1080, 2340)}) {
        Screen::Resize(size);
        // Own comes after the resize, so the pages are filled at the new size.
        Own(all);
        lowest(1, Page<ProjectileCollection>().SortedCards(0), size.y);
        lowest(3, Page<DefenseCollection>().SortedCards(0), size.y);
    }
}

TEST_F(CollectionTest, AMenuOnASmallSlotDrawsItsButtonsAsTheCollectionDoesAndTakesPressesOnThem) {
    Own({InDeck(Spark, 0), {.type = Arrow}, InDeck(Slime, 0), InDeck(Imp, 1), {.type = 1003}});
    // Checks that the visible buttons lie within the menu's input area, as a press outside it
    // would not reach them, and gives the size of the info button. The size is taken before the
    // menu closes, and the menu closes before the next one is opened.
    const auto buttonsOf = [](CardUI& menu) {
        StepSeconds(0.5f);
        const Rect info = menu.m_buttonInfo->GetRect().WorldBounds();
        const Rect area = menu.m_inputRect->WorldBounds();
        for (const Ref<Object>& button : {menu.m_buttonInfo, menu.m_buttonUse, menu.m_buttonRemove}) {
            if (button->IsActive()) {
                const Rect bounds = button->GetRect().WorldBounds();
                EXPECT_GE(bounds.Min.x, area.Min.x - 0.5f);
                EXPECT_LE(bounds.Max.x, area.Max.x + 0.5f);
                EXPECT_GE(bounds.Min.y, area.Min.y - 0.5f);
            }
        }
        const Vec2 size = info.Size();
        menu.Close();
        Step();
        return size;
    };
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2340)}) {
        Screen::Resize(screen);
        Step();
        The<MainView>().m_snappingScroller->Select(3);
        StepSeconds(1);
        // Block 1003 is not in the deck, so its card is shown at full size in the collection, to
        // be compared with Imp's card in slot 1.
        Card& card = CardOf<DefenseCollection>(1003);
        const Vec2 collected = buttonsOf(MenuOf(card));
        Card& slot = *Page<DefenseDeck>().Slots()[1]->m_card;
        // Without a clearly smaller slot the comparison would prove nothing. With the slot under
        // 80% of the card's width, equal button sizes mean that the menu does not shrink with its
        // card.
        ASSERT_LT(slot.Owner().GetRect().WorldBounds().Size().x, 0.8f * card.Owner().GetRect().WorldBounds().Size().x)
            << "six slots share a row";
        const Vec2 slotted = buttonsOf(MenuOf(slot));
        EXPECT_NEAR(slotted.x, collected.x, 0.5f) << screen.x;
        EXPECT_NEAR(slotted.y, collected.y, 0.5f) << screen.x;
    }
}

TEST_F(CollectionTest, UseOnAFullDeckSwapsWithTheTappedSlotOnce) {
    Own({InDeck(Spark, 0), InDeck(Arrow, 1), InDeck(Lightning, 2), InDeck(Fireball, 3), {.type = Cluster}});
    // No slot is free, so Use cannot place the card. It remembers it as the pending swap and
    // lights up the slots until one is tapped.
    MenuOf(CardOf<ProjectileCollection>(Cluster)).Use();
    ProjectileDeck& deck = Page<ProjectileDeck>();
    ASSERT_EQ(deck.PendingSwap.Get(), &CardOf<ProjectileCollection>(Cluster));
    EXPECT_TRUE(deck.Slots()[2]->m_highlight->IsActive());

    // With a swap pending, a tap on a slot's card completes the swap instead of opening its menu.
    deck.Slots()[2]->m_card->OnClick();
    Sync();
    ASSERT_EQ(Sent<Zarn::Protocol::SwapItems>().size(), 1u);
    // The pending card has to be cleared, or the next tap on a slot would swap again.
    EXPECT_EQ(deck.PendingSwap.Get(), nullptr);
    EXPECT_FALSE(deck.Slots()[2]->m_highlight->IsActive());
    EXPECT_EQ(deck.Slots()[2]->m_card->Data()->ID, Cluster);
    EXPECT_TRUE(CardOf<ProjectileCollection>(Lightning).Owner().IsActive());
    // Looks at the server's own list, since the client shows the swap whether or not the server
    // accepts it.
    WithPlayer([](Server::Player& player) {
        const auto lightning = std::ranges::find(player.Items, Lightning, &Stack::TypeID);
        EXPECT_EQ(lightning->Context, InventoryContextRow::ItemProjectile->ID) << "the server keeps the swap";
    });
}

TEST_F(CollectionTest, RemoveAndRandomFillMoveEveryStackAndTheServerAgrees) {
    Own({InDeck(Spark, 0), InDeck(Arrow, 1), InDeck(Slime, 0), {.type = Imp}, {.type = 1003}, {.type = 1004}});
    MenuOf(*Page<ProjectileDeck>().Slots()[1]->m_card).Remove();
    EXPECT_FALSE(Page<ProjectileDeck>().Slots()[1]->m_card->Owner().IsActive());

    // Counted after the Remove above, which moves an item too, so that the difference holds the
    // moves of the fill alone.
    const size_t before = Sent<Zarn::Protocol::MoveItem>().size();
    Page<DefenseScreen>().RandomizeDeck();
    Sync();
    // One move out, then one in for each of the four blocks, since the loadout has room for six.
    EXPECT_EQ(Sent<Zarn::Protocol::MoveItem>().size() - before, 5u);
    EXPECT_EQ(Deck::CountIn(InventoryContextRow::LoadoutLevelBlock), 4);
    WithPlayer([](Server::Player& player) {
        // The server has to agree on the four blocks, and Arrow has to be back in the context of
        // found projectiles.
        EXPECT_EQ(std::ranges::count(player.Items, InventoryContextRow::LoadoutLevelBlock->ID, &Stack::Context), 4);
        EXPECT_EQ(std::ranges::find(player.Items, Arrow, &Stack::TypeID)->Context,
                  InventoryContextRow::ItemProjectile->ID);
    });
}

TEST_F(CollectionTest, RandomFillOfAFullDefenceRefillsEverySlot) {
    // Seven blocks for six slots: the deck is full before the fill, so blocks must come out before
    // others can go in.
    Own({InDeck(Slime, 0),
         InDeck(Imp, 1),
         InDeck(1003, 2),
         InDeck(1004, 3),
         InDeck(1005, 4),
         InDeck(1006, 5),
         {.type = 1007}});
    Page<DefenseScreen>().RandomizeDeck();
    Sync();
    StepSeconds(0.5f);
    EXPECT_EQ(Deck::CountIn(InventoryContextRow::LoadoutLevelBlock), 6);
    // The count alone could hide two blocks that share a slot, so each slot is also asked whether
    // it shows a card.
    for (const Ref<CardSlot>& slot : Page<DefenseDeck>().Slots()) {
        EXPECT_TRUE(slot->m_card->Owner().IsActive()) << slot->Index();
    }
    WithPlayer([](Server::Player& player) {
        EXPECT_EQ(std::ranges::count(player.Items, InventoryContextRow::LoadoutLevelBlock->ID, &Stack::Context), 6);
    });
}

// Found blocks lie at their own indices outside the deck, a disabled one among them, and the fill runs twice.
TEST_F(CollectionTest, RandomFillTwiceWithMoreBlocksThanSlotsFillsEverySlotAsTheServerDoes) {
    std::vector<Owned> owned;
    for (int i = 0; i < 6; ++i) {
        owned.push_back(InDeck(1001 + i, i));
    }
    for (const int type : {1007, 1008, 1015}) {
        // The size is read before the push, so the three blocks get the indices 0, 1 and 2. These
        // are also the indices of deck slots, which tells whether context and index are kept
        // apart.
        owned.push_back({.type = type, .index = static_cast<int>(owned.size()) - 6});
    }
    Own(owned);
    // The second fill starts from the places that the first one left, not from the tidy ones of
    // Own.
    for (int fill = 0; fill < 2; ++fill) {
        Page<DefenseScreen>().RandomizeDeck();
        Sync();
        StepSeconds(0.5f);
        EXPECT_EQ(Deck::CountIn(InventoryContextRow::LoadoutLevelBlock), 6) << fill;
        for (const Ref<CardSlot>& slot : Page<DefenseDeck>().Slots()) {
            EXPECT_TRUE(slot->m_card->Owner().IsActive()) << fill << " " << slot->Index();
        }
        // Compares the stacks by item id, in context and index both. A matching number of blocks
        // would not show that two of them have changed places.
        WithPlayer([&](Server::Player& player) {
            for (const Stack& stack : player.Items) {
                const Shared<InventoryItem> item = Inventory::Instance->GetByID(stack.ItemID);
                ASSERT_TRUE(item);
                EXPECT_EQ(std::pair(item->Context, item->Index), std::pair(stack.Context, stack.Index))
                    << fill << " " << stack.TypeID;
            }
        });
    }
}

// The server's answers come after all the moves of the fill, and must not take the blocks out again meanwhile.
TEST_F(CollectionTest, RandomFillKeepsTheDeckFullWhileTheServerCatchesUp) {
    std::vector<Owned> owned;
    for (int i = 0; i < 6; ++i) {
        owned.push_back(InDeck(1001 + i, i));
    }
    owned.push_back({.type = 1007});
    Own(owned);
    for (int fill = 0; fill < 3; ++fill) {
        Page<DefenseScreen>().RandomizeDeck();
        // Starts from the count right after the client's own moves, so the deck must be full
        // before the first answer arrives.
        int fewest = Deck::CountIn(InventoryContextRow::LoadoutLevelBlock);
        Tracked watching;
        // The answers are handled during Sync. The lowest count seen at a move is kept, since a
        // block that was taken out and put back would not show at the end. The watcher is declared
        // after the count that its callback refers to, so it is destroyed first.
        Inventory::OnMove.Subscribe(&watching, [&](auto, int, int) {
            fewest = std::min(fewest, Deck::CountIn(InventoryContextRow::LoadoutLevelBlock));
        });
        Sync();
        EXPECT_EQ(fewest, 6) << fill;
    }
}

// The client believes the slot free, but the server has a block there; the refused block goes back to the client.
TEST_F(CollectionTest, MoveThatTheServerRefusesReturnsToWhereTheServerHoldsIt) {
    Own({InDeck(Slime, 0), {.type = Imp}, {.type = 1003, .index = 1}});
    // No rejoin follows, so the client does not know that Imp is now in slot 1 of the defence.
    WithPlayer([](Server::Player& player) {
        Stack& imp = *std::ranges::find(player.Items, Imp, &Stack::TypeID);
        imp.Context = InventoryContextRow::LoadoutLevelBlock->ID;
        imp.Index = 1;
    });
    const Shared<InventoryItem> slinger = CardSystem::Item(GameData::Items[1003]);
    // The client moves the block at once, without waiting for the server, which the next check
    // confirms.
    Inventory::Instance->MoveItem(slinger, InventoryContextRow::LoadoutLevelBlock, 1);
    EXPECT_EQ(slinger->Context, InventoryContextRow::LoadoutLevelBlock->ID);
    Sync();
    // Both parts count: the block returns to the collection and to its index 1 there, which
    // happens to equal the index of the refused slot.
    EXPECT_EQ(std::pair(slinger->Context, slinger->Index), std::pair(InventoryContextRow::ItemLevelBlock->ID, 1));
}

TEST_F(CollectionTest, UpgradePaysOnTheServerAndPlaysTheLevelUp) {
    // The upgrade takes 4 copies and 20 gold: 5 copies become 1, and 30 gold become 10.
    Own({InDeck(Spark, 0, 5)}, 30);
    CardView& view = Zarn::View::Open<CardView>(CardSystem::Item(GameData::Items[Spark]));
    StepSeconds(0.5f);
    EXPECT_EQ(TextOf(*view.m_textUpgradeXPReward), "+4");
    view.m_upgradeButton->OnClick();
    Sync();
    StepSeconds(0.5f);
    ASSERT_EQ(Sent<Zarn::Protocol::UpgradeItem>().size(), 1u);
    EXPECT_EQ(CardSystem::Level(GameData::Items[Spark]), 2);
    EXPECT_EQ(CardSystem::Count(GameData::Items[Spark]), 1);
    EXPECT_EQ(Inventory::Instance->Count(CurrencyItemRow::Gold), 10);
    // Create is the way to get hold of the view that the upgrade has opened; it is already on top.
    EXPECT_TRUE(Zarn::View::Create<ItemUpgradeView>().IsTopmost());
    EXPECT_TRUE(view.InputEnabled());
}

TEST_F(CollectionTest, RefusedUpgradeComesBackWithTheTrueCounts) {
    Own({InDeck(Spark, 0, 5)}, 30);
    const Shared<InventoryItem> spark = CardSystem::Item(GameData::Items[Spark]);
    // The server holds less gold than the client believes, and no gems to make up for it.
    WithPlayer([](Server::Player& player) {
        std::ranges::find(player.Items, CurrencyItemRow::Gold->ID, &Stack::TypeID)->Count = 5;
        std::ranges::find(player.Items, CurrencyItemRow::Gem->ID, &Stack::TypeID)->Count = 0;
    });
    // The client still believes in 30 gold, so the button sends the upgrade instead of refusing it
    // on the spot.
    CardView& view = Zarn::View::Open<CardView>(spark);
    StepSeconds(0.5f);
    view.m_upgradeButton->OnClick();
    Sync();
    StepSeconds(0.5f);
    // The level and the copies are as before, while the gold is the server's 5 and not the 30 that
    // the client began with.
    EXPECT_EQ(spark->Level, 1);
    EXPECT_EQ(spark->Count, 5);
    EXPECT_EQ(Inventory::Instance->Count(CurrencyItemRow::Gold), 5);
    EXPECT_TRUE(view.InputEnabled()) << "the corrected counts end the wait";
}

TEST_F(CollectionTest, WildCardsFillTheGapOrAllAndConvertOnTheServer) {
    // Arrow has 1 copy and needs 4 for its next level, so the gap is 3.
    Own({{.type = Arrow, .count = 1}, {.type = Lightning}});
    const Ptr<const ItemRow> arrow = GameData::Items[Arrow];
    SetOnServer(arrow->Rarity->WildCardItem, 7);
    UseWildCardsView& view = Zarn::View::Open<UseWildCardsView>(arrow);
    StepSeconds(0.5f);
    // Looks the label up at each call, so the text comes from the label that is there at that
    // moment.
    const auto label = [&] {
        return TextOf(*Ptr(view.m_wildCardParent->FindInChildren<ItemLabelBase>())->m_textCount);
    };
    const CardUpgradeSlider& slider = view.m_cardStateInfo->UpgradeSlider();

    EXPECT_EQ(TextOf(*view.m_textToNextValue), "+3");
    // Nothing is chosen yet, so there is nothing to use.
    EXPECT_FALSE(view.m_buttonUseCanvasGroup->IsInteractable());
    // Choosing 3 of the 7 wild cards leaves 4 on the label and fills the slider, as 1 + 3 makes
    // the 4 that are needed.
    view.ToNextLevel();
    EXPECT_EQ(TextOf(*view.m_textValue), "3");
    EXPECT_EQ(label(), "x4");
    EXPECT_EQ(slider.m_countSlider->Value(), slider.m_countSlider->MaxValue());
    view.Max();
    // One more after Max must change nothing, as all 7 are already chosen.
    view.Add();
    EXPECT_EQ(TextOf(*view.m_textValue), "7") << "no more than are owned";
    EXPECT_EQ(label(), "x0");
    // Nine steps down from 7 have to stop at 0 and not go below.
    for (int i = 0; i < 9; ++i) {
        view.Deduct();
    }
    EXPECT_EQ(TextOf(*view.m_textValue), "0");

    // A card of another rarity is refused on the server, whatever the client asks.
    Zarn::Connection::Send(
        Zarn::Protocol::ConvertItem{.SourceItemID = CardSystem::Item(arrow->Rarity->WildCardItem)->ItemID,
                                    .TargetItemTypeID = Lightning,
                                    .Count = 2});
    Sync();
    // The count is still the 1 that Own gave, so nothing was converted.
    EXPECT_EQ(CardSystem::Count(GameData::Items[Lightning]), 1);

    SetOnServer(arrow->Rarity->WildCardItem, 25);
    // Opening the view again makes it take in the new count of 25; the reference from above still
    // names the same view.
    Zarn::View::Open<UseWildCardsView>(arrow);
    view.Max();
    view.Use();
    // Input is off while the effects play, so a second press cannot use the cards twice.
    EXPECT_FALSE(view.InputEnabled());
    StepSeconds(1.0f);
    EXPECT_TRUE(view.IsTopmost()) << "ten effects and the pause take 1.05 s";
    // The effects are limited to ten, although 25 cards are used.
    EXPECT_EQ(view.m_wildAnimCardParent->Parent()->Children().size(), 12u);
    float more = 0;
    // Steps in hundredths until the view closes. The limit of one second makes a view that stays
    // open fail the check below instead of looping without end.
    for (; view.IsTopmost() && more < 1; more += 0.01f) {
        StepSeconds(0.01f);
    }
    // One second has already passed of the 1.05, so about 0.05 remain, give or take three steps.
    EXPECT_NEAR(more, 0.05f, 0.03f);
    Sync();
    ASSERT_EQ(Sent<Zarn::Protocol::ConvertItem>().back().Count, 25);
    // The 25 converted cards join the one that was owned, and no wild cards are left.
    EXPECT_EQ(CardSystem::Count(arrow), 26);
    EXPECT_EQ(Inventory::Instance->Count(arrow->Rarity->WildCardItem), 0);

    StepSeconds(1);
    Zarn::View::Open<UseWildCardsView>(arrow);
    EXPECT_TRUE(view.InputEnabled()) << "the view works when opened again";
}

TEST_F(CollectionTest, TotalDamageSumsTheVolleysHitsTimesTheirShots) {
    // Sparks hit for 10 with 12 shots; arrows for 12 with 4.
    Own({InDeck(Spark, 0), InDeck(Arrow, 1)});
    EXPECT_FLOAT_EQ(TotalDamageIndicator::TotalDamage(), 10 * 12 + 12 * 4);
    EXPECT_EQ(TextOf(*Page<TotalDamageIndicator>().m_textDamage), "168");
}

TEST_F(CollectionTest, TapsOnPreviewsAndLabelsOpenTheCardAtItsLevel) {
    Own({{.type = Arrow, .level = 4}});
    Card& preview = Card::Create(*Page<MainView>().m_snappingScroller->Owner().Parent());
    // A preview has a row but no level or count, so the view that it opens has no item behind it
    // and hides its lower part.
    preview.Prepare(GameData::Items[Frost], std::nullopt, std::nullopt);
    preview.OnClick();
    Step();
    CardView& view = Zarn::View::Create<CardView>();
    EXPECT_TRUE(view.IsTopmost());
    EXPECT_EQ(view.Item(), nullptr);
    EXPECT_FALSE(view.m_bottomContent->IsActive());
    view.Close();
    StepSeconds(0.5f);

    // The label carries a count of 3 but no level, so the "Level 4" below can only come from the
    // owned card.
    ItemLabelBase& label = *ItemLabelBase::Create(GameData::Items[Arrow], 3, preview.Owner());
    label.OnClick();
    Step();
    EXPECT_EQ(view.Data()->ID, Arrow);
    EXPECT_EQ(view.m_cardVisuals->m_textLevel->GetText().ShownText(), "Level 4");
}

TEST_F(CollectionTest, AnOwnedCardShowsTheBoostPackOfItsOwnCategoryAndFollowsTheOffers) {
    Own({InDeck(Spark, 0), {.type = Arrow}, {.type = Cluster}});
    // Searches at each call, because the labels come and go with the offers.
    const auto packs = [](const CardView& view) {
        return view.m_boostPackParent->FindAllInChildren<OfferLabelItemBoostPack>();
    };
    CardView& view = Zarn::View::Open<CardView>(CardSystem::Item(GameData::Items[Arrow]));
    StepSeconds(0.5f);
    ASSERT_EQ(packs(view).size(), 1u);
    const Shared<Offer> offer = packs(view)[0]->GetOffer();
    // The pack holds the cards first and the gold second.
    ASSERT_EQ(offer->Items.size(), 2u);
    EXPECT_EQ(offer->Items[0].TypeID, Arrow) << "the pack of this card, not of another in the shop";
    EXPECT_EQ(TextOf(*packs(view)[0]->m_textCount), "x20");
    EXPECT_EQ(TextOf(*packs(view)[0]->m_goldLabel->m_textCount), "x500");

    // The offer leaves and comes back while the view is open.
    Protocol::Offer sent;
    // Copies the offer as the server has it, so that the very same one can be sent again after its
    // removal.
    WithPlayer([&](Server::Player& player) {
        sent = *std::ranges::find(player.Offers, offer->OfferID, &Protocol::Offer::OfferID);
    });
    // The view stays open throughout, so the pack has to vanish and return by the offer messages
    // alone.
    Push(Protocol::RemoveOffer{.OfferID = offer->OfferID});
    Step(2);
    EXPECT_TRUE(packs(view).empty());
    Push(sent);
    Step(2);
    ASSERT_EQ(packs(view).size(), 1u);

    // A tap shows the offer, to be bought there with real money.
    packs(view)[0]->OnClick();
    StepSeconds(0.5f);
    UpsellView& upsell = Zarn::View::Create<UpsellView>();
    ASSERT_TRUE(upsell.IsTopmost());
    EXPECT_EQ(upsell.GetOffer()->OfferID, offer->OfferID);
    upsell.m_uiSingle->Purchase();
    // The purchase needs more than one exchange with the server, so syncing and stepping are done
    // twice before the counts are read.
    Sync();
    Step(3);
    Sync();
    Step(3);
    // The pack adds its 20 copies to the one owned, and its 500 gold to the 1000 that Own gives by
    // default.
    EXPECT_EQ(CardSystem::Count(GameData::Items[Arrow]), 21);
    EXPECT_EQ(Inventory::Instance->Count(CurrencyItemRow::Gold), 1500);
    // Both views are closed and given time to leave before the next card is opened.
    upsell.Close();
    view.Close();
    StepSeconds(0.5f);

    // A card of no boost category has none.
    Zarn::View::Open<CardView>(CardSystem::Item(GameData::Items[Cluster]));
    StepSeconds(0.5f);
    EXPECT_TRUE(packs(view).empty());
}

} // namespace
