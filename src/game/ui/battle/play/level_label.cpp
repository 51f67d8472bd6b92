/*
 * Fills one entry of a campaign's level choice from the campaign's current step. Prepare first
 * decides whether the step has a level at the given index and hides the whole object if not.
 * Otherwise it hands the campaign and index to the play button, then fills the name, rewards and
 * block previews for the parts that are set. The Show helpers don't test those parts again, so
 * they rely on Prepare's checks.
 */
#include "game/ui/battle/play/level_label.h"

#include "game/battle/generator/level_generator.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/ui/battle/play/play_buttons.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/rewards/reward_list.h"
#include "zarn/core/utils/extensions.h"
#include "zarn/data/text_localizer.h"

namespace {

// Caps only the previews of fixed layouts; generated block lists are not cut here.
constexpr size_t MaxLayoutPreviews = 4;

// The first blocks of a fixed layout that look different from each other.
std::vector<Ptr<const LevelBlockRow>> DistinctBlocks(const LevelRow& level) {
    std::vector<Ptr<const LevelBlockRow>> blocks;
    for (const LayoutBlock& placed : level.Layout) {
        const Ptr<const LevelBlockRow> block = GameData::LevelBlocks.Find(placed.ID);
        const auto looksAlike = [&](Ptr<const LevelBlockRow> other) {
            return other->Illustration == block->Illustration;
        };
        // The null test has to stay first, because looksAlike dereferences the block found.
        if (block && blocks.size() < MaxLayoutPreviews && std::ranges::none_of(blocks, looksAlike)) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

} // namespace

void LevelLabel::Prepare(const Shared<Campaign>& campaign, int innerLevelIndex) {
    const Ptr<const CampaignLevelRow> step = campaign->CurrentCampaignLevel();
    // With two levels in the step, indices 0 and 1 are offered and index 2 hides the label.
    const bool offered = step && innerLevelIndex < std::ssize(step->Levels);
    Owner().SetActive(offered);
    if (!offered) {
        return;
    }

    m_playButton->Prepare(campaign, innerLevelIndex);
    const auto [level, theme, seed] = campaign->GetRandomParameters(innerLevelIndex);
    if (m_textName) {
        m_textName->SetTextID(level->Name);
    }
    if (m_rewardList) {
        // The campaign's own arena wins; the player's current arena is the fallback.
        ShowRewards(*level, campaign->Arena ? campaign->Arena : Account::Instance->CurrentArena());
    }
    if (m_cardParent) {
        ShowBlocks(level->Layout ? DistinctBlocks(*level)
                                 : LevelGenerator::GetLevelBlocks(*level, campaign->Arena, seed));
    }
    const Ptr<const PlayerLevelRow> required = campaign->Data->PlayerLevelRequirement;
    if (required && Account::Instance->IsPlayerLevelRequirementMet(required)) {
        ShowLock(*level);
    }
}

void LevelLabel::ShowRewards(const LevelRow& level, Ptr<const ArenaRow> arena) {
    if (level.ArenaReward) {
        m_rewardList->Prepare(level.ArenaReward.Elements(), arena);
    } else {
        m_rewardList->Prepare(level.Reward.Elements());
    }
}

void LevelLabel::ShowBlocks(const std::vector<Ptr<const LevelBlockRow>>& blocks) {
    m_cardParent->DestroyChildrenNow();
    for (const Ptr<const LevelBlockRow> block : blocks) {
        // This filter runs after the cap of four, so a layout whose four distinct blocks include
        // two of an unlisted type shows two previews.
        if (HasFlag(m_showBlockTypes, block->Type)) {
            m_cardVisualPrefab.Instantiate(*m_cardParent).SetIcon(block->Illustration);
        }
    }
}

void LevelLabel::ShowLock(const LevelRow& level) {
    const bool locked = !Account::Instance->IsPlayerLevelRequirementMet(level.PlayerLevelRequirement);
    if (locked) {
        // The requirement is dereferenced only on the locked path, where the check has just
        // failed.
        m_textXPLock->SetArguments(level.PlayerLevelRequirement->Level);
    }
    for (const Ref<Object>& object : m_contentUnlocked) {
        object->SetActive(!locked);
    }
    for (const Ref<Object>& object : m_contentLocked) {
        object->SetActive(locked);
    }
}
