/*
 * Loads the game's sheets into typed tables and checks that no two items share an ID. The
 * Boost.Describe lists supply the names of enum constants and fields at compile time, the Column
 * specialisations add options for single fields, and GameTables::Load uses both when
 * table_list.inl unfolds into one LoadTable call per table. The described names are the C++ names,
 * so renaming a field also changes the column name that the description supplies, and a field
 * missing from its list cannot be found through it. Load only returns the finished set;
 * GameData::Publish puts it in force.
 */
#include "game/data/game_tables.h"

#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/chat_rows.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/data/rows/tutorial_rows.h"
#include "game/data/well_known.h"
#include "zarn/data/framework_rows.h"
#include "zarn/data/localization.h"
#include "zarn/data/row_schema.h"

// The constants that a cell may name.
BOOST_DESCRIBE_ENUM(NotificationBadgeType, New, Upgrade, Claim, All)
BOOST_DESCRIBE_ENUM(LevelBlockRow::BlockType, Monster, Building, Environment, Boss)
BOOST_DESCRIBE_ENUM(EffectRow::EffectType, MonsterDamage, SpawnMonsterProjectile, HealSelf, HealArea, SpawnMonster,
                    ProjectileDamage, ProjectileAreaDamage, ProjectileChainDamage, SpawnProjectile, DamageOverTime,
                    Jump, EnableGhostMode, DisableGhostMode, Shield, Charge, HealHero, DamageHitMultiply, AddEffect,
                    MonsterDamageMultiplier, RemoveProjectile, ReplaceBlock, Devour)
BOOST_DESCRIBE_ENUM(EffectRow::SpawnHealthType, Full, Self)
BOOST_DESCRIBE_ENUM(CampaignRow::LevelModeType, Sequential, Wrap)
BOOST_DESCRIBE_ENUM(CampaignRow::ThemeModeType, Preset, RandomPerEvent, RandomPerLevel)
BOOST_DESCRIBE_ENUM(CampaignRow::SeedModeType, None, Preset, AutoIncrement)
BOOST_DESCRIBE_ENUM(CampaignRow::DifficultyType, Static, Dynamic)
BOOST_DESCRIBE_ENUM(CampaignRow::DynamicDifficultyType, PerCampaign, PerLevel)
BOOST_DESCRIBE_ENUM(CampaignRow::ArenaScalingType, None, PerCampaign, PerLevel)
BOOST_DESCRIBE_ENUM(CampaignRow::TierModeType, None, CampaignUpgrade)
BOOST_DESCRIBE_ENUM(OfferPlacementRow::Mode, One, All, Random, RandomUnique, DailyDeal)
BOOST_DESCRIBE_ENUM(MinigameRow::MinigameType, WheelOfFortune)
BOOST_DESCRIBE_ENUM(LeaderboardRow::LeaderboardType, Campaign, Item)
BOOST_DESCRIBE_ENUM(QuestRow::ObjectiveModeType, All, One, Any)
BOOST_DESCRIBE_ENUM(QuestRow::QuestFlags, None, AutoSeen, AutoClaim, AutoRemove, AutoClaimOnRemove)
BOOST_DESCRIBE_ENUM(TriggerRow::TriggerType, OnGainItemStack, OnGainItem, OnSpendItem, OnCampaignProgress,
                    OnMultiplayerUnlocked, OnArenaReached, OnTutorialCompleted, OnPlayerLevelReached, OnSession,
                    OnEventStart, OnDestroyLevelBlock, OnUseSpell, OnWinMultiplayerAttack, OnUpgradeItem, OnOpenLootBox,
                    OnOpenTimerLootBox, OnPurchaseOffer)
BOOST_DESCRIBE_ENUM(TutorialRow::TutorialTrigger, OnPlayScreen, OnLevelStart, OnLevelComplete, OnShoot, OnChestReady,
                    OnAttackScrolledDown, OnAttackScrolledUp, OnLootboxViewOpened, OnOffenseScreen, OnDefenseScreen,
                    OnCardContextMenuOpened, OnEquip, OnDeckHighlighted, OnSwapped, OnItemUpgrade, OnCardViewOpened,
                    OnTurnEnd, OnChestViewOpened, OnChestUnlockStarted, OnAim, OnItemUpgradeFlowEnded,
                    OnResultFlowEnded, OnAttackDeckFull, OnDefenseDeckFull, OnExitNameDialog, OnOffenseScreenHeroTab,
                    OnIntroStart, OnIntroEnd, OnCardViewClosed, OnGainItem, OnMainView, OnTutorialEnd, OnButtonBuyClick,
                    OnGuildScreen)

