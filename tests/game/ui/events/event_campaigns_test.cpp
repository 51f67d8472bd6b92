/*
 * Plays through the events tab with the sample events: a market, daily levels, a skill cup, a race
 * and two playable campaigns. EventOf and CampaignOf pick the client's own state objects,
 * ShowEventsTab brings up the entries, and EntryOf finds the entry that belongs to an event, so it
 * has to come after ShowEventsTab. Tests then push messages to change just the client, or send
 * them to the server and Sync so that its replies come back. The state objects are updated in
 * place, which lets a test hold on to them and read the outcome there.
 */
#include "game/ui/home/home_fixture.h"

#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/loadout.h"
#include "game/battle/hero/player.h"
#include "game/data/rows/event_rows.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/offers.h"
#include "game/ui/battle/play/campaign_label.h"
#include "game/ui/battle/play/level_label.h"
#include "game/ui/battle/play/play_buttons.h"
#include "game/ui/battle/play/play_view.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/events/event_labels.h"
#include "game/ui/events/event_views.h"
#include "game/ui/events/quests.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "game/ui/menu/shop/shop_screen.h"
#include "protocol/campaigns.h"
#include "protocol/events.h"
#include "protocol/offers.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/time/countdowns.h"

namespace {

// The stand-in runs every sample event from the player's first day, so a new player has them all.
class EventCampaignsTest : public HomeTest {
protected:
    static Shared<Event> EventOf(std::string_view idText) {
        const auto found =
            Events::Instance->State().FindFirst([&](const Event& e) { return e.Data && e.Data->IDText == idText; });
        if (!found) {
            throw std::runtime_error(fmt::format("the player has no {}", idText));
        }
        return found;
    }
    static Shared<Campaign> CampaignOf(const Event& e) {
        const int64_t id = e.EventID;
        // Gives null when the event has no campaign; the tests that go on to use the campaign
        // assert it first.
        return Campaigns::Instance->State().FindFirst([id](const Campaign& c) { return c.EventID == id; });
    }

    static void ShowEventsTab() {
        Zarn::View::Open<PlayView>();
        Await([] { return Zarn::ViewManager::IsTopmostAll<PlayView>(); });
        // The tab's object may still be switched off, so the search has to include inactive ones.
        for (Tab* tab : Scenes::FindAll<Tab>(Inactive::Include)) {
            if (tab->m_idText == "TAB_EVENTS") {
                tab->Owner().SetActive(true);
            }
        }
        Step(2);
    }

    template <class Label>
    static Label& EntryOf(const Shared<Event>& e) {
        for (Label* label : Scenes::FindAll<Label>()) {
            // Compares the shared object itself, so a label matches only if it holds the client's
            // own event.
            if (label->GetEvent() == e) {
                return *label;
            }
        }
        throw std::runtime_error("no such entry");
    }

