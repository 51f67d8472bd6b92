/*
 * Drives the guild gift screens by delivering server messages straight into the client's
 * connection and reading the widgets that result. SetUp puts a two-member guild into the client. A
 * test then adds gifts or an inventory through the helpers, opens a view, lets time pass with Step
 * or StepSeconds, and checks labels, lists and the messages recorded as sent. The guild state and
 * the open views are reached through singletons and scene lookups, so the helpers that read the
 * gift screen need OpenGifts to have run first.
 */
#include "../home/home_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/account.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/menu/home/main_view_navigator.h"
#include "game/ui/menu/items/bundle_label.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/menu/items/item_label_layout.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "game/ui/menu/shop/purchase_views.h"
#include "game/ui/menu/shop/reward_summary.h"
#include "game/ui/social/guild/gifts/guild_gifts.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/time/countdowns.h"

namespace {

namespace Wire = Protocol::Guilds;
using Placement = Wire::Gift::Placement;
using enum Wire::Member::RoleType;

// The gift screens over a guild that only the client knows of, so that the stand-in adds nothing to it.
class GuildGiftsTest : public HomeTest {
protected:
    // The one member besides the player. Tests use 999 for a sender who is not in the guild, which
    // the labels then call a former member.
    static constexpr int Friend = 424242;

    // The base fixture runs first because the player's own ID is read from the account it leaves
    // behind. That ID must be among the members, here as the leader. If the guild is missing after
    // the step, the fatal assertion keeps the test body from running.
    void SetUp() override {
        HomeTest::SetUp();
        m_me = Account::Instance->Profile()->UserID;
        Zarn::Connection::Deliver(Wire::Joined{.Guild = MakeShared<Wire::Guild>(Wire::Guild{
                                                   .GuildID = 77,
                                                   .Settings = MakeShared<Wire::Settings>(Wire::Settings{.Name = "Us"}),
                                                   .Members = {{.UserID = m_me, .Name = "Me", .Role = Leader},
                                                               {.UserID = Friend, .Name = "Ada", .Role = Member}},
                                               })});
        Step();
        ASSERT_TRUE(Guilds::Instance->Guild());
    }

    // Finds the row by its text ID with a linear search. An unknown ID throws, so a misspelt name
    // ends the test with a message instead of a null row.
    static Ptr<const GuildGiftRow> GiftRow(std::string_view idText) {
        for (const Ptr<const GuildGiftRow> row : GameData::GuildGifts) {
            if (row->IDText == idText) {
                return row;
            }
        }
        throw std::runtime_error("no such gift");
    }
    static int ItemID(std::string_view idText) {
        for (const Ptr<const ItemRow> row : GameData::Items) {
            if (row->IDText == idText) {
                return row->ID;
            }
        }
        throw std::runtime_error("no such item");
    }

    // Adds a gift the way the server would, by message, and returns the client's own entry looked
    // up by its ID. The type is given as the row's text ID and sent as its number. Source and
    // offer stay empty unless given, which changes the text a label shows for the sender.
    static Shared<Wire::Gift> AddGift(int64_t id, std::string_view type, DateTime expires,
                                      std::optional<int> source = std::nullopt,
                                      std::optional<int> offer = std::nullopt) {
        Zarn::Connection::Deliver(Wire::GiftAdded{.Gift = MakeShared<Wire::Gift>(Wire::Gift{
                                                      .GiftID = id,
                                                      .ExpiresAt = expires,
                                                      .SourceUserID = source,
                                                      .SourceOfferID = offer,
                                                      .GiftTypeID = GiftRow(type)->ID,
                                                  })});
        return Guilds::Instance->Guild()->Gifts.Find(id);
    }
    // Delivers a whole inventory. The table test relies on it replacing the one before: after a
    // case with two keys, a list without keys must read as 0.
    static void SetItems(std::vector<Wire::Item> items) {
        Zarn::Connection::Deliver(Wire::Inventory{.Items = std::move(items)});
    }
    // The chest level travels on the shard item itself, not on the keys. It is optional, so that a
    // missing level can be tested as well as one outside the table.
    static Wire::Item Shards(int count, std::optional<int> level) {
        return {.TypeID = CurrencyItemRow::GuildGiftShard->ID, .Count = count, .Level = level};
    }
    static Wire::Item Keys(int count) { return {.TypeID = CurrencyItemRow::GuildGiftKey->ID, .Count = count}; }

