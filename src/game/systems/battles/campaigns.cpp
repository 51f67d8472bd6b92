#include "game/systems/battles/campaigns.h"

#include "game/data/game_data.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/live_ops/events.h"
#include "zarn/core/utils/random_picks.h"

namespace {

Ptr<const ArenaRow> FindArena(std::optional<int> id) {
    return id ? Zarn::RowWithID(GameData::Arenas, *id) : nullptr;
}

// The parts are joined by OR and may overlap: the server derives the same seeds.
int64_t LevelSeed(int lastCompleted, uint64_t variant) {
    const auto levelNumber = static_cast<int32_t>(static_cast<uint32_t>(lastCompleted) + 1);
    return levelNumber | static_cast<int64_t>(variant << 16);
}

int64_t ChooseSeed(const Campaign& campaign, const LevelRow& level) {
    switch (campaign.Data->SeedMode) {
    case CampaignRow::SeedModeType::Preset:
        if (!level.Seed) {
            throw std::runtime_error(fmt::format("The level '{}' has no seed", level.IDText));
        }
        return *level.Seed;
    case CampaignRow::SeedModeType::AutoIncrement:
        return LevelSeed(campaign.LastCompleted,
                         static_cast<uint64_t>(campaign.EventID.value_or(0)) + campaign.InnerLevelIndex.value_or(0));
    default: return 0;
    }
}

Ptr<const ThemeRow> PickTheme(const LevelRow& level, int64_t seed) {
    Zarn::Xoshiro128 random(seed);
    return Zarn::Extensions::GetRandom(level.Theme.Elements(), random);
}

Ptr<const ThemeRow> ChooseTheme(const Campaign& campaign, const LevelRow& level) {
    const int64_t eventID = campaign.EventID.value_or(0);
    switch (campaign.Data->ThemeMode) {
    case CampaignRow::ThemeModeType::Preset: return level.Theme.front();
    case CampaignRow::ThemeModeType::RandomPerEvent: return PickTheme(level, eventID);
    case CampaignRow::ThemeModeType::RandomPerLevel:
        return PickTheme(level, LevelSeed(campaign.LastCompleted, eventID));
    }
    return nullptr;
}

} // namespace

Campaign::Campaign(const Protocol::Campaign& message)
    : CampaignID(message.CampaignID), TypeID(message.TypeID), EventID(message.EventID),
      LastCompleted(message.LastCompleted), Progress(message.Progress), Difficulty(message.Difficulty),
      Arena(FindArena(message.ArenaID)), TierIndex(message.TierIndex), InnerLevelIndex(message.InnerLevelIndex),
      Data(GameData::Campaigns.Find(message.TypeID)),
      Event(EventID && Events::Instance ? Events::Instance->Get(*EventID) : nullptr) {}

void Campaign::Update(const Protocol::UpdateCampaign& message) {
    Arena = FindArena(message.ArenaID);
    LastCompleted = message.LastCompleted;
    Progress = message.Progress;
    Difficulty = message.Difficulty;
    TierIndex = message.TierIndex;
    InnerLevelIndex = message.InnerLevelIndex;
}

Ptr<const CampaignTierRow> Campaign::CurrentTier() const {
    return Data->Tiers[TierIndex.value_or(0)];
}

const Zarn::RowRefs<CampaignLevelRow>& Campaign::CurrentCampaignLevels() const {
    return CurrentTier()->CampaignLevels;
}

Ptr<const CampaignLevelRow> Campaign::CurrentCampaignLevel() const {
    const auto& levels = CurrentCampaignLevels();
    return levels.empty() || IsCompleted() ? nullptr : levels[LastCompleted % std::ssize(levels)];
}

Ptr<const LevelRow> Campaign::GetLevel(int innerLevelIndex) const {
    return CurrentCampaignLevel()->Levels[innerLevelIndex];
}

Campaign::RandomParameters Campaign::GetRandomParameters(int innerLevelIndex) const {
    const Ptr<const LevelRow> level = GetLevel(innerLevelIndex);
    return {.LevelData = level, .ThemeData = ChooseTheme(*this, *level), .Seed = ChooseSeed(*this, *level)};
}

std::optional<float> Campaign::CurrentDifficulty() const {
    return Data->DifficultyMode == CampaignRow::DifficultyType::Static ? CurrentTier()->Difficulty : Difficulty;
}

bool Campaign::IsCompleted() const {
    return Data->LevelMode != CampaignRow::LevelModeType::Wrap && LastCompleted >= std::ssize(CurrentCampaignLevels());
}

std::optional<std::string> Campaign::NotificationPath() const {
    return Data ? Events::ContentPath(EventID, Data->NotificationPath, "campaign", CampaignID) : std::nullopt;
}

Shared<Campaign> Campaigns::Get(Ptr<const CampaignRow> data, std::optional<int64_t> eventID) const {
    return m_state.FindFirst(
        [&](const Campaign& campaign) { return campaign.TypeID == data->ID && campaign.EventID == eventID; });
}

bool Campaigns::IsCompleted(Ptr<const CampaignRow> data) const {
    const auto campaign = Get(data);
    return campaign && campaign->IsCompleted();
}

void Campaigns::AddListeners() {
    Listen(&Campaigns::OnCampaignsHandler);
    Listen(&Campaigns::OnCampaignHandler);
    Listen(&Campaigns::OnUpdateCampaignHandler);
    Listen(&Campaigns::OnRemoveCampaignHandler);
}

void Campaigns::OnCampaignsHandler(const Protocol::Campaigns& message) {
    ResetRecords(message.States, &Protocol::Campaign::CampaignID);
}

void Campaigns::OnCampaignHandler(const Protocol::Campaign& message) {
    AddRecord(message.CampaignID, MakeShared<Campaign>(message));
}

void Campaigns::OnUpdateCampaignHandler(const Protocol::UpdateCampaign& message) {
    const auto campaign = Get(message.CampaignID);
    if (!campaign) {
        return;
    }
    const bool rerolled = message.InnerLevelIndex && *message.InnerLevelIndex > campaign->InnerLevelIndex.value_or(0);
    campaign->Update(message);
    OnUpdate.Raise(campaign);
    if (rerolled) {
        OnReroll.Raise(campaign);
    }
}

void Campaigns::OnRemoveCampaignHandler(const Protocol::RemoveCampaign& message) {
    RemoveRecord(message.CampaignID);
}
