#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/tuples.h"

#include <optional>
#include <string>

class OfferCategoryContainer;
class OfferLabel;
class OfferUpsellLabel;

// What the player is told about a chest of one arena.
struct ArenaChestRow {
    std::string IDText;
    std::string Subtitle;
    Ptr<const ArenaRow> Arena;
    Zarn::RowRefs<ArenaChestContentRow> Content;
};

// One thing that a chest may contain.
struct ArenaChestContentRow {
    std::string IDText;
    Ptr<const BundleRow> ItemPool;
    int Count = 0;
    Ptr<const RarityRow> Rarity;
    std::optional<int> Stacks;
    std::optional<float> Chance;
};

// One candidate for a slot of the daily deals.
struct DailyDealSlotRow {
    std::string IDText;
    int Slot = 0;
    Ptr<const RarityRow> CardRarity;
    Ptr<const ItemRow> Item;
    int Count = 0;
    int Weight = 0;
    Ptr<const ItemRow> CostCurrency;
    std::optional<int> Cost;
};

// A section of the shop.
struct OfferCategoryRow {
    std::string IDText;
    std::optional<int> ShopOrder;
    std::string Title;
    std::string Subtitle;
    std::string InfoTitle;
    std::string InfoDesc;
    Template<OfferCategoryContainer> Prefab;
};

// Puts offers into a section of the shop.
struct OfferPlacementRow {
    enum class Mode { One, All, Random, RandomUnique, DailyDeal };

    // Offers, and how many of them are shown.
    struct Group {
        Zarn::RowRefs<OfferRow> Offers;
        OfferPlacementRow::Mode Mode = OfferPlacementRow::Mode::One;
        int Count = 0;
    };

    int ID = 0;
    std::string IDText;
    Zarn::ArrayCell<Group> Offers;
    Ptr<const OfferCategoryRow> Category;
};

// Something to buy, for real money (IAP) or for items (Price).
struct OfferRow {
    int ID = 0;
    std::string IDText;
    Ptr<const Zarn::IAPRow> IAP;
    std::optional<ItemAmount> Price;
    std::optional<int> MaxCount;
    bool AutoSeen = false;
    bool RemoveConsumed = false;
    Zarn::ArrayCell<BundleReward> Reward;
    Zarn::RowRefs<EventRow> RewardEvents;
    Zarn::RowRefs<OfferPlacementRow> RewardOffers;
    std::string Name;
    Ptr<const OfferUIRow> UI;
    Zarn::RowRefs<ConditionRow> Prerequisites;
    Ptr<const GuildGiftRow> GuildReward;
};

// How and where an offer is shown.
struct OfferUIRow {
    int ID = 0;
    std::string IDText;
    std::optional<int> Order;
    bool ShowConsumed = false;
    bool NotifyIngame = false;
    bool Upsell = false;
    std::string Description;
    std::string UpgradeText;
    std::string ExtraText;
    std::optional<float> Value;
    Ptr<const EventRow> Event;
    std::string NotificationPath;
    Ptr<const Sprite> Icon;
    Ptr<const Sprite> Illustration;
    Template<OfferUpsellLabel> UpsellLabelPrefab;
    Template<OfferLabel> StorePrefab;
};
