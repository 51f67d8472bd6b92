/*
 * Keeps campaign cards in step with the player's campaigns. A card is handed a campaign, draws
 * itself from it, and draws itself again when that campaign is updated, when the player's level
 * changes or when the card is enabled. Drawing starts with the heading, and goes on to levels,
 * lock and buttons only while the campaign is unfinished. A reroll is sent to the server, and the
 * card changes when the campaign events come back. A smaller label follows one campaign by its
 * text ID and shows only the progress.
 */
#include "game/ui/battle/play/campaign_label.h"

#include "engine/animation/animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/instance_system.h"
#include "game/ui/battle/play/level_label.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/common/popups/show_info_view.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/rewards/reward_list.h"
#include "game/ui/menu/rewards/reward_list_view.h"
#include "zarn/data/text_localizer.h"

// Without a canvas group only the lock object is switched; the card is not dimmed and its input is
// not blocked here.
void SetCardLocked(Object& lock, CanvasGroup* card, bool locked) {
    lock.SetActive(locked);
    if (card) {
        card->SetInteractable(!locked);
        card->SetBlocksRaycasts(!locked);
        card->SetAlpha(locked ? 0.85f : 1);
    }
}

Ptr<const CampaignRow> GetCampaignRow(const std::string& idText) {
    for (const Ptr<const CampaignRow> row : GameData::Campaigns) {
        if (row->IDText == idText) {
            return row;
        }
    }
    throw std::out_of_range("There is no campaign '" + idText + "'");
}

void RerollFX::PlayEffects() {
    m_rerollSFX->Play();
    m_rerollAnim->Play(m_rerollClipReset);
    m_rerollAnim->Play(m_rerollClipPlay);
}

void RerollFX::OnEnable() {
    m_rerollAnim->Play(m_rerollClipReset);
}

void CampaignLabel::Prepare(Shared<Campaign> campaign) {
    m_campaign = std::move(campaign);
    Refresh();
}

void CampaignLabel::Refresh() {
    // OnEnable may get here before Prepare has supplied a campaign.
    if (!m_campaign || !m_campaign->Data) {
        return;
    }
    // The lock is cleared first because ShowRequirement sets it only when the campaign has a level
    // requirement, and is skipped for a completed one. Otherwise a lock from an earlier state
    // would stay.
    SetLocked(false);
    ShowHeading();
    if (!m_campaign->IsCompleted()) {
        ShowLevels();
        ShowRequirement();
        ShowButtons();
    }
}

void CampaignLabel::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &CampaignLabel::OnInstanceJoined);
    Observe(Campaigns::OnUpdate, &CampaignLabel::OnUpdate);
    Observe(Campaigns::OnReroll, &CampaignLabel::OnReroll);
    Observe(Account::OnPlayerLevelChanged, &CampaignLabel::Refresh);
    Refresh();
}

void CampaignLabel::OnInstanceJoined() {
    if (!m_campaign) {
        return;
    }
    // Looks for the entry of the same type and event in the joined state and adopts it. OnUpdate
    // and OnReroll compare pointers, so a card that kept an old object would ignore events about
    // its replacement. With no match the card keeps what it has.
    const Shared<Campaign> successor = Campaigns::Instance->State().FindFirst([&](const Campaign& campaign) {
        return campaign.TypeID == m_campaign->TypeID && campaign.EventID == m_campaign->EventID;
    });
    if (successor) {
        Prepare(successor);
    }
}

void CampaignLabel::OnUpdate(const Shared<Campaign>& campaign) {
    if (campaign == m_campaign) {
        Refresh();
    }
}

void CampaignLabel::OnReroll(const Shared<Campaign>& campaign) {
    if (campaign == m_campaign) {
        m_rerollFX->PlayEffects();
    }
}

void CampaignLabel::ShowHeading() {
    if (m_notification) {
        const std::optional<std::string> path = m_campaign->NotificationPath();
        // An empty list replaces the path of a campaign shown earlier when this one has none.
        m_notification->SetPath(path ? std::vector{*path} : std::vector<std::string>());
    }
    if (m_textName) {
        m_textName->SetTextID(m_campaign->Data->Name);
    }
    if (m_content) {
        m_content->SetActive(!m_campaign->IsCompleted());
    }
    if (m_completedContent) {
        m_completedContent->SetActive(m_campaign->IsCompleted());
    }
    // These two are filled in only for an unfinished campaign.
    if (m_textLevel) {
        m_textLevel->Owner().SetActive(!m_campaign->IsCompleted());
    }
    if (m_infoButton) {
        m_infoButton->Owner().SetActive(!m_campaign->IsCompleted());
    }
    if (m_rewardsListButton) {
        m_rewardsListButton->Prepare(m_campaign);
    }
}

