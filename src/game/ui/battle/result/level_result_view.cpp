/*
 * Shows the outcome of a battle in two phases. A Prepare overload stores the result, clamped
 * progress and reward labels through PrepareCommon, which also hides everything that is to appear
 * later. Reveal, started when the view is enabled, then reads those fields and brings the parts up
 * with pauses between them. Continue emits the rewards and leaves, by a different route after a
 * win than after any other result.
 */
#include "game/ui/battle/result/level_result_view.h"

#include "game/ui/social/guild/guild_info_view.h"

#include "game/battle/game_manager.h"
#include "game/battle/ui/ingame_view.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/matchmaking/battle_begin_view.h"
#include "game/ui/battle/result/result_labels.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/social/profile/profile_view.h"
#include "zarn/core/host/app_rating.h"
#include "zarn/data/text_localizer.h"

using Protocol::BattleResult;

namespace {

// The profile supplies only the country; name, guild and rating change come from the result
// message. A missing result is replaced by a default one, so the name is then empty.
void ShowPlayer(ResultViewPlayerInfo& info, const Shared<Protocol::PlayerProfile>& profile,
                const Shared<Protocol::ResultPlayer>& result) {
    const Protocol::ResultPlayer player = result ? *result : Protocol::ResultPlayer();
    info.Prepare(profile ? profile->CountryCode : std::nullopt, player.UserName.value_or(""), player.GuildName,
                 player.RatingDelta);
}

} // namespace

void LevelResultView::Prepare(float progress, BattleResult result) {
    PrepareCommon(result, progress, {}, false);
    m_campaignName->SetTextID("MI_PRACTICE");
    m_textLevel->Owner().SetActive(false);
}

void LevelResultView::Prepare(const Protocol::CampaignBattleResults& msg) {
    PrepareCommon(msg.Result, msg.Progress, msg.Rewards, false);
    const Shared<Campaign> campaign = Campaigns::Instance->Get(msg.CampaignID);
    // Without campaign data the common part is already filled, so the outcome and rewards still
    // show; only the name, level text and follow-up requests are skipped.
    if (!campaign || !campaign->Data) {
        return;
    }
    m_campaignName->SetTextID(campaign->Data->Name);
    m_textLevel->SetArguments(msg.Level);
    m_textLevel->Owner().SetActive(true);

    // A configured step matches only if both campaign and level agree, so level 5 of another
    // campaign triggers nothing.
    const auto isThisLevel = [&](const CampaignStep& step) {
        return step.Campaign == campaign->Data && step.Level == msg.Level;
    };
    if (std::ranges::any_of(GameData::Config->RequestAppRating, isThisLevel)) {
        Zarn::AppRating::Instance->SetRequest(true);
    }
    if (std::ranges::any_of(GameData::Config->RequestFriendInvite, isThisLevel)) {
        InvitePlayersView::SetRequest(true);
    }
}

void LevelResultView::Prepare(const Protocol::MultiplayerBattleResults& msg) {
    PrepareCommon(msg.Result, msg.Progress, msg.Rewards, true);
    ShowPlayer(*m_defenderInfo, GameManager::Instance->Opponent(), msg.Defender);
    ShowPlayer(*m_attackerInfo, Account::Instance->Profile(), msg.Attacker);
}

void LevelResultView::PrepareCommon(BattleResult result, float progress,
                                    const std::vector<Protocol::BundleContent>& rewards, bool multiplayer) {
    m_result = result;
    // Keeps the slider within its range: 1.3 becomes 1 and -0.2 becomes 0.
    m_progress = Math::Clamp01(progress);
    // Empties the bar without a sound, so that the count in Reveal starts from zero.
    m_completionSlider->Clear();
    m_contentSinglePlayer->SetActive(!multiplayer);
    m_contentMultiplayer->SetActive(multiplayer);

    m_rewardParent->DestroyChildren();
    m_rewardLabels = ItemLabelBase::CreateAll(rewards, *m_rewardParent);
    m_hasRewards = !m_rewardLabels.empty();
    // Reveal switches these on one after another; left active from an earlier showing, they would
    // be visible before their turn.
    for (const Ref<Object>& later : {m_rewardContent, m_noRewardContent, m_buttonRestart, m_buttonContinue}) {
        later->SetActive(false);
    }
}

Routine LevelResultView::Reveal() {
    const bool won = m_result == BattleResult::Win;
    m_contentVictory->SetActive(won);
    m_contentDefeat->SetActive(!won);
    (won ? m_victorySFX : m_defeatSFX)->Play();
    co_await WaitSeconds(0.5f);

    m_completionSlider->Animate(m_progress);
    // Matches the one second that the slider takes to count up, so the rewards follow the finished
    // bar. With the two half-second pauses, the buttons appear after about two seconds.
    co_await WaitSeconds(1);

    (m_hasRewards ? m_rewardContent : m_noRewardContent)->SetActive(true);
    co_await WaitSeconds(0.5f);

    TutorialManager::OnTrigger(TutorialManager::Trigger::OnResultFlowEnded, false);
    // Any result but a win shows the defeat content, yet a restart is offered only for an actual
    // loss that GameManager lets the player repeat.
    m_buttonRestart->SetActive(m_result == BattleResult::Lose && GameManager::Instance->CanRestart());
    m_buttonContinue->SetActive(true);
}

void LevelResultView::Continue() {
    // Comes before either way out, so the rewards are emitted while their labels still exist.
    for (const Ref<ItemLabelBase>& label : m_rewardLabels) {
        label->EmitRewards();
    }
    if (m_result == BattleResult::Win) {
        GameManager::Instance->ReturnHome();
        return;
    }
    // Either of these views may be absent, so each is tested before it is closed.
    if (IngameView::Instance) {
        IngameView::Instance->Close();
    }
    if (BattleBeginView::Instance) {
        BattleBeginView::Instance->Close();
    }
    Close();
    GameManager::Instance->Clear();
}

void LevelResultView::ShowOpponentProfile() {
    if (const Shared<Protocol::PlayerProfile>& opponent = GameManager::Instance->Opponent()) {
        ProfileView::Open(opponent->UserID);
    }
}

void LevelResultView::ShowAttackerProfile() {
    ProfileView::Open(Account::Instance->Profile()->UserID);
}
