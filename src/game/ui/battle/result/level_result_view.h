/*
 * Declares the battle result view, whose Prepare overloads each serve one kind of battle and feed
 * one shared reveal.
 */
#pragma once

#include "protocol/battles.h"
#include "zarn/ui/view.h"

class ItemLabelBase;
class LevelCompletionSlider;
class ResultViewPlayerInfo;
class SFXParams;

namespace Protocol {
struct CampaignBattleResults;
}

namespace Zarn {
class TextLocalizer;
}

// Reveals how a battle went, step by step: the outcome, the progress, the rewards and the way on.
class LevelResultView : public Zarn::View {
public:
    Ref<Object> m_contentVictory;
    Ref<Object> m_contentDefeat;
    Ref<LevelCompletionSlider> m_completionSlider;
    Ref<Object> m_contentSinglePlayer;
    Ref<Object> m_contentMultiplayer;
    Ref<ResultViewPlayerInfo> m_defenderInfo;
    Ref<ResultViewPlayerInfo> m_attackerInfo;
    Ref<Zarn::TextLocalizer> m_campaignName;
    Ref<Zarn::TextLocalizer> m_textLevel;
    Ref<Object> m_rewardContent;
    Ref<Object> m_rewardParent;
    Ref<Object> m_noRewardContent;
    Ref<Object> m_buttonContinue;
    Ref<Object> m_buttonRestart;
    Ptr<const SFXParams> m_defeatSFX;
    Ptr<const SFXParams> m_victorySFX;

    // For practice and the editor.
    void Prepare(float progress, Protocol::BattleResult result);
    // Turns on the single-player content and adds the campaign's name and level.
    void Prepare(const Protocol::CampaignBattleResults& msg);
    // Turns on the multiplayer content, with the opponent as defender and the player's own account
    // as attacker.
    void Prepare(const Protocol::MultiplayerBattleResults& msg);

    void Continue();
    void ShowOpponentProfile();
    void ShowAttackerProfile();

protected:
    // The routine reads the fields below, so a Prepare overload must have stored them by the time
    // it runs.
    void OnEnable() override { StartRoutine(Reveal()); }

private:
    void PrepareCommon(Protocol::BattleResult result, float progress,
                       const std::vector<Protocol::BundleContent>& rewards, bool multiplayer);
    Routine Reveal();

    Protocol::BattleResult m_result{};
    // Share of the level cleared, from 0 to 1 after PrepareCommon.
    float m_progress = 0;
    bool m_hasRewards = false;
    // Kept after creation because Continue asks each label to emit its rewards.
    std::vector<Ref<ItemLabelBase>> m_rewardLabels;
};
