/*
 * Fills the scrolling list of a campaign's level rewards: the button opens the view with its
 * campaign, and the view, as item source, prepares a pooled label for each valid index.
 */
#include "game/ui/menu/rewards/reward_list_view.h"

#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/ui/menu/rewards/reward_list.h"
#include "zarn/data/text_localizer.h"

void RewardListLabel::Prepare(int index, const Shared<Campaign>& campaign, Ptr<const LevelRow> level) {
    m_textLevel->SetArguments(index);
    m_contentCompleted->SetActive(index <= campaign->LastCompleted);
    m_rewardList->Prepare(level ? *level : LevelRow(),
                          campaign->Arena ? campaign->Arena : Account::Instance->CurrentArena());
}

void RewardListView::Prepare(Shared<Campaign> campaign) {
    if (campaign != m_campaign) {
        m_campaign = std::move(campaign);
        m_scrollRecycler->SetItemSource(this);
    }
    // Rebuilt even for the same campaign, as LastCompleted may have moved on since.
    m_scrollRecycler->Rebuild(true);
}

bool RewardListView::TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) {
    if (!m_campaign || !m_campaign->Data) {
        return false;
    }
    const auto& steps = m_campaign->CurrentCampaignLevels();
    if (index < 0 || index >= std::ssize(steps)) {
        return false;
    }
    const auto& levels = steps[index]->Levels;
    // Index 0 is shown as level 1, and is marked complete from LastCompleted 1 on. A step with
    // several levels shows the first one's rewards.
    recycler.GetPooledItem(m_labelPrefab, index, item)
        .Prepare(index + 1, m_campaign, levels.empty() ? nullptr : levels.front());
    return true;
}

void RewardsListButton::OnClick() {
    Zarn::View::Open<RewardListView>(m_campaign);
}
