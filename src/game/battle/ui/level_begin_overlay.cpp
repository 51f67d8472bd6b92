#include "game/battle/ui/level_begin_overlay.h"

#include "game/battle/game_manager.h"
#include "game/data/rows/level_rows.h"
#include "zarn/data/text_localizer.h"

void LevelBeginOverlay::PrepareCampaign(const CampaignRow& campaign, int level) {
    m_textCampaignName->SetTextID(campaign.Name);
    m_textCampaignLevel->SetArguments(level);
    ShowContents(true, false);
}

void LevelBeginOverlay::OnEnable() {
    Observe(GameManager::OnIntroStart, &LevelBeginOverlay::OnIntroStart);
}

void LevelBeginOverlay::ShowContents(bool campaign, bool practice) {
    m_contentCampaign->SetActive(campaign);
    m_contentPractice->SetActive(practice);
}

void LevelBeginOverlay::OnIntroStart() {
    // Off and on again, so that its animation starts over.
    m_content->SetActive(false);
    m_content->SetActive(true);
    m_hideTween.Stop();
    m_hideTween = Tween::Delay(this, 3, [this] { m_content->SetActive(false); });
}