    // Half a second passes before the view is returned, so a test with a short expiry has to allow
    // for that time.
    static GuildGiftView& OpenGifts() {
        auto& view = Zarn::View::Open<GuildGiftView>();
        StepSeconds(0.5f);
        return view;
    }
    // Looks the label up afresh on each call and dereferences the result at once, so the gift view
    // must be open.
    static GuildGiftMainLabel& Main() {
        return *Ptr(The<GuildGiftView>().Owner().FindInChildren<GuildGiftMainLabel>());
    }
    // The free and the premium list are of the same type and differ in their placement, so that is
    // what the search compares.
    static GuildGiftRewardList& List(Placement placement) {
        for (GuildGiftRewardList* list : The<GuildGiftView>().Owner().FindAllInChildren<GuildGiftRewardList>()) {
            if (list->m_placement == placement) {
                return *list;
            }
        }
        throw std::runtime_error("no such list");
    }
    // The gifts that a list shows, top first.
    static std::vector<int64_t> Shown(GuildGiftRewardList& list) {
        // The steps give the recycler time to rebuild its entries after a delivered change.
        // Reading them at once could return the former order.
        Step(2);
        std::vector<int64_t> ids;
        for (const auto& entry : list.m_scrollRecycler->Entries()) {
            ids.push_back(entry.Label->Get<GuildGiftRewardLabel>().Gift()->GiftID);
        }
        return ids;
    }
    // The recycler's labels are not tied to one gift, so the right one is found by the gift it
    // holds now.
    static GuildGiftRewardLabel& LabelOf(GuildGiftRewardList& list, int64_t id) {
        Step(2);
        for (const auto& entry : list.m_scrollRecycler->Entries()) {
            if (auto& label = entry.Label->Get<GuildGiftRewardLabel>(); label.Gift()->GiftID == id) {
                return label;
            }
        }
        throw std::runtime_error("no label for the gift");
    }
    // Steps once before reading, so that a text changed by a message just delivered has been
    // rebuilt. The result is the text as shown, not its ID.
    static std::string TextOf(const Zarn::TextLocalizer& text) {
        Step();
        return text.GetText().ShownText();
    }