// The parts of tuple cells, in order.
BOOST_DESCRIBE_STRUCT(ItemAmount, (), (Item, Count))
BOOST_DESCRIBE_STRUCT(CurrencyAmount, (), (Item, Count))
BOOST_DESCRIBE_STRUCT(BundleReward, (), (Bundle, Count, Multiplier))
BOOST_DESCRIBE_STRUCT(EffectValue, (), (Effect, Value))
BOOST_DESCRIBE_STRUCT(CampaignStep, (), (Campaign, Level))
BOOST_DESCRIBE_STRUCT(EnvironmentBlock, (), (Block, Level, Count))
BOOST_DESCRIBE_STRUCT(ArenaBundleReward, (), (Bundle, Count, Multiplier))
BOOST_DESCRIBE_STRUCT(LayoutBlock, (), (ID, Level, X, Y))
BOOST_DESCRIBE_STRUCT(OfferPlacementRow::Group, (), (Offers, Mode, Count))
BOOST_DESCRIBE_STRUCT(TriggerRow::CampaignFilter, (), (Campaign, Level))
BOOST_DESCRIBE_STRUCT(BadgePath, (), (Path, Types))

// The columns of the sheets.
BOOST_DESCRIBE_STRUCT(ItemRow, (),
                      (ID, IDText, Name, Subtitle, Type, ParticleTarget, Description, Levels, Rarity, UnlockArena,
                       PrimaryContext, OverflowContext, MaxStackSize, MaxStackCount, InitialLevel, Disabled, KeepEmpty,
                       CanRequest, OfferCategory, EventSpecific, ParticlePrefab, LabelPrefab, Icon, Illustration))
BOOST_DESCRIBE_STRUCT(CurrencyItemRow, (ItemRow), (ConversionItem, ConversionRatio, ConversionRatioInv, Color))
BOOST_DESCRIBE_STRUCT(ConsumableItemRow, (ItemRow), (ConsumeReward))
BOOST_DESCRIBE_STRUCT(LevelBlockItemRow, (ItemRow), (LevelBlock))
BOOST_DESCRIBE_STRUCT(HeroItemRow, (ItemRow), (Hero))
BOOST_DESCRIBE_STRUCT(ProjectileItemRow, (ItemRow), (Projectile))
BOOST_DESCRIBE_STRUCT(GearItemRow, (ItemRow), (Gear))
BOOST_DESCRIBE_STRUCT(LootBoxItemRow, (ItemRow), (Bundle, Selection, Timer, HurryPrice, ArenaChest, AnimationPrefab))
BOOST_DESCRIBE_STRUCT(StatisticsItemRow, (ItemRow), ())
BOOST_DESCRIBE_STRUCT(InventoryContextRow, (), (ID, IDText, MaxSize, Name, MaxConcurrentItemTimers, Icon))
BOOST_DESCRIBE_STRUCT(RarityRow, (), (IDText, Name, Order, WildCardItem, Color, Frame, CountIcon, BackCover))
BOOST_DESCRIBE_STRUCT(UpgradeLevelRow, (), (IDText, Level, Cost, DupeCost, Reward))
BOOST_DESCRIBE_STRUCT(ItemGeneratorRow, (), (ID, IDText, Item, Interval, Count, MaxCount))
BOOST_DESCRIBE_STRUCT(PlayerLevelRow, (), (IDText, Level, LowerBound, ToNext, Reward))
BOOST_DESCRIBE_STRUCT(HeroRow, (), (IDText, Stats))
BOOST_DESCRIBE_STRUCT(HeroStatRow, (), (IDText, Level, Stat, Value))
BOOST_DESCRIBE_STRUCT(GearRow, (), (IDText, Stats))
BOOST_DESCRIBE_STRUCT(GearStatRow, (), (IDText, Level, Stat, Value))
BOOST_DESCRIBE_STRUCT(ProjectileRow, (), (IDText, SpawnInterval, Pierce, ConsumeDamage, MaxHits, Stats, Prefab))
BOOST_DESCRIBE_STRUCT(ProjectileStatRow, (), (IDText, Level, Count, OnHit))
BOOST_DESCRIBE_STRUCT(LevelBlockRow, (),
                      (ID, IDText, Stats, Type, Alone, SpaceAfter, Width, Height, ChaseHero, Name, TutorialText, Rarity,
                       Introduction, FunctionalPrefab, VisualPrefab, Illustration, DeathSFX))