void CampaignLabel::ShowLevels() {
    for (int index = 0; index < std::ssize(m_levelLabels); ++index) {
        m_levelLabels[index]->Prepare(m_campaign, index);
    }

    // The first level on offer decides the look of the whole card, both the objects for its battle
    // parameters and the background. If it has no parameters, all of those objects are hidden.
    const Campaign::RandomParameters first = m_campaign->GetRandomParameters(0);
    const Ptr<const IngameParametersRow> params = first.LevelData->IngameParams;
    for (const ParamsSpecificObjects& entry : m_paramsObjects) {
        for (const Ref<Object>& object : entry.Objects) {
            object->SetActive(params && params->IDText == entry.ParamsID);
        }
    }
    if (m_textLevel) {
        // The first number is the level to play next, not the count of finished ones: with
        // LastCompleted at 2 and five levels, the arguments are 3 and 5.
        m_textLevel->SetArguments(m_campaign->LastCompleted + 1,
                                  static_cast<int>(m_campaign->CurrentCampaignLevels().size()));
    }
    // A theme without an illustration leaves the present sprite in place.
    if (m_themeBG && first.ThemeData && first.ThemeData->Illustration) {
        m_themeBG->SetSprite(first.ThemeData->Illustration);
    }
}

void CampaignLabel::ShowRequirement() {
    if (const Ptr<const PlayerLevelRow> required = m_campaign->Data->PlayerLevelRequirement) {
        m_textXPLock->SetArguments(required->Level);
        // OnEnable ties the player level event to Refresh, so the lock is worked out again as soon
        // as the level changes.
        SetLocked(!Account::Instance->IsPlayerLevelRequirementMet(required));
    }
}

void CampaignLabel::ShowButtons() {
    const CampaignRow& data = *m_campaign->Data;
    if (m_infoButton) {
        m_infoButton->Prepare(data.Name, data.Description);
    }
    if (m_rerollButton) {
        m_rerollButton->Owner().SetActive(data.RerollCost.has_value());
        if (data.RerollCost) {
            m_rerollButton->Prepare(Price(*data.RerollCost), Bind(this, &CampaignLabel::Reroll), false);
            // Gives back the input that Reroll took away, so the button works again after the next
            // refresh of an unfinished campaign.
            m_rerollButton->SetInput(true);
        }
    }
}

void CampaignLabel::SetLocked(bool locked) {
    SetCardLocked(*m_contentLocked, m_canvasGroup.Get(), locked);
}

void CampaignLabel::Reroll() {
    // Input goes off before the request is sent, so that a second press does not ask for another
    // reroll while the first is under way.
    m_rerollButton->SetInput(false);
    Tell(Protocol::RerollCampaignLevel{.CampaignID = m_campaign->CampaignID});
}

void CampaignCompletionLabel::Refresh() {
    // If the player has no such campaign, the label keeps what it last showed.
    if (const Shared<Campaign> campaign = Campaigns::Instance->Get(GetCampaignRow(m_campaignID))) {
        Refresh(*campaign);
    }
}

void CampaignCompletionLabel::Refresh(const Campaign& campaign) {
    const int levels = static_cast<int>(campaign.CurrentCampaignLevels().size());
    m_slider->SetMaxValue(levels);
    m_slider->SetValue(campaign.LastCompleted);
    // The text is capped, so 6 completed out of 5 reads "5/5"; the slider is given the uncapped
    // number.
    m_text->SetText(Formatting::Format("{0}/{1}", std::min(campaign.LastCompleted, levels), levels));
}

void CampaignCompletionLabel::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, [this] { Refresh(); });
    Observe(Campaigns::OnUpdate, &CampaignCompletionLabel::OnUpdate);
    Refresh();
}

void CampaignCompletionLabel::OnUpdate(const Shared<Campaign>& campaign) {
    // An event's campaign may share the type, but this label follows only the one without an
    // event.
    if (!campaign->EventID && campaign->TypeID == GetCampaignRow(m_campaignID)->ID) {
        Refresh(*campaign);
    }
}