    int m_me = 0;
};

TEST_F(GuildGiftsTest, TheMainChestShowsItsLevelShardsAndKeysWithinTheTable) {
    // Each row gives an inventory and what the main label must show for it. With 12 shards at
    // level 2 and three keys, the text is 12/60, the slider stands at 12 of 60 and the keys read
    // 3/5. Level 4 is the last, so its shards are shown without a goal and the slider is full at 1
    // of 1. A level of 9 is held to 4, while 0 and a missing level both count as 1.
    const struct {
        std::vector<Wire::Item> Items;
        int Level;
        const char* LevelProgress;
        float SliderMax, SliderValue;
        const char* Keys;
        const char* Chest;
    } cases[] = {
        {{}, 1, "0/30", 30, 0, "0/5", "ITEM_CHEST_GUILD_BRONZE"},
        {{Shards(12, 2), Keys(3)}, 2, "12/60", 60, 12, "3/5", "ITEM_CHEST_GUILD_BRONZE"},
        {{Shards(150, 4), Keys(2)}, 4, "150", 1, 1, "2/8", "ITEM_CHEST_GUILD_ROYAL"},
        {{Shards(7, 9)}, 4, "7", 1, 1, "0/8", "ITEM_CHEST_GUILD_ROYAL"},
        {{Shards(7, 0)}, 1, "7/30", 30, 7, "0/5", "ITEM_CHEST_GUILD_BRONZE"},
        {{Shards(3, std::nullopt)}, 1, "3/30", 30, 3, "0/5", "ITEM_CHEST_GUILD_BRONZE"},
    };
    OpenGifts();
    // The view stays open across the cases, so each also tests a refresh from the state before it,
    // such as the royal chest turning back into bronze between the fourth and the fifth.
    for (const auto& c : cases) {
        SetItems(c.Items);
        Step();
        GuildGiftMainLabel& main = Main();
        // The progress text differs in each case, so it serves as the case's name in the failure
        // messages.
        EXPECT_EQ(main.m_textChestLevel->Arguments(), FormatArgs{FormatArg(c.Level)}) << c.LevelProgress;
        EXPECT_EQ(main.m_textChestLevelProgress->GetText(), c.LevelProgress);
        EXPECT_EQ(main.m_sliderChestLevelProgress->MaxValue(), c.SliderMax) << c.LevelProgress;
        EXPECT_EQ(main.m_sliderChestLevelProgress->Value(), c.SliderValue) << c.LevelProgress;
        EXPECT_EQ(main.m_textChestOpenProgress->GetText(), c.Keys) << c.LevelProgress;
        EXPECT_EQ(main.m_textChestName->TextID(), c.Chest) << c.LevelProgress;
        EXPECT_FALSE(main.m_expirationTimer->Owner().IsActive()) << "no chest is open";
        const auto labels = main.m_rewardParent->FindAllInChildren<ItemLabelBase>();
        ASSERT_EQ(labels.size(), 1u) << "the chest is shown once, however often it is refreshed";
        EXPECT_EQ(labels[0]->Data()->Name, c.Chest);
    }
}

TEST_F(GuildGiftsTest, TheEarliestMainGiftIsShownAndTheNextTakesItsPlaceAtItsExpiryWithoutAWord) {
    // The first expiry has to outlast the half second that OpenGifts takes, and still lie within
    // the three seconds by which the clock is moved below.
    const DateTime nine = ServerNow() + TimeSpan::FromSeconds(2);
    const DateTime ten = nine + TimeSpan::FromHours(1);
    // The later gift is added first and has the lower ID, so neither arrival nor ID order could
    // put gift 2 in front. The choice must come from the expiry.
    AddGift(1, "GUILD_GIFT_MAIN_ROYAL", ten);
    AddGift(2, "GUILD_GIFT_MAIN_BRONZE", nine);
    OpenGifts();
    ASSERT_TRUE(Main().ShownGift());
    EXPECT_EQ(Main().ShownGift()->GiftID, 2);
    EXPECT_TRUE(Main().m_expirationTimer->Owner().IsActive());
    EXPECT_EQ(Main().m_textChestName->TextID(), "ITEM_CHEST_GUILD_BRONZE");
    // Counted before the expiry, so that anything the client sends because of it shows up as a
    // difference.
    const size_t sent = m_sent.Items().size();

    // Three seconds pass gift 2's expiry but leave gift 1 almost its full hour. The steps that
    // follow give the countdown time to notice.
    Clock::Set(Clock::UtcNow() + TimeSpan::FromSeconds(3));
    StepSeconds(1.5f);
    ASSERT_TRUE(Main().ShownGift());
    EXPECT_EQ(Main().ShownGift()->GiftID, 1);
    EXPECT_EQ(Main().m_textChestName->TextID(), "ITEM_CHEST_GUILD_ROYAL");
    EXPECT_FALSE(Guilds::Instance->Guild()->Gifts.Find(2));
    EXPECT_EQ(m_sent.Items().size(), sent) << "an expiry is the client's own";
    // The clock is static and shared, so the override is taken off again once the checks are done.
    Clock::Set(std::nullopt);
}

TEST_F(GuildGiftsTest, GiftsThatHaveExpiredAlreadyGoAfterTheListsPassAndTheEmptyTextComesBack) {
    // Two gifts arrive with their expiry a minute in the past, one for a list and one for the main
    // chest. Only gift 7 is still valid, and it must survive the removal of the others.
    const DateTime gone = ServerNow() - TimeSpan::FromMinutes(1);
    AddGift(5, "GUILD_GIFT_VICTORY", gone, Friend);
    AddGift(6, "GUILD_GIFT_MAIN_BRONZE", gone);
    AddGift(7, "GUILD_GIFT_VICTORY", ServerNow() + TimeSpan::FromHours(1), Friend);
    OpenGifts();
    StepSeconds(0.3f);
    EXPECT_FALSE(Guilds::Instance->Guild()->Gifts.Find(5));
    EXPECT_FALSE(Guilds::Instance->Guild()->Gifts.Find(6));
    EXPECT_FALSE(Main().ShownGift());
    GuildGiftRewardList& free = List(Placement::Free);
    EXPECT_EQ(Shown(free), std::vector<int64_t>{7});
    EXPECT_FALSE(free.m_infoText->IsActive());

    // Here the server takes the gift away, unlike the expiries above, which the client handles
    // itself. The list is then empty and must bring its info text back.
    Zarn::Connection::Deliver(Wire::GiftRemoved{.GiftID = 7});
    EXPECT_TRUE(Shown(free).empty());
    EXPECT_TRUE(free.m_infoText->IsActive());
    EXPECT_TRUE(List(Placement::Premium).m_infoText->IsActive());
}

TEST_F(GuildGiftsTest, ClaimingTheChestTakesNoFurtherTapsUntilTheServerRevealsIt) {
    AddGift(3, "GUILD_GIFT_MAIN_BRONZE", ServerNow() + TimeSpan::FromHours(2));
    OpenGifts();
    // The chest's item label is what the player taps to claim. Indexing with at throws if the
    // label is missing, so the test stops there.
    ItemLabelBase& chest = *Main().m_rewardParent->FindAllInChildren<ItemLabelBase>().at(0);
    chest.OnClick();
    // The second tap comes with no step and no answer in between, and it must not lead to a second
    // message.
    chest.OnClick();
    Step();
    ASSERT_EQ(Sent<Wire::ClaimGift>().size(), 1u);
    EXPECT_EQ(Sent<Wire::ClaimGift>()[0].GiftID, 3);
    EXPECT_FALSE(Main().m_canvasGroup->BlocksRaycasts());
    // The gift counts as claimed on the client as soon as the claim is sent, before the server has
    // answered.
    EXPECT_TRUE(Guilds::Instance->Guild()->Gifts.Find(3)->Claimed);

    // This answer names the item that was in the chest. It lets the label take taps again, and as
    // gift 3 was the only one for the main chest, none is shown afterwards.
    Zarn::Connection::Deliver(
        Wire::GiftChanged{.GiftID = 3, .ItemTypeID = ItemID("CHEST_GUILD_BRONZE"), .ItemCount = 1});
    Step();
    EXPECT_TRUE(Main().m_canvasGroup->BlocksRaycasts());
    EXPECT_FALSE(Main().ShownGift()) << "a claimed chest is no longer the one to claim";
    EXPECT_FALSE(Main().m_expirationTimer->Owner().IsActive());
}

TEST_F(GuildGiftsTest, ListsShowTheirPlacementLatestFirstAndClaimAllOnlyForFreeGifts) {
    const DateTime now = ServerNow();
    // Gifts 10 and 11 expire in one and three hours, so latest first gives 11, 10. Gift 12 comes
    // from a purchase and belongs to the premium list, although its expiry lies between theirs.
    AddGift(10, "GUILD_GIFT_VICTORY", now + TimeSpan::FromHours(1), Friend);
    AddGift(11, "GUILD_GIFT_VICTORY", now + TimeSpan::FromHours(3), Friend);
    AddGift(12, "GUILD_GIFT_SUPPLY", now + TimeSpan::FromHours(2), Friend, 15);
    OpenGifts();
    GuildGiftRewardList& free = List(Placement::Free);
    GuildGiftRewardList& premium = List(Placement::Premium);
    EXPECT_EQ(Shown(free), (std::vector<int64_t>{11, 10}));
    EXPECT_EQ(Shown(premium), std::vector<int64_t>{12});
    EXPECT_TRUE(free.m_buttonClaimAll->IsActive());
    EXPECT_FALSE(premium.m_buttonClaimAll->IsActive()) << "never on the premium list";

    // Claiming all sends one message that names the placement, not one for each gift. The client
    // marks the list's gifts as claimed itself, which hides the button while the labels stay.
    free.ClaimAll();
    Step(2);
    ASSERT_EQ(Sent<Wire::ClaimGifts>().size(), 1u);
    EXPECT_EQ(Sent<Wire::ClaimGifts>()[0].Placement, Placement::Free);
    EXPECT_FALSE(free.m_buttonClaimAll->IsActive());
    EXPECT_EQ(Shown(free), (std::vector<int64_t>{11, 10})) << "claimed gifts stay";
    for (const int64_t id : {10, 11}) {
        GuildGiftRewardLabel& label = LabelOf(free, id);
        EXPECT_TRUE(label.m_contentClaimed->IsActive());
        EXPECT_FALSE(label.m_contentDefault->IsActive());
    }
    // The premium gift shows that the claim reached no further than the free placement.
    EXPECT_FALSE(Guilds::Instance->Guild()->Gifts.Find(12)->Claimed);

    // Rebuilt after a change, the recycled labels hold one reward each.
    AddGift(13, "GUILD_GIFT_VICTORY", now + TimeSpan::FromHours(4), Friend);
    // Gift 13 expires last and so goes on top. As it is unclaimed, it also brings the claim button
    // back, though the two gifts below it are already claimed.
    EXPECT_EQ(Shown(free), (std::vector<int64_t>{13, 11, 10}));
    EXPECT_TRUE(free.m_buttonClaimAll->IsActive());
    for (const int64_t id : {13, 11, 10}) {
        EXPECT_EQ(LabelOf(free, id).m_rewardLabelParent->Children().size(), 1u) << id;
    }
}

TEST_F(GuildGiftsTest, ALabelNamesTheSenderAndTheOfferAndShowsWhatTheClaimBrought) {
    const DateTime later = ServerNow() + TimeSpan::FromHours(1);
    // The three gifts cover the ways a sender is named: a member with a known offer, a stranger
    // with no offer given, and a stranger whose gift was won and not bought. The extra minute
    // gives the two premium gifts a definite order.
    AddGift(20, "GUILD_GIFT_SUPPLY", later, Friend, 15);
    AddGift(21, "GUILD_GIFT_SUPPLY", later + TimeSpan::FromMinutes(1), 999);
    AddGift(22, "GUILD_GIFT_VICTORY", later, 999);
    OpenGifts();
    GuildGiftRewardList& premium = List(Placement::Premium);
    GuildGiftRewardLabel& bought = LabelOf(premium, 20);
    EXPECT_EQ(TextOf(*bought.m_textAchievement), "Ada bought Guild Supply");
    EXPECT_EQ(TextOf(*LabelOf(premium, 21).m_textAchievement), "A former member bought a guild offer");
    EXPECT_EQ(TextOf(*LabelOf(List(Placement::Free), 22).m_textAchievement),
              "A former member won this gift for the guild");
    EXPECT_EQ(TextOf(*bought.m_textItemName), "Supply Gift (From a purchase)");
    // The keys and shards come from the gift's row, not from the message. The offer's tooltip is
    // later checked for the same 3 and 20.
    EXPECT_EQ(bought.m_textKeyCount->GetText(), "3");
    EXPECT_EQ(bought.m_textShardCount->GetText(), "20");

    // Renaming the member must change the text on the label already open, so the label cannot keep
    // the name it was first given.
    Zarn::Connection::Deliver(Wire::MemberChanged{.UserID = Friend, .Name = "Ada Lovelace"});
    EXPECT_EQ(TextOf(*bought.m_textAchievement), "Ada Lovelace bought Guild Supply");

    bought.Claim();
    Zarn::Connection::Deliver(
        Wire::GiftChanged{.GiftID = 20, .ItemTypeID = CurrencyItemRow::Gold->ID, .ItemCount = 50});
    Step();
    // The label shown before the claim must be replaced by what the gift held. Exactly one may
    // remain, with gold as its data and x50 as its count.
    const auto labels = bought.m_rewardLabelParent->FindAllInChildren<ItemLabelBase>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Data(), CurrencyItemRow::Gold);
    EXPECT_EQ(labels[0]->m_textCount->GetText(), "x50");
    EXPECT_TRUE(bought.m_contentClaimed->IsActive());
}