BOOST_DESCRIBE_STRUCT(LevelBlockStatRow, (),
                      (IDText, Level, HP, Count, Buffs, OnAppear, OnReachHero, OnProjectileHit, OnEndTurn, OnDeath))
BOOST_DESCRIBE_STRUCT(EffectRow, (),
                      (ID, IDText, Type, Stat, Effect, Refreshable, TargetType, Projectile, ProcChance, Count,
                       RangeLeft, RangeRight, RangeTop, RangeBottom, Monster, SpawnHealth, SpawnInheritsBuffs, Duration,
                       CameraShake, BypassShield, AnimationTrigger, Interval, IntervalOffset, AudioVolume, AllowOnMelee,
                       MonsterProjectile, HitPointFX, AreaBlockFX, HitBlockFX, VisualFX, ThrowFX, HitSFX))
BOOST_DESCRIBE_STRUCT(StatRow, (), (IDText, Attribute, Operation, Priority, Format, UseSIPrefix))
BOOST_DESCRIBE_STRUCT(StatAttributeRow, (), (IDText, Order, Name, Format, UseSIPrefix, Icon))
BOOST_DESCRIBE_STRUCT(ArenaRow, (),
                      (ID, IDText, Index, TrophyRequirement, UnlockBundle, DefeatReward, VictoryReward, Theme,
                       OfferPlacements, DailyDealSlots, NextOpponentCost, IngameParams, VictoryGuildGift,
                       MinPowerDifference, MaxPowerDifference, DefenseHPBuff, LabelPrefab))
BOOST_DESCRIBE_STRUCT(ThemeRow, (), (IDText, Name, EnvironmentBlocks, Prefab, Illustration))
BOOST_DESCRIBE_STRUCT(IngameParametersRow, (), (IDText, Music, ProgressIndicator, Clouds))
BOOST_DESCRIBE_STRUCT(LevelRow, (),
                      (IDText, Name, Blocks, BlockCount, Theme, Seed, DifficultyOffset, BottomDensity, TopDensity,
                       DensityExponent, InitiallyVisibleRows, AdvanceRows, HealthMultiplier, CountMultiplier, Reward,
                       ArenaReward, PlayerLevelRequirement, EntryCost, IngameParams, Layout))
BOOST_DESCRIBE_STRUCT(LevelBlockBundleRow, (), (IDText, Monster, BlockLevel, BlockCount, Bottom, Top))
BOOST_DESCRIBE_STRUCT(CampaignRow, (),
                      (ID, IDText, Name, Description, PlayerLevelRequirement, LevelMode, ThemeMode, SeedMode,
                       DifficultyMode, DynamicDifficulty, ArenaScaling, DifficultyIncrement, TierMode,
                       InitialTierOffset, CardLevelOverride, Tiers, NotificationPath, RerollCost))
BOOST_DESCRIBE_STRUCT(CampaignTierRow, (), (IDText, Difficulty, CampaignLevels))
BOOST_DESCRIBE_STRUCT(CampaignLevelRow, (), (IDText, Levels))
BOOST_DESCRIBE_STRUCT(ArenaChestRow, (), (IDText, Subtitle, Arena, Content))
BOOST_DESCRIBE_STRUCT(ArenaChestContentRow, (), (IDText, ItemPool, Count, Rarity, Stacks, Chance))
BOOST_DESCRIBE_STRUCT(DailyDealSlotRow, (), (IDText, Slot, CardRarity, Item, Count, Weight, CostCurrency, Cost))
BOOST_DESCRIBE_STRUCT(OfferCategoryRow, (), (IDText, ShopOrder, Title, Subtitle, InfoTitle, InfoDesc, Prefab))
BOOST_DESCRIBE_STRUCT(OfferPlacementRow, (), (ID, IDText, Offers, Category))
BOOST_DESCRIBE_STRUCT(OfferRow, (),
                      (ID, IDText, IAP, Price, MaxCount, AutoSeen, RemoveConsumed, Reward, RewardEvents, RewardOffers,
                       Name, UI, Prerequisites, GuildReward))
