/*
 * Fills one of three panels ahead of a battle and shows it for a short while when the intro
 * starts. The Prepare methods only write texts and flags and choose the panel through
 * ShowContents; GameManager's signal later brings OnIntroStart, which switches m_content on and
 * leaves a tween to switch it off.
 */
#include "game/battle/ui/level_begin_overlay.h"

#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/ui/common/country_flag.h"
#include "zarn/data/text_localizer.h"

void LevelBeginOverlay::PrepareCampaign(const CampaignRow& campaign, int level) {
    m_textCampaignName->SetTextID(campaign.Name);
    m_textCampaignLevel->SetArguments(level);
    ShowContents(true, false);
}

// Both players, with the names and flags that the server gave them.
void LevelBeginOverlay::PrepareMultiplayer(const Protocol::PlayerProfile& opponent) {
    // A profile without a name gives an empty text, so the name from an earlier battle does not
    // stay.
    m_textOpponentName->SetText(opponent.UserName.value_or(""));
    m_flagOpponent->Prepare(opponent.CountryCode);
    const Shared<Protocol::PlayerProfile> self = Account::Instance->Profile();
    m_textPlayerName->SetText(self ? self->UserName.value_or("") : "");
    m_flagPlayer->Prepare(self ? self->CountryCode : std::nullopt);
    ShowContents(false, false, true);
}

void LevelBeginOverlay::OnEnable() {
    Observe(GameManager::OnIntroStart, &LevelBeginOverlay::OnIntroStart);
}

void LevelBeginOverlay::ShowContents(bool campaign, bool practice, bool multiplayer) {
    m_contentMultiplayer->SetActive(multiplayer);
    m_contentCampaign->SetActive(campaign);
    m_contentPractice->SetActive(practice);
}

void LevelBeginOverlay::OnIntroStart() {
    // Off and on again, so that its animation starts over.
    m_content->SetActive(false);
    m_content->SetActive(true);
    // A hide still pending from an earlier intro would otherwise switch the content off in the
    // middle of this one.
    m_hideTween.Stop();
    m_hideTween = Tween::Delay(this, 3, [this] { m_content->SetActive(false); });
}