    static std::vector<OfferLabelSpecialOffer*> ShopLabels() {
        // Looks only inside the shop view's list, so the view must be open and offers shown
        // elsewhere do not count.
        return The<EventShopView>().m_offersList->m_parent->FindAllInChildren<OfferLabelSpecialOffer>();
    }
};

TEST_F(EventCampaignsTest, TheMarketSellsOnlyItsOwnOffersAndCountsDownToItsEnd) {
    const Shared<Event> market = EventOf("EVENT_SHOP_WEEK");
    ASSERT_EQ(market->State, Protocol::EventState::Active);
    std::vector<Shared<Offer>> own;
    for (const Shared<Offer>& offer : Offers::Instance->State()) {
        if (offer->EventID == market->EventID) {
            own.push_back(offer);
        }
    }
    ASSERT_EQ(own.size(), 2u) << "the market's placement, with the event's ID";
    // An offer of an event that the player does not have: no timer anywhere, and not in this shop.
    Push(Protocol::Offer{.OfferID = -16, .PlacementID = own[0]->PlacementID, .EventID = 999, .OfferTypeID = 17});

    ShowEventsTab();
    EntryOf<EventLabelButtonShop>(market).OnClick();
    Step(2);
    ASSERT_TRUE(Zarn::ViewManager::IsTopmostAll<EventShopView>());
    const auto labels = ShopLabels();
    ASSERT_EQ(labels.size(), own.size());
    for (size_t index = 0; index < labels.size(); ++index) {
        EXPECT_EQ(labels[index]->GetOffer(), own[index]) << "in the order of the offers' table";
        EXPECT_TRUE(labels[index]->m_timer->Owner().IsActive());
    }

    The<EventShopView>().Close();
    // Goes to the page that has the general shop; the second that follows gives the scroller time
    // to arrive.
    The<MainView>().m_snappingScroller->Select(0);
    StepSeconds(1);
    // Makes sure that the loop did meet the pushed offer; otherwise its check would pass without
    // having run.
    bool stray = false;
    for (OfferLabelSpecialOffer* label : The<ShopScreen>().Owner().FindAllInChildren<OfferLabelSpecialOffer>()) {
        if (label->GetOffer()->OfferID == -16) {
            stray = true;
            EXPECT_FALSE(label->m_timer->Owner().IsActive());
        } else if (label->GetOffer()->EventID == market->EventID) {
            EXPECT_TRUE(label->m_timer->Owner().IsActive());
        }
    }
    EXPECT_TRUE(stray);

    // The stand-in sells them: a real-money offer goes on to the store.
    Zarn::Connection::Send(Protocol::PurchaseOffer{.OfferID = own[0]->OfferID});
    Sync();
    ASSERT_FALSE(Received<Protocol::ProceedWithIAP>().empty());
    // The purchase is not completed here: the reply names the store product of the offer that was
    // asked for.
    EXPECT_EQ(Received<Protocol::ProceedWithIAP>().back().IAPID, own[0]->IAPID);
}

TEST_F(EventCampaignsTest, TheMarketsOffersGoWithItsEnd) {
    const Shared<Event> market = EventOf("EVENT_SHOP_WEEK");
    Clock::Set(market->EndTime + TimeSpan::FromSeconds(1));
    // The server catches up with the clock before it handles a message.
    Zarn::Connection::Send(Protocol::SetEventSeen{.EventID = market->EventID});
    Sync();
    EXPECT_EQ(market->State, Protocol::EventState::Ended);
    for (const Shared<Offer>& offer : Offers::Instance->State()) {
        // Ending the event must also take its offers out of the client's state, not just hide
        // their labels.
        EXPECT_NE(offer->EventID, market->EventID);
    }
}

TEST_F(EventCampaignsTest, DailyLevelsShowTheBossAfterFiveAndGoOnToTheNextTier) {
    const Shared<Event> daily = EventOf("EVENT_DAILY_LEVELS");
    const Shared<Campaign> campaign = CampaignOf(*daily);
    ASSERT_TRUE(campaign);
    ASSERT_EQ(campaign->Data->Tiers.size(), 2u);
    // Six levels in the tier: five ordinary ones and the boss, which is up once five are
    // completed.
    ASSERT_EQ(campaign->CurrentCampaignLevels().size(), 6u);
    ShowEventsTab();
    auto& entry = EntryOf<EventLabelDailyLevels>(daily);
    EXPECT_EQ(entry.m_textTier->GetText().ShownText(), "Tier 1") << "no tier index is the first";
    EXPECT_TRUE(entry.m_textNextTier->IsActive());

    const auto shown = [&](int lastCompleted) {
        // Changes the client alone, so the server still has its own count of completed levels.
        Push(Protocol::UpdateCampaign{.CampaignID = campaign->CampaignID, .LastCompleted = lastCompleted});
        return std::pair(entry.m_campaignLabel->Owner().IsActive(), entry.m_campaignBossLabel->Owner().IsActive());
    };
    EXPECT_EQ(shown(4), std::pair(true, false));
    EXPECT_EQ(shown(5), std::pair(false, true));

    // The sixth win of the first tier opens the second; there is none after it.
    WithPlayer([&](Server::Player& player) {
        // Sets the server to five wins, so that the one win sent next is the sixth.
        std::ranges::find(player.Campaigns, campaign->CampaignID, &Protocol::Campaign::CampaignID)->LastCompleted = 5;
    });
    Zarn::Connection::Send(Protocol::StartCampaignLevel{campaign->CampaignID, 0});
    Zarn::Connection::Send(
        Protocol::EndCampaignLevel{campaign->CampaignID, 6, 1, Protocol::BattleResult::Win, 0, nullptr});
    Sync();
    Step(2);
    // The index counts from zero, so 1 is the second tier. The completed levels start again at 0,
    // which brings back the ordinary label in place of the boss.
    EXPECT_EQ(campaign->TierIndex, 1);
    EXPECT_EQ(campaign->LastCompleted, 0);
    EXPECT_EQ(entry.m_textTier->GetText().ShownText(), "Tier 2");
    EXPECT_FALSE(entry.m_textNextTier->IsActive());
    EXPECT_TRUE(entry.m_campaignLabel->Owner().IsActive());
}

TEST_F(EventCampaignsTest, TheSkillCupsBattleFiresEveryCardAtTheCupsLevel) {
    const Shared<Event> cup = EventOf("EVENT_SKILL_CUP");
    const Shared<Campaign> campaign = CampaignOf(*cup);
    ASSERT_TRUE(campaign);
    // Throws if the campaign has no override, since the rest of the test would have no meaning
    // without one.
    const int level = campaign->Data->CardLevelOverride.value();
    ShowEventsTab();
    auto& entry = EntryOf<EventLabelCompetitionSkillCampaign>(cup);
    const auto deck = Loadout::Cards(InventoryContextRow::LoadoutProjectile);
    ASSERT_FALSE(deck.empty());
    const auto shownCards = entry.m_deckParent->FindAllInChildren<Card>();
    ASSERT_EQ(shownCards.size(), deck.size());
    for (const Card* card : shownCards) {
        EXPECT_EQ(card->Level(), level);
    }

    // A level won there counts for the cup's road.
    Zarn::Connection::Send(Protocol::StartCampaignLevel{campaign->CampaignID, 0});
    Zarn::Connection::Send(
        Protocol::EndCampaignLevel{campaign->CampaignID, 1, 1, Protocol::BattleResult::Win, 0, nullptr});
    Sync();
    Step(2);
    EXPECT_EQ(campaign->LastCompleted, 1);
    // The points are read from the entry's quest list after Sync, so they show that the win has
    // come back from the server.
    EXPECT_EQ(entry.m_questsList->m_textPoints->GetText(), "60");

    entry.m_campaignLabel->m_levelLabels.front()->m_playButton->OnClick();
    // The battle loads over many frames; deck levels are read only once the player is there and
    // can shoot.
    Await([] { return Player::Instance && Player::Instance->ReadyToShoot(); });
    EXPECT_EQ(GameManager::Instance->Campaign(), campaign);
    for (const Shared<InventoryItem>& card : deck) {
        // The override must not be written into the inventory. LevelOf gives the cup's level while
        // the card keeps its own, and the two have to differ for the check to tell them apart.
        EXPECT_NE(card->Level, level) << "the cup's level is not the card's own";
        EXPECT_EQ(Loadout::LevelOf(*card), level);
    }
}

TEST_F(EventCampaignsTest, ACampaignCompetitionShowsItsCardItsRoadAndItsTopThree) {
    const Shared<Event> race = EventOf("EVENT_TOWER_RACE");
    ShowEventsTab();
    auto& entry = EntryOf<EventLabelCompetitionCampaign>(race);
    EXPECT_EQ(entry.m_campaignLabel->GetCampaign(), CampaignOf(*race));
    EXPECT_EQ(entry.m_questsList->m_labelParent->Children().size(), race->Data->Quests.size());
    const auto asked = Sent<Protocol::GetEventLeaderboard>();
    // Opening the tab is enough to send the request, for three places and without the player's
    // own.
    EXPECT_TRUE(std::ranges::any_of(asked, [&](const Protocol::GetEventLeaderboard& request) {
        return request.EventID == race->EventID && !request.IncludePlayer && request.Count == 3;
    }));
    EventLeaderboardPlayerList& top = *entry.m_leaderboardList;
    // The list holds nothing until the server's answer has come in.
    Await([&top] { return top.Held().has_value(); });
    EXPECT_EQ(top.Held()->Entries.size(), 3u);
}

TEST_F(EventCampaignsTest, ACampaignEntryOpensItsViewWithTheEventsCampaign) {
    const Shared<Event> trials = EventOf("EVENT_TRIALS");
    const Shared<Campaign> campaign = CampaignOf(*trials);
    ASSERT_TRUE(campaign);
    ShowEventsTab();
    auto& entry = EntryOf<EventLabelButtonPlayable>(trials);
    EXPECT_EQ(entry.m_textProgress->ShownText(), "1/3");
    entry.OnClick();
    Step(2);
    ASSERT_TRUE(Zarn::ViewManager::IsTopmostAll<EventPlayableView>());
    EXPECT_EQ(The<EventPlayableView>().m_campaignLabel->GetCampaign(), campaign);
    // Opening the entry also marks the event as seen.
    EXPECT_TRUE(trials->Seen());

    // The inline entry adopts its campaign too.
    const Shared<Event> expedition = EventOf("EVENT_EXPEDITION");
    // The view covers the tab, so it is closed before the next entry is looked up there.
    The<EventPlayableView>().Close();
    Step(2);
    EXPECT_EQ(EntryOf<EventLabelPlayable>(expedition).m_campaignLabel->GetCampaign(), CampaignOf(*expedition));
}

} // namespace