BOOST_DESCRIBE_STRUCT(OfferUIRow, (),
                      (ID, IDText, Order, ShowConsumed, NotifyIngame, Upsell, Description, UpgradeText, ExtraText,
                       Value, Event, NotificationPath, Icon, Illustration, UpsellLabelPrefab, StorePrefab))
BOOST_DESCRIBE_STRUCT(EventRow, (),
                      (ID, IDText, AutoSeen, Quests, Offers, Campaigns, Leaderboard, Minigames, Items, Duration,
                       StartAlignment, ExtendExisting, Title, EventUI, NotificationPath, PlayerLevelRequirement,
                       NotifyIngame))
BOOST_DESCRIBE_STRUCT(EventUIRow, (),
                      (IDText, Index, InfoDescription, AnnounceText, EndText, Icon, ListPrefab, CalendarColor))
BOOST_DESCRIBE_STRUCT(MinigameRow, (),
                      (ID, IDText, Type, MainPrizeIndices, Prizes, PlayPrice, MultiPlayPrice, MultiPlayCount,
                       MaxPlayCount))
BOOST_DESCRIBE_STRUCT(PriceSequenceRow, (), (IDText, Index, Price))
BOOST_DESCRIBE_STRUCT(LeaderboardRow, (), (IDText, Type, Rewards, ValueName, ValueDesc, EntryLabel))
BOOST_DESCRIBE_STRUCT(LeaderboardRankRewardRow, (), (IDText, Rank, RankEnd, Reward))
BOOST_DESCRIBE_STRUCT(QuestRow, (),
                      (ID, IDText, Prerequisites, Steps, Objectives, ObjectiveMode, Reward, Flags, UI,
                       NotificationPath))
BOOST_DESCRIBE_STRUCT(QuestUIRow, (),
                      (IDText, ShowClaimView, NotifyIngame, Index, Name, Description, CompletionTitle,
                       CompletionDescription, Icon))
BOOST_DESCRIBE_STRUCT(QuestObjectiveRow, (), (IDText, Triggers, Count, Conditions, Description))
BOOST_DESCRIBE_STRUCT(TriggerRow, (),
                      (IDText, Type, Item, ItemType, ItemRarity, Offer, Tutorial, Campaign, CampaignInnerLevelIndex,
                       Arena, PlayerLevel, Event))
BOOST_DESCRIBE_STRUCT(ConditionRow, (), (IDText, Inverse, Campaign, Arena, PlayerLevel, Event, Offer))
BOOST_DESCRIBE_STRUCT(TutorialRow, (), (ID, IDText, Steps, Prerequisites))
BOOST_DESCRIBE_STRUCT(TutorialStepRow, (),
                      (IDText, Text, CompleteOnExit, SkipCondition, EnterTrigger, EnterCondition, ExitTrigger, Dim,
                       HighlightFunc, HighlightInput, HighlightParam, Label, Pointer, PointerDelay, Icon))
BOOST_DESCRIBE_STRUCT(GuildConfigRow, (),
                      (CreationPrice, MaxSize, XPLevelRequirement, NameLengthMin, NameLengthMax, DescLengthMax,
                       MessageLengthMax, DonationRequestInterval, DonationRequestHurryPrice, HelpMaxCount, HelpDuration,
                       HelpMinDuration, HelpReward, ActivityViewMinPermissionRole, GuildJoinNotificationSFX))
BOOST_DESCRIBE_STRUCT(GuildIconRow, (), (ID, Sprite, Order))
BOOST_DESCRIBE_STRUCT(GuildColorRow, (), (ID, Color, Order))
BOOST_DESCRIBE_STRUCT(GuildJoinModeRow, (), (Mode, Name))
BOOST_DESCRIBE_STRUCT(GuildRoleRow, (), (Role, Name, MaxCount, Icon))
BOOST_DESCRIBE_STRUCT(GuildDonationConfigRow, (),
                      (Arena, Rarity, RequestCount, DonateCount, DonationRewardPerCard, ContributionPoints))
BOOST_DESCRIBE_STRUCT(GuildDonationArenaConfigRow, (), (Arena, DailyDonationLimit))
BOOST_DESCRIBE_STRUCT(GuildGiftRow, (), (ID, IDText, Name, Placement, GiveRewardAsItem, PersonalReward, GuildReward))
BOOST_DESCRIBE_STRUCT(GuildMainGiftLevelRow, (),
                      (Level, OpenRequirement, UpgradeRequirement, LowerBound, Reward, Group))