TEST_F(GuildGiftsTest, TheChestInfoListsEachGroupOnceHoweverOftenItOpens) {
    // The first round opens the upgrade info and the second the open info. Both must list two
    // groups, so labels left from the first round would make the count too high.
    for (int round = 0; round < 2; ++round) {
        auto& view = Zarn::View::Open<GuildGiftChestInfoView>(round ? GuildGiftChestInfoView::Type::Open
                                                                    : GuildGiftChestInfoView::Type::Upgrade);
        StepSeconds(0.4f);
        EXPECT_EQ(view.m_textTitle->TextID(),
                  round ? "MI_GUILD_GIFT_OPEN_INFO_TITLE" : "MI_GUILD_GIFT_UPGRADE_INFO_TITLE");
        const auto labels = view.m_chestLabelParent->FindAllInChildren<GuildGiftChestInfoLabel>();
        ASSERT_EQ(labels.size(), 2u);
        // Levels with the same chest share one label: 1 and 2 are bronze, 3 and 4 the next. The
        // five keys match the 0/5 and 3/5 that the main chest shows at levels 1 and 2.
        EXPECT_EQ(TextOf(*labels[0]->m_textLevels), "Lvl 1-2");
        EXPECT_EQ(TextOf(*labels[1]->m_textLevels), "Lvl 3-4");
        EXPECT_EQ(labels[0]->m_textItemName->TextID(), "ITEM_CHEST_GUILD_BRONZE");
        EXPECT_EQ(labels[0]->m_textKeyRequirement->GetText(), "5");
        EXPECT_EQ(labels[1]->m_textShardRequirement->GetText(), "100");
        view.Close();
        StepSeconds(0.4f);
    }
}

