#pragma once

#include "base/color.h"
#include "engine/scene/template.h"
#include "game/data/rows/tuples.h"

#include <optional>
#include <string>

class ItemLabelBase;
class ItemParticle;

// Anything the inventory holds. The kinds are told apart by their type.
struct ItemRow {
    virtual ~ItemRow() = default;

    int ID = 0;
    std::string IDText;
    std::string Name;
    std::string Subtitle;
    std::string Type;
    std::string ParticleTarget;
    std::string Description;
    Zarn::RowRefs<UpgradeLevelRow> Levels;
    Ptr<const RarityRow> Rarity;
    Ptr<const ArenaRow> UnlockArena;
    Ptr<const InventoryContextRow> PrimaryContext;
    Ptr<const InventoryContextRow> OverflowContext;
    std::optional<int> MaxStackSize;
    std::optional<int> MaxStackCount;
    std::optional<int> InitialLevel;
    std::optional<bool> Disabled;
    bool KeepEmpty = false;
    std::optional<bool> CanRequest;
    Ptr<const OfferCategoryRow> OfferCategory;
    std::optional<bool> EventSpecific;
    Template<ItemParticle> ParticlePrefab;
    Template<ItemLabelBase> LabelPrefab;
    Ptr<const Sprite> Icon;
    Ptr<const Sprite> Illustration;
};

// A currency, and the item that can stand in for it when paying.
struct CurrencyItemRow : ItemRow {
    Ptr<const ItemRow> ConversionItem;
    std::optional<int> ConversionRatio;    // Units of the conversion item per unit of this currency.
    std::optional<int> ConversionRatioInv; // Units of this currency per unit of the conversion item.
    std::optional<::Color> Color;

    static inline Ptr<const CurrencyItemRow> Gold, Gem, Xp, DailyQuestPoint, ActionPoint, GuildGiftKey, GuildGiftShard,
        EventPoint;
};

// An item that is used up for a reward.
struct ConsumableItemRow : ItemRow {
    Zarn::ArrayCell<BundleReward> ConsumeReward;
};

// A defence card.
struct LevelBlockItemRow : ItemRow {
    Ptr<const LevelBlockRow> LevelBlock;
};

// A hero card.
struct HeroItemRow : ItemRow {
    Ptr<const HeroRow> Hero;
};

// A projectile card.
struct ProjectileItemRow : ItemRow {
    Ptr<const ProjectileRow> Projectile;
};

// A gear card.
struct GearItemRow : ItemRow {
    Ptr<const GearRow> Gear;
};

// A chest or other box that opens into a bundle.
struct LootBoxItemRow : ItemRow {
    Ptr<const BundleRow> Bundle;
    Zarn::RowRefs<BundleSelectionRow> Selection;
    std::optional<int> Timer; // Seconds it takes to unlock.
    std::optional<CurrencyAmount> HurryPrice;
    Ptr<const ArenaChestRow> ArenaChest;
    Template<Object> AnimationPrefab;
};

// A counter of the player's battle statistics.
struct StatisticsItemRow : ItemRow {
    static inline Ptr<const StatisticsItemRow> AttackWin, AttackLose, DefenseWin, DefenseLose;
};

// A compartment of the inventory: a collection, a deck, the chest slots.
struct InventoryContextRow {
    int ID = 0;
    std::string IDText;
    std::optional<int> MaxSize;
    std::string Name;
    std::optional<int> MaxConcurrentItemTimers;
    Ptr<const Sprite> Icon;

    static inline Ptr<const InventoryContextRow> Currency, LockBox, LootBox, ItemLevelBlock, ItemProjectile, ItemGear,
        ItemHero, LoadoutLevelBlock, LoadoutProjectile, LoadoutGear, LoadoutHero, Statistics, Consumables;
};

// A card rarity and its look.
struct RarityRow {
    std::string IDText;
    std::string Name;
    int Order = 0;
    Ptr<const CurrencyItemRow> WildCardItem;
    ::Color Color;
    Ptr<const Sprite> Frame;
    Ptr<const Sprite> CountIcon;
    Ptr<const Sprite> BackCover;

    static inline Ptr<const RarityRow> Common, Rare, Epic, Legendary;
};

// What reaching one level of an item costs and gives.
struct UpgradeLevelRow {
    std::string IDText;
    int Level = 0;
    Zarn::ArrayCell<ItemAmount> Cost;
    int DupeCost = 0; // Copies of the item itself.
    Zarn::ArrayCell<ItemAmount> Reward;
};

// Refills an item by Count every Interval seconds, up to MaxCount.
struct ItemGeneratorRow {
    int ID = 0;
    std::string IDText;
    Ptr<const ItemRow> Item;
    int Interval = 0;
    int Count = 0;
    int MaxCount = 0;

    static inline Ptr<const ItemGeneratorRow> ActionPoint;
};

// A player level, which starts at LowerBound experience.
struct PlayerLevelRow {
    std::string IDText;
    int Level = 0;
    int LowerBound = 0;
    int ToNext = 0;
    Ptr<const BundleRow> Reward;
};