BOOST_DESCRIBE_STRUCT(GuildPremiumGiftRow, (), (IAP, Gift))
BOOST_DESCRIBE_STRUCT(ChatGroupRow, (), (ID, IDText, Name, Flags, NotificationPath, Order, AutoCreate, BGColor, Icon))
BOOST_DESCRIBE_STRUCT(ConfigRow, (),
                      (StoreURLiOS, StoreURLGooglePlay, DiscordURL, PrivacyURL, SupportURL, GameWebsiteURL,
                       AllowedCharacters, InterstitialInterval, NameLengthMin, NameLengthMax, ShowDiscordCTAInChat,
                       LastForcedTutorial, RequestAppRating, RequestFriendInvite, SettingsChatBar,
                       SettingsSelectedChatGroup, ChatUnlockXPLevel, ChatTranslationURL))
BOOST_DESCRIBE_STRUCT(TabRow, (), (IDText, Name, Locked, BadgePaths, Icon))
BOOST_DESCRIBE_STRUCT(NameRow, (), (Name, Section))
BOOST_DESCRIBE_STRUCT(BundleRow, (), (IDText, Contents, UI, ArenaFilter))
BOOST_DESCRIBE_STRUCT(BundleContentRow, (),
                      (IDText, Item, Bundle, Count, CountMin, CountMax, Weight, Slot, Index, Multiplier, MultiplierMin,
                       MultiplierMax))
BOOST_DESCRIBE_STRUCT(BundleUIRow, (), (IDText, Icon))
BOOST_DESCRIBE_STRUCT(ArenaBundleRow, (), (IDText, Arena, Bundle))
BOOST_DESCRIBE_STRUCT(BundleSelectionRow, (), (IDText, Bundles, SelectCount, RepeatCount))

