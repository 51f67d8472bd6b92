/*
 * Assembles the startup configuration: an ordered list of systems, the framework's first and then
 * the game's, and a list of templates. Systems are listed by type alone through Add, while the
 * templates build objects that carry components, some of them with settings or children, such as
 * the two audio sources. The order of the systems is part of the behaviour, so the list is not
 * free to be sorted.
 */
#include "content/bootstrap_content.h"

#include "content/startup/developer_templates.h"
#include "engine/audio/audio_source.h"
#include "game/systems/account.h"
#include "game/systems/badges/badge_feeders.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/badges/social_badges.h"
#include "game/systems/battles/battle_log.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/battles/multiplayer_battles.h"
#include "game/systems/instance_system.h"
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
#include "game/ui/common/scrolling/draggable.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/upgrade_system.h"
#include "game/ui/social/settings/apply_settings.h"
#include "game/ui/startup/connection_dialogs.h"
#include "game/ui/startup/purchase_dialogs.h"
#include "zarn/core/host/app_rating.h"
#include "zarn/core/host/lifecycle.h"
#include "zarn/core/host/social_login.h"
#include "zarn/debug/debug_connection_listener.h"
#include "zarn/debug/debug_menu.h"
#include "zarn/net/base_account.h"
#include "zarn/net/connection.h"
#include "zarn/net/env_selector.h"
#include "zarn/net/init_game_data.h"
#include "zarn/net/rest_client.h"
#include "zarn/net/services/gaming_services.h"
#include "zarn/net/services/init_push_services.h"
#include "zarn/net/services/notifications.h"
#include "zarn/net/services/settings.h"
#include "zarn/net/services/store_purchases.h"
#include "zarn/ui/audio/audio_2d.h"
#include "zarn/ui/audio/music.h"

namespace {

// Shortens the list below to bare types: Add<Inventory> stands for the entry that the framework
// makes for Inventory.
template <class T>
constexpr Zarn::BootstrapConfig::Entry Add = Zarn::BootstrapConfig::Add<T>;

// A single component needs no build function of its own, so a lambda adds it to the root.
const Template<> AppRatingTemplate("AppRating", [](Object& root) { root.Add<Zarn::AppRating>(); });
const Template<> DragThresholdTemplate("Drag Threshold", [](Object& root) {
    root.Add<DPIAwareDragThreshold>().m_minThresholdPixels = 10;
});
const Template<> TrafficLogTemplate("Traffic Log", [](Object& root) { root.Add<Zarn::DebugConnectionListener>(); });

// Effects and music get an audio source each, on separate children, so that one can play or stop
// without touching the other. The two components that use them stay together on the root.
void BuildAudio(Object& root) {
    root.Add<Zarn::Audio2D>().m_audioSource = root.AddChild("Effects").Add<AudioSource>();
    root.Add<Zarn::Music>().m_audioSource = root.AddChild("Music").Add<AudioSource>();
}

const Template<> AudioTemplate("Audio", BuildAudio);

} // namespace

// A system can count on those above it having been created first, so a new one belongs below the
// systems it depends on. Inventory, for instance, stands above InventoryBadges, and therefore also
// hears a message before the badges do. The templates are namespace-level objects, so this must
// not be called from a static initialiser in another file, where they may not have been
// constructed yet.
Zarn::BootstrapConfig MakeBootstrapConfig() {
    Zarn::BootstrapConfig config;
    // In the order of creation, which is also the order in which they hear events and messages.
    // clang-format off
    config.Entries = {
        // The framework.
        Add<Zarn::Lifecycle>,
        Add<Zarn::SocialLogin>,
        Add<Zarn::EnvSelector>,
        Add<Zarn::RestClient>,
        Add<Zarn::BaseAccount>,
        Add<Zarn::Connection>,
        Add<Zarn::Settings>,
        Add<Zarn::Notifications>,
        Add<Zarn::StorePurchases>,
        Add<Zarn::AnalyticsReporter>,
        Add<Zarn::InitDebugMenu>,
        Add<Zarn::InitGameData>,
        Add<Zarn::InitPushServices>,
        Add<Zarn::InitGamingServices>,

        // The game.
        Add<NotificationBadges>,
        Add<InstanceSystem>,
        Add<Account>,
        Add<Inventory>,
        Add<Campaigns>,
        Add<ItemGenerators>,
        Add<UpgradeSystem>,
        Add<CardSystem>,
        Add<Events>,
        Add<Quests>,
        Add<Offers>,
        Add<Minigames>,
        Add<MultiplayerBattles>,
        Add<BattleLog>,
        Add<Tutorials>,
        Add<SeenLevelBlocks>,
        Add<ApplySettings>,
        Add<Guilds>,
        Add<Chats>,
        Add<AccountBadges>,
        Add<CampaignBadges>,
        Add<EventBadges>,
        Add<InventoryBadges>,
        Add<OfferBadges>,
        Add<QuestBadges>,
        Add<GuildBadges>,
        Add<ChatBadges>,
        Add<ConnectionDialogs>,
        Add<PurchaseDialogs>,
    };
    // clang-format on
    config.Templates = {
        AudioTemplate, DragThresholdTemplate, AppRatingTemplate, TrafficLogTemplate, DeveloperToolsTemplate,
    };
    // A call builds a fresh configuration and returns it by value, so the caller owns the result.
    return config;
}
