/*
 * Opens the client's views one after another in a single booted session and then compares them
 * with what each layer has registered. SetUp records the owner of every view pushed from then on,
 * Try opens a sample and clears the layers again, and the loop at the end looks for each
 * registration's built object among the recorded ones. The samples share that session, so they run
 * in order, and the battle's views come last because they need a running level.
 */
#include "engine/scene/scenes.h"
#include "game/battle/editor/level_editor_panels.h"
#include "game/battle/game_manager.h"
#include "game/battle/level.h"
#include "game/battle/ui/ingame_view.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/data/game_data.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/minigames.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/live_ops/quests.h"
#include "game/systems/social/chats.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/arenas/arena_views.h"
#include "game/ui/battle/matchmaking/battle_begin_view.h"
#include "game/ui/battle/pause/pause_view.h"
#include "game/ui/battle/result/level_result_view.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/developer/debug_view.h"
#include "game/ui/events/battle_log.h"
#include "game/ui/events/event_calendar.h"
#include "game/ui/events/event_views.h"
#include "game/ui/events/leaderboards.h"
#include "game/ui/events/quests.h"
#include "game/ui/events/wheel_of_fortune.h"
#include "game/ui/menu/cards/item_upgrade_view.h"
#include "game/ui/menu/collection/card_view.h"
#include "game/ui/menu/collection/wild_cards.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/menu/purchases/shortage_views.h"
#include "game/ui/menu/rewards/reward_list_view.h"
#include "game/ui/menu/shop/chest_view.h"
#include "game/ui/menu/shop/lootbox_open_view.h"
#include "game/ui/menu/shop/purchase_views.h"
#include "game/ui/menu/shop/reward_summary.h"
#include "game/ui/social/account/account_settings.h"
#include "game/ui/social/account/account_view.h"
#include "game/ui/social/chat/chat_actions.h"
#include "game/ui/social/chat/chat_view.h"
#include "game/ui/social/chat/inbox.h"
#include "game/ui/social/guild/gifts/guild_gifts.h"
#include "game/ui/social/guild/guild_activity.h"
#include "game/ui/social/guild/guild_creation_view.h"
#include "game/ui/social/guild/guild_donations.h"
#include "game/ui/social/guild/guild_help_view.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "game/ui/social/guild/guild_members.h"
#include "game/ui/social/guild/guild_search_view.h"
#include "game/ui/social/profile/profile_view.h"
#include "game/ui/social/settings/insert_name_dialog.h"
#include "game/ui/social/settings/settings_view.h"
#include "game/ui/startup/connecting_view.h"
#include "game/ui/startup/connection_error_dialog.h"
#include "protocol/chat.h"
#include "support/client_test.h"
#include "zarn/net/base_account.h"
#include "zarn/ui/view_manager.h"

#include <set>

namespace {

using Zarn::View;
using Zarn::ViewManager;

// Opens every view that the home scene registers, with sample data, and plays it for a while. A field that a template
// forgot to fill is followed when its view is shown, and the error that logs fails the test; a registered view that no
// line here opens fails it too, so that each new view brings its sample.
class WiringTest : public ClientTest {
protected:
    void SetUp() override {
        Boot();
        // The tutorials are completed and given half a second before the first sample, so none is
        // still in progress when the views open.
        TutorialManager::Instance->CompleteAllTutorials();
        StepSeconds(0.5f);
        // The subscription starts after the boot, so a view pushed during the boot counts only if
        // it is pushed again. Listening to pushes rather than to Try also records views that the
        // client opens by itself.
        ViewManager::OnPush.Subscribe(&m_listener, [this](View& view) { m_opened.insert(&view.Owner()); });
    }

    // Opens, plays and closes again, back to the home screen.
    void Try(const Action& open) {
        open();
        // The view has to live for some frames, because a missing field may be followed only while
        // it is shown or animated.
        StepSeconds(0.6f);
        // The "Views" layer keeps MainView at its bottom as the base for the next sample; the
        // other layers are emptied completely.
        for (ViewManager* layer : ViewManager::ViewManagers()) {
            if (layer->Layer() == "Views") {
                layer->PopUntil<MainView>();
            } else {
                layer->PopAll();
            }
        }
        // The second wait lets the closing play out, so that its errors show up too and the next
        // sample starts from a settled screen.
        StepSeconds(0.6f);
    }

