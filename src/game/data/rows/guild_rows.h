#pragma once

#include "base/color.h"
#include "game/data/rows/tuples.h"
#include "protocol/guild_info.h"
#include "protocol/guilds.h"

#include <cstdint>
#include <optional>
#include <string>

// The rules that hold for every guild.
struct GuildConfigRow {
    ItemAmount CreationPrice;
    int MaxSize = 0;
    int XPLevelRequirement = 0;
    int NameLengthMin = 0;
    int NameLengthMax = 0;
    int DescLengthMax = 0;
    int MessageLengthMax = 0;
    int DonationRequestInterval = 0; // Seconds.
    CurrencyAmount DonationRequestHurryPrice;
    int HelpMaxCount = 0;
    float HelpDuration = 0;
    int HelpMinDuration = 0; // Seconds.
    Zarn::ArrayCell<BundleReward> HelpReward;
    Protocol::Guilds::Member::RoleType ActivityViewMinPermissionRole{};
    Ptr<const SFXParams> GuildJoinNotificationSFX;
};

// An icon for guild banners. One without an Order is not offered to the player.
struct GuildIconRow {
    int ID = 0;
    Ptr<const ::Sprite> Sprite;
    std::optional<int> Order;
};

// A colour for guild banners. One without an Order is not offered to the player.
struct GuildColorRow {
    int ID = 0;
    ::Color Color;
    std::optional<int> Order;
};

// The name of a way to join a guild.
struct GuildJoinModeRow {
    Protocol::Guilds::Settings::JoinModeType Mode{};
    std::string Name;
};

// A role, and how many members may hold it.
struct GuildRoleRow {
    Protocol::Guilds::Member::RoleType Role{};
    std::string Name;
    std::optional<int> MaxCount;
    Ptr<const Sprite> Icon;
};

// The donation rules for cards of one rarity in one arena.
struct GuildDonationConfigRow {
    Ptr<const ArenaRow> Arena;
    Ptr<const RarityRow> Rarity;
    int RequestCount = 0;
    int DonateCount = 0; // Per member and request.
    Zarn::ArrayCell<BundleReward> DonationRewardPerCard;
    int ContributionPoints = 0;
};

// How many cards a player of one arena may donate in a day.
struct GuildDonationArenaConfigRow {
    Ptr<const ArenaRow> Arena;
    int DailyDonationLimit = 0;
};

// A kind of gift, with what each member and what the guild receives.
struct GuildGiftRow {
    int ID = 0;
    std::string IDText;
    std::string Name;
    Protocol::Guilds::Gift::Placement Placement{};
    bool GiveRewardAsItem = false;
    Ptr<const LootBoxItemRow> PersonalReward;
    Zarn::ArrayCell<BundleReward> GuildReward;
};

// One level of a guild's main gift.
struct GuildMainGiftLevelRow {
    int Level = 0;
    CurrencyAmount OpenRequirement;
    std::optional<CurrencyAmount> UpgradeRequirement; // Absent at the top level.
    std::int64_t LowerBound = 0;
    Ptr<const GuildGiftRow> Reward;
    int Group = 0; // Levels of one group are shown together.
};

// The gift that a purchase grants the buyer's guild.
struct GuildPremiumGiftRow {
    Ptr<const Zarn::IAPRow> IAP;
    Ptr<const GuildGiftRow> Gift;
};
