/*
 * Shows the player's name and tag beside the next unclaimed level reward, and claims that reward.
 * Both parts are drawn on enable, after joining an instance and on their own account event.
 * Claiming redraws nothing itself: the view changes when one of those events fires.
 */
#include "game/ui/social/account/account_view.h"

#include "engine/ui/text.h"
#include "game/data/bundles.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/ui/common/effects/highlights.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/profile_view.h"
#include "game/ui/social/settings/insert_name_dialog.h"
#include "zarn/data/text_localizer.h"

void AccountView::EditName() {
    Open<InsertNameDialog>();
}

void AccountView::ShowProfile() {
    ProfileView::Open(Account::Instance->Profile()->UserID);
}

void AccountView::ClaimXPReward() {
    // The effects start before the claim, because a refresh destroys these labels and empties the
    // list.
    for (const Ref<ItemLabelBase>& label : m_itemLabels) {
        label->EmitRewards();
    }
    m_flash->Play();
    Account::Instance->ClaimPlayerLevelReward();
}

void AccountView::OnEnable() {
    Observe(Account::OnNameChange, &AccountView::RefreshName);
    Observe(Account::OnXPChange, &AccountView::RefreshReward);
    Observe(InstanceSystem::OnInstanceJoined, &AccountView::RefreshName);
    Observe(InstanceSystem::OnInstanceJoined, &AccountView::RefreshReward);
    RefreshName();
    RefreshReward();
}

void AccountView::RefreshName() {
    const Protocol::PlayerProfile& profile = *Account::Instance->Profile();
    m_textPlayerName->SetText(profile.UserName.value_or(""));
    m_playerTag->Prepare(profile.PlayerTag);
}

void AccountView::RefreshReward() {
    const int claimed = Account::Instance->LastClaimedLevelReward();
    // Looks for the level right after the last claimed one: with 4 claimed, it finds the row of
    // level 5, as 5 - 1 = 4.
    const auto next = std::ranges::find(GameData::PlayerLevels, claimed, [](auto row) { return row->Level - 1; });
    const bool exists = next != GameData::PlayerLevels.end();
    // With 4 claimed, a player at level 5 can claim now; one at level 4 only sees the reward as
    // the next one.
    const bool claimable = exists && claimed < Account::Instance->CurrentLevel()->Level;
    m_buttonClaim->SetActive(claimable);
    if (claimable) {
        m_textRewardHeading->SetTextAndArguments("MI_LEVEL_X_REWARD", (*next)->Level);
    } else {
        m_textRewardHeading->SetTextAndArguments("MI_NEXT_LEVEL_REWARD");
    }

    // Cleared before the early return, so that no old reward stays when there is no further level
    // or its row has no reward.
    m_rewardParent->DestroyChildren();
    m_itemLabels.clear();
    if (!exists || !(*next)->Reward) {
        return;
    }
    for (const auto& [typeID, count] : Bundles::Simplify(Bundles::Evaluate((*next)->Reward))) {
        // An item for which no label is created is left out, so m_itemLabels holds no null for
        // ClaimXPReward to call.
        if (auto* label =
                ItemLabelBase::Create(GameData::Items.Find(typeID), count, *m_rewardParent, {.showName = false})) {
            m_itemLabels.emplace_back(label);
        }
    }
}