namespace Zarn {

// These descriptions stand inside Zarn because Boost.Describe finds them by argument-dependent
// lookup, in the namespace of the described type. At global scope the lookup would miss them. The
// game's own row types are global, so their lists stand outside.
BOOST_DESCRIBE_ENUM(StatOperation, Add, Mul, Prod, Cup, Cap)
BOOST_DESCRIBE_ENUM(SettingsRow::ScopeType, Account, Device)
BOOST_DESCRIBE_STRUCT(SettingsRow, (),
                      (ID, IDText, Group, Control, Name, ValueNames, Values, DefaultValue, Scope, ParentToggle))
BOOST_DESCRIBE_STRUCT(IAPRow, (), (ID, IDText, Price, AppStoreID, GooglePlayID))

// clang-format off
template <> constexpr ColumnOptions Column<&BundleRow::Contents>{.fromColumn = "IDText"};
// The options are keyed by a pointer to member, so a misspelt field fails to compile, while a
// misspelt string does not. RollMultiplier draws a random multiplier only when both MultiplierMin
// and MultiplierMax are set; without this column, a bundle row uses its fixed Multiplier, or 1
// where that is empty too.
template <> constexpr ColumnOptions Column<&BundleContentRow::MultiplierMax>{.optionalColumn = true};
// Quests use .optional, for a value that may be missing, where the entry above uses
// .optionalColumn, for a whole column that may be missing. The two are separate settings and
// cannot stand in for each other.
template <> constexpr ColumnOptions Column<&QuestRow::ObjectiveMode>{.optional = true};
template <> constexpr ColumnOptions Column<&QuestRow::Flags>{.optional = true};

// From here on, each entry names the folder for a column that refers to an asset. The
// specialisations have to come before GameTables::Load, whose LoadTable calls use the options; one
// that follows its first use is ill-formed, and the compiler need not report it. They are also
// known only within this source file, so loading these tables from another one would not pick them
// up.
template <> constexpr ColumnOptions Column<&SettingsRow::Control>{.folder = "Settings"};
// An entry for an ItemRow field serves all eight item row types. A pointer to an inherited member,
// such as &HeroItemRow::Icon, has the type and value of the base's, so it picks the same
// specialisation, and a second entry for a derived row would be a redefinition.
template <> constexpr ColumnOptions Column<&ItemRow::ParticlePrefab>{.folder = "UI"};
template <> constexpr ColumnOptions Column<&ItemRow::LabelPrefab>{.folder = "UI"};
template <> constexpr ColumnOptions Column<&ItemRow::Icon>{.folder = "Icons"};
// Icon and Illustration draw on one folder, so an item needs two asset names there if the two are
// to differ.
template <> constexpr ColumnOptions Column<&ItemRow::Illustration>{.folder = "Icons"};
// Only the animation lies one folder deeper; a loot box's inherited Icon and Illustration still
// come from Icons.
template <> constexpr ColumnOptions Column<&LootBoxItemRow::AnimationPrefab>{.folder = "Icons/Lootboxes"};
template <> constexpr ColumnOptions Column<&RarityRow::Frame>{.folder = "Icons"};
template <> constexpr ColumnOptions Column<&RarityRow::CountIcon>{.folder = "Icons"};
template <> constexpr ColumnOptions Column<&RarityRow::BackCover>{.folder = "Icons"};
template <> constexpr ColumnOptions Column<&ProjectileRow::Prefab>{.folder = "Projectiles"};
// A block's functional and visual prefabs have separate folders, so both may carry the same name
// without being confused.
template <> constexpr ColumnOptions Column<&LevelBlockRow::FunctionalPrefab>{.folder = "LevelBlocks"};
template <> constexpr ColumnOptions Column<&LevelBlockRow::VisualPrefab>{.folder = "LevelBlocks/Visuals"};
// This is the picture that LevelBlockIntroductionView shows. LevelBlockAvatar instead takes the
// one from the card's item row, which is a cell of its own and may differ, although both columns
// use the same folder.
template <> constexpr ColumnOptions Column<&LevelBlockRow::Illustration>{.folder = "Icons"};
template <> constexpr ColumnOptions Column<&LevelBlockRow::DeathSFX>{.folder = "Audio/Deaths"};
// The space is part of the folder's name and has to be kept when either is changed.
template <> constexpr ColumnOptions Column<&EffectRow::MonsterProjectile>{.folder = "LevelBlocks/Monster Projectiles"};
// The five visual effects from here to ThrowFX share a folder, so one asset can serve in several
// of these columns under the same name.
template <> constexpr ColumnOptions Column<&EffectRow::HitPointFX>{.folder = "Effects"};
template <> constexpr ColumnOptions Column<&EffectRow::AreaBlockFX>{.folder = "Effects"};
template <> constexpr ColumnOptions Column<&EffectRow::HitBlockFX>{.folder = "Effects"};
template <> constexpr ColumnOptions Column<&EffectRow::VisualFX>{.folder = "Effects"};
template <> constexpr ColumnOptions Column<&EffectRow::ThrowFX>{.folder = "Effects"};
// Sounds are kept apart from the visual effects. Hit sounds and music use Audio itself, while the
// death sounds of blocks have a subfolder.
template <> constexpr ColumnOptions Column<&EffectRow::HitSFX>{.folder = "Audio"};
template <> constexpr ColumnOptions Column<&StatAttributeRow::Icon>{.folder = "Stats"};
template <> constexpr ColumnOptions Column<&ArenaRow::LabelPrefab>{.folder = "UI"};
template <> constexpr ColumnOptions Column<&ThemeRow::Prefab>{.folder = "Themes"};
// Pictures lie below the prefabs, so a theme can use one name for both.
template <> constexpr ColumnOptions Column<&ThemeRow::Illustration>{.folder = "Themes/Illustrations"};
template <> constexpr ColumnOptions Column<&IngameParametersRow::Music>{.folder = "Audio"};
// Arenas and levels both have an IngameParams column, so the indicator and the clouds can vary
// between battles. Their prefabs come from the general UI folder.
template <> constexpr ColumnOptions Column<&IngameParametersRow::ProgressIndicator>{.folder = "UI"};
template <> constexpr ColumnOptions Column<&IngameParametersRow::Clouds>{.folder = "UI"};
// Two row types share this folder. OfferUIRow's Icon and Illustration have no entry here and keep
// the default options.
template <> constexpr ColumnOptions Column<&OfferCategoryRow::Prefab>{.folder = "Offers"};
template <> constexpr ColumnOptions Column<&OfferUIRow::UpsellLabelPrefab>{.folder = "Offers"};
template <> constexpr ColumnOptions Column<&OfferUIRow::StorePrefab>{.folder = "Offers"};
template <> constexpr ColumnOptions Column<&EventUIRow::Icon>{.folder = "Events"};
template <> constexpr ColumnOptions Column<&EventUIRow::ListPrefab>{.folder = "Events"};
template <> constexpr ColumnOptions Column<&LeaderboardRow::EntryLabel>{.folder = "UI"};
template <> constexpr ColumnOptions Column<&QuestUIRow::Icon>{.folder = "Quests"};
template <> constexpr ColumnOptions Column<&TutorialStepRow::Icon>{.folder = "Icons"};
template <> constexpr ColumnOptions Column<&GuildConfigRow::GuildJoinNotificationSFX>{.folder = "Audio"};
template <> constexpr ColumnOptions Column<&GuildIconRow::Sprite>{.folder = "Guild Icons"};
template <> constexpr ColumnOptions Column<&GuildRoleRow::Icon>{.folder = "Guild Icons"};
// A subfolder of its own lets a chat group and an item use the same picture name.
template <> constexpr ColumnOptions Column<&ChatGroupRow::Icon>{.folder = "Icons/Chat"};
template <> constexpr ColumnOptions Column<&TabRow::Icon>{.folder = "UI"};
template <> constexpr ColumnOptions Column<&BundleUIRow::Icon>{.folder = "Bundles"};
// clang-format on

} // namespace Zarn