    static GameManager& Game() { return *GameManager::Instance; }

    // The addresses serve only as identities: they are compared with the built objects at the end
    // and not followed.
    std::set<const Object*> m_opened;
};

TEST_F(WiringTest, EveryRegisteredViewOpensWithSampleData) {
    const Shared<Campaign> adventure = Campaigns::Instance->Get(CampaignRow::Adventure);
    // Needs an inventory with at least one item, since front() on an empty list is undefined.
    const Shared<InventoryItem> card = Inventory::Instance->Items().All().front();
    const Price price(CurrencyItemRow::Gold, 1'000'000);

    // The same dialog is opened on "Views" and on "Overlay", because the check at the end goes
    // through the registrations of each layer separately.
    Try([] { GenericDialog::Create("MI_QUIT_QUESTION", "", true, "Views").Show(); });
    Try([] { GenericDialog::Create("MI_QUIT_QUESTION", "", true, "Overlay").Show(); });
    Try([] { View::Open<ConnectingView>(); });
    Try([] {
        ConnectionErrorDialog::Create("MI_CONNECTION_ERROR", "MI_FAILED_TO_CONNECT_TO_SERVER", {}, false).Show();
    });
    Try([] { View::Open<ArenaView>(); });
    Try([] { View::Open<ArenaInfoView>(Account::Instance->CurrentArena()); });
    Try([&] { View::Open<InsufficientFundsView>(price, price, [] {}); });
    Try([] { View::Open<ActionPointView>(); });
    Try([&] { View::Open<ItemUpgradeView>(card, card->Level); });
    Try([&] { View::Open<RewardListView>(adventure); });

    // The collection.
    const Shared<InventoryItem> spell = Inventory::Instance->Items().FindFirst(
        [](const InventoryItem& item) { return static_cast<bool>(item.Data.As<ProjectileItemRow>()); });
    // The spell is the first inventory item whose data is a ProjectileItemRow. The inventory must
    // hold one, since spell->Data is read below.
    Try([&] { View::Open<CardView>(spell); });
    // Here the card comes from the game data with no inventory item behind it, which is the view's
    // other way of being opened.
    Try([] { View::Open<CardView>(GameData::ProjectileItems.back(), std::nullopt); });
    Try([&] { View::Open<UseWildCardsView>(spell->Data); });
    Try([] { View::Open<AccountView>(); });
    Try([] { View::Open<ProfileView>(Zarn::BaseAccount::UserID()); });
    Try([] { View::Open<InsertNameDialog>(); });
    Try([] { View::Open<SettingsView>(); });
    Try([] {
        View::Open<AccountSyncDialog>(
            "Pip", std::string("#PIP"), [] {}, [] {});
    });
    Try([] { View::Open<AccountDeleteDialog>(); });
    Try([] { Ptr(Scenes::Find<LevelEditorLauncher>())->Open(); });
    Try([] {
        // The previous Try has closed the editor again, so each of the editor's own views launches
        // it first.
        Ptr(Scenes::Find<LevelEditorLauncher>())->Open();
        View::Open<LevelEditorBlockView>();
    });
    Try([] {
        Ptr(Scenes::Find<LevelEditorLauncher>())->Open();
        View::Open<LevelEditorLevelsView>();
    });
    Try([] {
        Ptr(Scenes::Find<LevelEditorLauncher>())->Open();
        // The block to edit is simply the first in the game data, which therefore must not be
        // empty.
        View::Open<LevelEditorBlockEditView>((*GameData::LevelBlocks.begin())->ID);
    });
    Try([] { View::Open<BattleBeginView>(); });

    // The collection.
    Try([&] { View::Open<CardView>(card); });
    // The same two views as for the spell, this time with the inventory's first item.
    Try([&] { View::Open<UseWildCardsView>(card->Data); });

    // The shop and the chests.
    const auto lootbox = [](std::string_view idText) {
        // Compares idText with each row's IDText and dereferences the result directly, so the text
        // must name an existing row.
        return *std::ranges::find(GameData::LootBoxItems, idText, &LootBoxItemRow::IDText);
    };
    // Built by hand from a protocol message, so the sample does not depend on which offers the
    // account has at the moment.
    const Shared<Offer> starter =
        MakeShared<Offer>(Protocol::Offer{.OfferID = -1, .PlacementID = 1, .OfferTypeID = 14});
    // The pairs hold item IDs, not rows: 500 gold and 20 gems, used both as received rewards and
    // as the contents of a purchase.
    const std::vector<Protocol::ItemCountPair> items{{CurrencyItemRow::Gold->ID, 500}, {CurrencyItemRow::Gem->ID, 20}};
    Try([&] { View::Open<ReceivedRewardsView>(items); });
    Try([&] { View::Open<ChestView>(lootbox("CHEST_SILVER")); });
    Try([&] { View::Open<GenericPurchaseConfirmationView>(items, price, [] {}); });
    Try([&] { View::Open<ItemPurchaseConfirmationView>(card->Data, 3, price, [] {}); });
    Try([] { View::Open<UpsellGemsView>(70); });
    Try([&] { View::Open<UpsellView>(starter, true); });
    Try([&] {
        // No view is named in this sample. An AddItem message with one BOX_BUNDLE is delivered
        // through the connection, and whatever view the client pushes in answer is recorded like
        // the others.
        const Zarn::Protocol::Item box{
            .ItemID = -9, .TypeID = lootbox("BOX_BUNDLE")->ID, .Context = InventoryContextRow::LootBox->ID, .Count = 1};
        Zarn::Connection::Deliver(Zarn::Protocol::AddItem{.Item = MakeShared<Zarn::Protocol::Item>(box)});
    });

    // The live game.
    const Shared<Event> ranked =
        Events::Instance->State().FindFirst([](const Event& event) { return event.Data && event.Data->Leaderboard; });
    // The event chosen above is the first whose data has a leaderboard. Its Data is tested before
    // it is read, because an event can come without it.
    Try([] { View::Open<BattleLogView>(); });
    Try([] { View::Open<RecapView>(); });
    Try([] { View::Open<LeaderboardsView>(); });
    Try([] { View::Open<GuildLeaderboardsView>(); });
    Try([&] { View::Open<RankRewardsView>(ranked); });
    Try([&] { View::Open<EventLeaderboardView>(ranked); });
    Try([&] { View::Open<EventQuestsView>(ranked); });
    // This filter and the one for offers also test Data first, then pick the first event that has
    // something to show in the view.
    const auto withCampaign = [](const Event& event) { return event.Data && !event.Data->Campaigns.empty(); };
    Try([&] { View::Open<EventPlayableView>(Events::Instance->State().FindFirst(withCampaign)); });
    const auto withOffers = [](const Event& event) { return event.Data && !event.Data->Offers.empty(); };
    Try([&] { View::Open<EventShopView>(Events::Instance->State().FindFirst(withOffers)); });
    Try([] { View::Open<EventCalendarView>(); });
    Try([] { View::Open<DailyQuestsView>(); });
    // With no quest the view is not opened here; if it is registered and nothing else pushes it,
    // the check at the end reports it.
    if (const Shared<Quest> quest = Quests::Instance->State().FindFirst([](const Quest&) { return true; })) {
        Try([&] { View::Open<QuestCompletedView>(quest); });
    }
    const Shared<Minigame> wheel = Minigames::Instance->State().FindFirst([](const Minigame&) { return true; });
    // The wheel may be null, in which case the event is passed as null too instead of being read
    // through it. The two views take these arguments in opposite order.
    Try([&] { View::Open<WheelOfFortuneView>(wheel ? wheel->Event : nullptr, wheel); });
    Try([&] { View::Open<MinigameRewardRoadView>(wheel, wheel ? wheel->Event : nullptr); });

    // Guilds, seen from outside one: the stand-in's bot guilds are there from the start.
    Try([] { View::Open<GuildSearchView>(true); });
    Try([] { View::Open<GuildSearchSettingsView>(); });
    // Relies on a guild with the ID 1 being there.
    Try([] { View::Open<GuildInfoView>(int64_t{1}); });
    // Some views are filled by a second call on the view that Open returns. Both calls happen
    // inside the action, so Try lets no time pass between them.
    Try([] { View::Open<GuildCreationView>().PrepareNewGuild(); });
    Try([] { View::Open<GuildMembersView>().Prepare(); });
    // The member list is opened both ways: without an argument above, and here for guild 1.
    Try([] { View::Open<GuildMembersView>().Prepare(int64_t{1}); });
    Try([] { View::Open<GuildMemberActivityView>(); });
    Try([] { View::Open<GuildOptionsView>().Prepare(); });
    Try([] { View::Open<GuildInvitePlayersView>(); });
    Try([] { View::Open<InvitePlayersView>(); });
    Try([] { View::Open<GuildHelpView>(); });
    Try([] { View::Open<GuildCardRequestsView>(); });
    Try([] { View::Open<GuildRequestCardsView>().Prepare(); });
    Try([] { View::Open<GuildGiftView>(); });
    Try([] { View::Open<GuildGiftChestInfoView>(GuildGiftChestInfoView::Type::Upgrade); });
    Try([] {
        for (const auto& item : GameData::Items) {
            // CanRequest is optional, and an unset value counts as no. The first item that can be
            // requested is enough, so the loop stops there.
            if (item->CanRequest.value_or(false)) {
                View::Open<GuildCardRequestConfirmationView>().Prepare(nullptr, item, 1);
                break;
            }
        }
    });

    // Chat, the inbox and the developer's view.
    const Shared<ChatGroup> group = Chats::Instance->Groups().All().front();
    // A message made on the spot gives the moderation and report views something to show even when
    // the group has no history.
    const auto message = MakeShared<Protocol::ChatMessage>(Protocol::ChatMessage{
        .MessageID = 1, .Time = Clock::UtcNow(), .UserID = 7, .UserName = "Pip", .Message = "Hi"});
    Try([] { View::Open<ChatView>(); });
    Try([&] { View::Open<ChatModerationView>(group, message); });
    Try([&] { View::Open<ChatReportView>(group, message); });
    Try([] { View::Open<ChatSettingsView>(); });
    Try([] { View::Open<ChatBlockedUsersView>(); });
    Try([] { View::Open<InboxView>(); });
    Try([] { View::Open<DebugView>(); });

    // The battle's own views, in a battle.
    Game().PrepareCampaign(adventure, 0);
    // The campaign has to be prepared before its level starts. The second that follows gets the
    // battle going before the views read from it.
    Game().StartLevelAndShowUI();
    StepSeconds(1);
    Try([] { View::Open<IngameView>(Game()); });
    Try([] { View::Open<PauseView>(); });
    // Try closes views but does not end the battle: the level is still read here, after two
    // samples, and must have at least one block.
    Try([] { View::Open<LevelBlockIntroductionView>(*Ptr(Game().Level()->LevelBlocks().front())); });
    Try([] { View::Open<LevelResultView>(0.5f, Protocol::BattleResult::Win); });
    // The way home comes before the check, so a view pushed on leaving the battle is still
    // recorded.
    Game().ReturnHome();
    StepSeconds(0.5f);

    for (const ViewManager* layer : ViewManager::ViewManagers()) {
        for (const ViewManager::Registration& registration : layer->Registrations()) {
            // A registration that was never built fails on the first half, before its object is
            // asked for. The check does not stop the test, so one run lists every view that lacks
            // a sample, with its layer.
            EXPECT_TRUE(registration.Built && m_opened.contains(registration.Built.Get()))
                << registration.Source.Name() << " on " << layer->Layer() << " has no sample opening here";
        }
    }
}

} // namespace