TEST_F(GuildGiftsTest, AnOfferForTheGuildShowsItsGiftLastAndItsTooltipTheKeysShardsAndChest) {
    // Type 15 is the offer that the gifts above name as their source.
    const Shared<Offer> offer =
        Offers::Instance->State().FindFirst([](const Offer& offer) { return offer.TypeID == 15; });
    ASSERT_TRUE(offer) << "the stand-in offers the guild supply";
    auto& upsell = Zarn::View::Open<UpsellView>(offer, true);
    StepSeconds(0.5f);
    const ItemLabelLayout& layout = *Ptr(upsell.Owner().FindInChildren<ItemLabelLayout>());
    ASSERT_TRUE(layout.m_threeItemContent->IsActive()) << "two items and the gift";
    // One item has a place of its own in this layout and the other two labels share this parent,
    // so the gift comes last as the second child here.
    const auto& rest = layout.m_threeItemParentRest->Children();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_TRUE(rest[0]->Find<ItemLabelBase>());
    GuildGiftBundleLabel& gift = rest[1]->Get<GuildGiftBundleLabel>();
    EXPECT_EQ(gift.Data(), GiftRow("GUILD_GIFT_SUPPLY"));
    EXPECT_TRUE(gift.m_textName->Owner().IsActive());

    // A click opens the tooltip, which is looked up in the scenes and not below the view.
    gift.OnClick();
    StepSeconds(0.3f);
    GuildGiftTooltip& tooltip = *Ptr(Scenes::Find<GuildGiftTooltip>());
    EXPECT_EQ(tooltip.m_keysLabel->m_textCount->GetText(), "x3");
    EXPECT_EQ(tooltip.m_shardLabel->m_textCount->GetText(), "x20");
    EXPECT_EQ(tooltip.m_personalRewardParent->FindAllInChildren<ItemLabelBase>().size(), 1u);
    upsell.Close();

    // In the shop, the special offer counts the gift among its labels, and the daily offer hides its texts.
    OfferLabelSpecialOffer* special = nullptr;
    // Inactive labels are included because the shop is not the open screen. Several special offers
    // may exist, so the one holding a gift label is picked.
    for (OfferLabelSpecialOffer* label : Scenes::FindAll<OfferLabelSpecialOffer>(Inactive::Include)) {
        if (label->m_itemLabelParent->FindInChildren<GuildGiftBundleLabel>(Inactive::Include)) {
            special = label;
        }
    }
    ASSERT_TRUE(special);
    EXPECT_EQ(special->m_itemLabelParent->Children().size(), 3u);
    GuildGiftBundleLabel* daily = nullptr;
    for (OfferLabelDailyOffer* label : Scenes::FindAll<OfferLabelDailyOffer>(Inactive::Include)) {
        daily = label->m_secondaryRewardParent->FindInChildren<GuildGiftBundleLabel>(Inactive::Include);
        if (daily) {
            break;
        }
    }
    ASSERT_TRUE(daily);
    // The same kind of label shows its name in the upsell view above, so the daily offer has to
    // switch its texts off itself.
    EXPECT_FALSE(daily->m_textName->Owner().IsActive());
    EXPECT_FALSE(daily->m_textSubtitle->Owner().IsActive());
    // Leaving the guild must take the gift off a shop label that already exists, without the shop
    // being opened again.
    Zarn::Connection::Deliver(Wire::Left{});
    Step();
    EXPECT_FALSE(special->m_itemLabelParent->FindInChildren<GuildGiftBundleLabel>(Inactive::Include))
        << "no gift without a guild";
}

