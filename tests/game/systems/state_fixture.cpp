/*
 * Boots a client that has just the connection and the state systems, publishes a small set of game
 * tables to it, and records what it sends. SetUp lets the Add methods fill m_tables before
 * GameData::Publish hands the finished set over, and an empty join follows. The rows are owned by
 * m_rows, while the tables and other rows point to them. Tests then drive the client with Join and
 * read it back with BadgeTotal and TakeNotes.
 */
#include "game/systems/state_fixture.h"

#include "content/loadable_assets.h"
#include "game/data/game_data.h"
#include "game/data/rows/chat_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/data/rows/tutorial_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/battle_log.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/battles/multiplayer_battles.h"
#include "game/systems/items/inventory.h"
#include "game/systems/items/item_generators.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/minigames.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/live_ops/quests.h"
#include "game/systems/seen_level_blocks.h"
#include "game/systems/social/chats.h"
#include "game/systems/social/guilds.h"
#include "game/systems/tutorials.h"
#include "protocol/game_messages.h"
#include "zarn/core/bootstrap.h"
#include "zarn/net/base_account.h"
#include "zarn/net/env_selector.h"
#include "zarn/net/init_game_data.h"
#include "zarn/net/rest_client.h"
#include "zarn/protocol/instance.h"
#include "zarn/protocol/protocol_text_serializer.h"

namespace {

template <class... T>
std::vector<Zarn::BootstrapConfig::Entry> EntriesFor() {
    return {Zarn::BootstrapConfig::Add<T>...};
}

} // namespace

void StateTest::SetUp() {
    Boot();
    AddItems();
    AddProgression();
    AddLiveOps();
    AddSocial();
    // Publish takes the whole set, so the localization already loaded is carried over into it
    // first.
    m_tables.Localization = GameData::Localization;
    GameData::Publish(m_tables);
    // Done before the subscription below, so nothing sent during boot or this join gets into a
    // test's notes.
    Join({});
    Zarn::Connection::OnSend.Subscribe(&m_listener, [this](const Zarn::Message& message) {
        const std::string fields = Zarn::ProtocolTextSerializer().Serialize(message, {});
        // A message without fields to print reads as `SetDonationRequestsSeen()`, one with them as
        // `ClaimQuest(QuestID=1)`.
        m_notes.push_back(fmt::format("{}({})", message.Schema().Name(), fields));
    });
}

void StateTest::StartClient() {
    Zarn::BootstrapConfig config;
    config.Entries =
        EntriesFor<Zarn::EnvSelector, Zarn::RestClient, Zarn::BaseAccount, Zarn::Connection, Zarn::InitGameData,
                   NotificationBadges, InstanceSystem, Account, Inventory, Campaigns, ItemGenerators, Events, Quests,
                   Offers, Minigames, MultiplayerBattles, BattleLog, Tutorials, SeenLevelBlocks, Guilds, Chats>();
    Zarn::BootstrapConfig::Install(config);
    Zarn::Connection::SetGameMessages(Protocol::GameMessages());
    GameData::Register();
    InstallLoadableAssets();
    // Comes last, as it starts the bootstrap from what the lines above have installed.
    Zarn::Bootstrap::OnBeforeSceneLoad();
}

void StateTest::Join(const std::vector<Zarn::Message>& state) {
    Receive(Zarn::Protocol::JoiningInstance{});
    // A handler that throws ends the join here, and InstanceJoined is then not delivered.
    std::ranges::for_each(state, Receive);
    Receive(Zarn::Protocol::InstanceJoined{});
}

int StateTest::BadgeTotal(const std::string& path) {
    return NotificationBadges::Instance->Get(std::array{path}, true, true).Total();
}

std::string StateTest::TakeNotes() {
    // The exchange empties the list, so each note is returned once.
    return fmt::format("{}", fmt::join(std::exchange(m_notes, {}), " "));
}

template <class Row>
Row* StateTest::AddItemRow(int id) {
    // Keep owns the row and the table points to the same object, so fields that a caller sets
    // afterwards are seen through the table too.
    Row* row = Keep<Row>();
    row->ID = id;
    m_tables.Items.Add(row);
    return row;
}

