#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/tuples.h"

#include <optional>
#include <string>

class ArenaTitleLabel;
class ProgressIndicator;

// A league of ranked play.
struct ArenaRow {
    static constexpr int TrainerID = 1;

    // The arena of the published data with the ID above. Throws when there is none.
    static Ptr<const ArenaRow> Trainer();
    // The last one whose requirement the rating meets, if any.
    static Ptr<const ArenaRow> ForRating(float rating);

    int ID = 0;
    std::string IDText;
    int Index = 0;
    std::optional<int> TrophyRequirement;
    Ptr<const BundleRow> UnlockBundle;
    Ptr<const BundleRow> DefeatReward;
    Ptr<const BundleRow> VictoryReward;
    Ptr<const ThemeRow> Theme;
    Zarn::RowRefs<OfferPlacementRow> OfferPlacements;
    Zarn::RowRefs<DailyDealSlotRow> DailyDealSlots;
    std::optional<ItemAmount> NextOpponentCost;
    Ptr<const IngameParametersRow> IngameParams;
    Ptr<const GuildGiftRow> VictoryGuildGift;
    std::optional<float> MinPowerDifference;
    std::optional<float> MaxPowerDifference;
    std::optional<float> DefenseHPBuff;
    Template<ArenaTitleLabel> LabelPrefab;
};

// Blocks that a theme adds to its generated levels.
struct EnvironmentBlock {
    Ptr<const LevelBlockRow> Block;
    int Level = 0;
    int Count = 0;
};

// The scenery of a battle.
struct ThemeRow {
    std::string IDText;
    std::string Name;
    Zarn::ArrayCell<EnvironmentBlock> EnvironmentBlocks;
    Template<Object> Prefab;
    Ptr<const Sprite> Illustration;
};

// How a battle is presented.
struct IngameParametersRow {
    std::string IDText;
    Ptr<const AudioClip> Music;
    Template<::ProgressIndicator> ProgressIndicator;
    Ptr<const Sprite> Clouds;
};

// A reward line that holds one bundle per arena, of which the player's is rolled.
struct ArenaBundleReward {
    Zarn::RowRefs<ArenaBundleRow> Bundle;
    int Count = 0;
    float Multiplier = 0;
};

// One block of a fixed layout.
struct LayoutBlock {
    int ID = 0;
    int Level = 0;
    int X = 0;
    int Y = 0;
};

// A level: built from its Layout when it has one, else generated from its Blocks.
struct LevelRow {
    std::string IDText;
    std::string Name;
    Zarn::RowRefs<LevelBlockBundleRow> Blocks;
    std::optional<int> BlockCount;
    Zarn::RowRefs<ThemeRow> Theme;
    std::optional<int> Seed;
    std::optional<float> DifficultyOffset;
    std::optional<float> BottomDensity;
    std::optional<float> TopDensity;
    std::optional<float> DensityExponent;
    int InitiallyVisibleRows = 0;
    int AdvanceRows = 0;
    float HealthMultiplier = 0;
    std::optional<float> CountMultiplier;
    Zarn::ArrayCell<BundleReward> Reward;
    Zarn::ArrayCell<ArenaBundleReward> ArenaReward;
    Ptr<const PlayerLevelRow> PlayerLevelRequirement;
    std::optional<ItemAmount> EntryCost;
    Ptr<const IngameParametersRow> IngameParams;
    Zarn::ArrayCell<LayoutBlock> Layout;
};

// Blocks that the generator places between two fractions of a level's height.
struct LevelBlockBundleRow {
    std::string IDText;
    Ptr<const LevelBlockRow> Monster;
    int BlockLevel = 0;
    int BlockCount = 0;
    float Bottom = 0;
    float Top = 0;
};

// A series of levels, and how their seeds, themes and difficulty are chosen.
struct CampaignRow {
    enum class LevelModeType { Sequential, Wrap };
    enum class ThemeModeType { Preset, RandomPerEvent, RandomPerLevel };
    enum class SeedModeType { None, Preset, AutoIncrement };
    enum class DifficultyType { Static, Dynamic };
    enum class DynamicDifficultyType { PerCampaign, PerLevel };
    enum class ArenaScalingType { None, PerCampaign, PerLevel };
    enum class TierModeType { None, CampaignUpgrade };

    int ID = 0;
    std::string IDText;
    std::string Name;
    std::string Description;
    Ptr<const PlayerLevelRow> PlayerLevelRequirement;
    LevelModeType LevelMode = LevelModeType::Sequential;
    ThemeModeType ThemeMode = ThemeModeType::Preset;
    SeedModeType SeedMode = SeedModeType::None;
    DifficultyType DifficultyMode = DifficultyType::Static;
    std::optional<DynamicDifficultyType> DynamicDifficulty;
    ArenaScalingType ArenaScaling = ArenaScalingType::None;
    std::optional<float> DifficultyIncrement;
    TierModeType TierMode = TierModeType::None;
    std::optional<float> InitialTierOffset;
    std::optional<int> CardLevelOverride;
    Zarn::RowRefs<CampaignTierRow> Tiers;
    std::string NotificationPath;
    std::optional<ItemAmount> RerollCost;

    static inline Ptr<const CampaignRow> Trainer, Adventure, BossFight, Infinite;
};

// One tier of a campaign, with its steps in order.
struct CampaignTierRow {
    std::string IDText;
    std::optional<float> Difficulty;
    Zarn::RowRefs<CampaignLevelRow> CampaignLevels;
};

// The levels that one step of a campaign may use.
struct CampaignLevelRow {
    std::string IDText;
    Zarn::RowRefs<LevelRow> Levels;
};