TEST_F(GuildGiftsTest, TheHomeScreensGuildTabCountsTheUnclaimedGifts) {
    const NotificationBadge& badge = *Scenes::Find<MainViewNavigator>()
                                          ->m_buttonParent->FindChild("TAB_GUILD")
                                          ->Get<MainViewNavigatorButton>()
                                          .m_notificationBadge;
    // An empty string stands for a hidden badge, so one comparison covers both whether it is shown
    // and which count it has.
    const auto shown = [&] {
        return badge.m_groupContent->Owner().IsActive() ? badge.m_groupContent->m_countLabel->ShownText() : "";
    };
    EXPECT_EQ(shown(), "");
    const DateTime later = ServerNow() + TimeSpan::FromHours(5);
    // One gift is free and the other premium, and the badge must count both.
    AddGift(1, "GUILD_GIFT_VICTORY", later);
    AddGift(2, "GUILD_GIFT_SUPPLY", later);
    Step();
    EXPECT_EQ(shown(), "2");

    // The server's word that the gift was claimed, and what it held.
    Zarn::Connection::Deliver(Wire::GiftChanged{.GiftID = 1, .ItemTypeID = CurrencyItemRow::Gold->ID, .ItemCount = 5});
    // The client sent no claim in this test. The server's change alone marks gift 1 as claimed and
    // lowers the count from 2 to 1.
    Step();
    EXPECT_EQ(shown(), "1");
}

TEST_F(GuildGiftsTest, ClaimAllShowsWhatItBrought) {
    // The result arrives without any claim before it, so the rewards view must open from this
    // message alone.
    Zarn::Connection::Deliver(Wire::ClaimGiftsResult{.Items = {{CurrencyItemRow::Gold->ID, 30}}});
    StepSeconds(0.5f);
    EXPECT_TRUE(Zarn::ViewManager::IsTopmostAll<ReceivedRewardsView>());
}

} // namespace