void StateTest::AddItems() {
    auto* gem = AddItemRow<CurrencyItemRow>(Gem);
    auto* gold = AddItemRow<CurrencyItemRow>(Gold);
    gold->ConversionItem = gem;
    gold->ConversionRatioInv = 20;
    m_tables.WellKnown.Set<CurrencyItemRow>(CurrencyItemRow::Gold, gold);
    auto* token = AddItemRow<CurrencyItemRow>(Token);
    token->ConversionItem = gem;
    token->ConversionRatio = 2;
    m_tables.WellKnown.Set<CurrencyItemRow>(CurrencyItemRow::Xp, AddItemRow<CurrencyItemRow>(Xp));
    m_tables.WellKnown.Set<StatisticsItemRow>(StatisticsItemRow::AttackWin, AddItemRow<StatisticsItemRow>(Wins));
    m_tables.WellKnown.Set<StatisticsItemRow>(StatisticsItemRow::AttackLose, AddItemRow<StatisticsItemRow>(Losses));
    AddItemRow<LootBoxItemRow>(Chest)->Timer = 60;
    AddItemRow<LevelBlockItemRow>(Creature);

    Zarn::Table<UpgradeLevelRow> levels;
    for (int level = 1; level <= 4; ++level) {
        // Costs run 50, 100, 150, 200 in gold, and DupeCost runs from 1 to 4.
        levels.push_back(Keep(UpgradeLevelRow{.Level = level, .Cost = {{gold, 50 * level}}, .DupeCost = level}));
    }
    AddItemRow<ItemRow>(Card)->Levels = levels;

    m_tables.InventoryContexts.Add(Keep(InventoryContextRow{.ID = Wallet}));
    const auto* deck = Keep(InventoryContextRow{.ID = Deck, .MaxSize = 3});
    m_tables.InventoryContexts.Add(deck);
    m_tables.WellKnown.Set<InventoryContextRow>(InventoryContextRow::LoadoutLevelBlock, deck);
    const auto* energy = AddItemRow<CurrencyItemRow>(Energy);
    m_tables.ItemGenerators = {
        Keep(ItemGeneratorRow{.ID = Known, .Item = energy, .Interval = 600, .Count = 3, .MaxCount = 10})};
}

void StateTest::AddProgression() {
    for (int level = 1; level <= 5; ++level) {
        // Levels start at 0, 100, 200, 300 and 400, so 199 is still level 2 and 200 is level 3.
        // The list index is one less than the level.
        m_tables.PlayerLevels.push_back(Keep(PlayerLevelRow{.Level = level, .LowerBound = 100 * (level - 1)}));
    }
    m_tables.Arenas = {Keep(ArenaRow{.ID = ArenaRow::TrainerID}), Keep(ArenaRow{.ID = 2, .TrophyRequirement = 0}),
                       Keep(ArenaRow{.ID = 3, .TrophyRequirement = 400})};
    // The second identifier does not fit in 16 bits, which the test of completed tutorials relies
    // on.
    m_tables.Tutorials = {Keep(TutorialRow{.ID = 1}), Keep(TutorialRow{.ID = 70'000})};

    // Sixteen is also the upper bound that the theme test passes to its random Range, so the two
    // have to change together.
    for (int i = 0; i < 16; ++i) {
        m_tables.Themes.push_back(Keep<ThemeRow>());
    }
    Zarn::Table<CampaignLevelRow> steps;
    for (int i = 0; i < 3; ++i) {
        // Seeds are -1, -2 and -3, so a seed tells which level it came from.
        steps.push_back(Keep(CampaignLevelRow{.Levels = {Keep(LevelRow{.Theme = m_tables.Themes, .Seed = -1 - i})}}));
    }
    // The first tier has three levels and the second just the first of them, so one completed
    // level finishes the second tier.
    const Zarn::RowRefs<CampaignTierRow> tiers{Keep(CampaignTierRow{.Difficulty = 1, .CampaignLevels = steps}),
                                               Keep(CampaignTierRow{.Difficulty = 2, .CampaignLevels = {steps[0]}})};
    const auto* trainer = Keep(CampaignRow{
        .ID = Trainer, .SeedMode = CampaignRow::SeedModeType::Preset, .Tiers = tiers, .NotificationPath = "play"});
    // Kept as a member because tests change its modes after the tables are published, and the
    // campaigns read this same row.
    m_endless = Keep(CampaignRow{.ID = Endless, .LevelMode = CampaignRow::LevelModeType::Wrap, .Tiers = tiers});
    m_tables.Campaigns.Add(trainer);
    m_tables.Campaigns.Add(m_endless);
    m_tables.WellKnown.Set<CampaignRow>(CampaignRow::Trainer, trainer);
}

void StateTest::AddLiveOps() {
    // Events, quests and offers get separate paths, so a total by path shows which of them was
    // badged.
    m_tables.Events.Add(Keep(EventRow{.ID = Known, .NotificationPath = "events"}));
    m_tables.Quests.Add(Keep(QuestRow{.ID = Known, .NotificationPath = "daily"}));
    m_tables.Minigames.Add(Keep(MinigameRow{.ID = Known}));
    m_tables.OfferPlacements.Add(Keep(OfferPlacementRow{.ID = Known}));
    m_tables.Offers.Add(Keep(OfferRow{.ID = Known, .UI = Keep(OfferUIRow{.NotificationPath = "shop"})}));
}

void StateTest::AddSocial() {
    using Flags = Protocol::ChatGroup::GroupFlags;
    // The rows differ in whether reading is tracked for the whole group or for each message.
    m_tables.ChatGroups = {
        Keep(ChatGroupRow{.ID = Known, .Flags = Flags::ReadStatusPerGroup, .NotificationPath = "chat"}),
        Keep(ChatGroupRow{.ID = Inbox, .Flags = Flags::ReadStatusPerMessage, .NotificationPath = "inbox"})};
    m_tables.GuildGifts.Add(Keep(GuildGiftRow{.ID = Known}));
    m_tables.GuildConfig = Keep<GuildConfigRow>();
}