namespace {

// Merges item tables of different row types into one index by ID. Every Row must derive from
// ItemRow, since the insert converts each row pointer to a pointer to the base. The fold
// expression runs the inserts from left to right, so the rows follow the order of the arguments
// and, within a table, the table's own order.
template <class... Row>
Zarn::TableByID<ItemRow> GatherItems(const Zarn::Table<Row>&... tables) {
    Zarn::Table<ItemRow> rows;
    (rows.insert(rows.end(), tables.begin(), tables.end()), ...);

    Zarn::TableByID<ItemRow> items;
    for (const auto row : rows) {
        // An ID has to be unique across all item tables, not just within its own, because rewards
        // are counted by ID alone. A currency and a hero that both had the ID 12 would run into
        // one total in Bundles::Simplify.
        if (!items.Add(row)) {
            // The index still holds the earlier row under this ID, so the message can name both.
            // Nothing in Load catches the exception, so a clash ends the whole load.
            throw std::runtime_error(fmt::format("The items '{}' and '{}' both have the ID {}", items[row->ID]->IDText,
                                                 row->IDText, row->ID));
        }
    }
    return items;
}

} // namespace

// Builds a fresh set in a local variable and leaves the tables in force alone. If a step throws,
// the earlier tables stay as they were, because LoadAndPublish reaches Publish only with the value
// returned here.
GameTables GameTables::Load(const Zarn::AssetLoader& sheets, const Zarn::ErrorLogger& logError,
                            Zarn::AssetColumns assets) {
    GameTables tables;
    // One loader takes part in every LoadTable call, so Finish can hand over the rows of all
    // tables together.
    Zarn::DataLoader loader(sheets, logError, assets);
// #Name turns the member's name into the table's name, so the two cannot drift apart, and renaming
// the member makes the loader look for another table. Options from the list follow .name in the
// same braces; as designated initialisers they must keep the order in which the fields are
// declared. An entry without options leaves a trailing comma, which a braced list permits. The
// same list also declares and binds the references in GameData, so one new line there reaches all
// of these places.
#define GAME_TABLE(Type, Name, ...) Zarn::LoadTable(loader, {.name = #Name, __VA_ARGS__}, tables.Name);
#include "game/data/table_list.inl"
#undef GAME_TABLE

    // Must follow the last LoadTable call, because it takes over the storage of the rows. The
    // arena is shared so that GameData can keep it alive after a later load has replaced these
    // tables.
    tables.Storage = MakeShared<Zarn::RowArena>(loader.Finish());
    // Searches the tables just loaded, so it has to come after them. The result takes effect only
    // in Publish, together with the tables it came from.
    tables.WellKnown = FindWellKnownRows(tables);
    // The item tables are listed by hand. A new one has to be added here as well as to the table
    // list, or its rows are missing from GameData::Items and from the check for shared IDs.
    tables.Items =
        GatherItems(tables.CurrencyItems, tables.LevelBlockItems, tables.ProjectileItems, tables.LootBoxItems,
                    tables.HeroItems, tables.GearItems, tables.StatisticsItems, tables.ConsumableItems);
    return tables;
}
