/*
 * Fills the campaign and ranked cards of the play menu whenever they are enabled. The campaign
 * card only looks up its campaign and hands it to the shared campaign label. The ranked card draws
 * the arena and its chests, then sets its lock from the inventory.
 */
#include "game/ui/battle/play/game_mode_labels.h"

#include "engine/ui/canvas_group.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/items/inventory.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/battle/play/campaign_label.h"
#include "game/ui/battle/play/play_buttons.h"
#include "zarn/data/text_localizer.h"

void GameModeLabelCampaign::OnEnable() {
    m_campaignLabel->Prepare(Campaigns::Instance->Get(GetCampaignRow(m_campaignID)));
}

void GameModeLabelMultiplayer::Refresh() {
    // Without a current arena the texts and chests stay as they were, but the lock is still worked
    // out.
    if (const Ptr<const ArenaRow> arena = Account::Instance->CurrentArena()) {
        m_textArena->SetTextID(arena->IDText);
        ShowArenaTheme(*arena, *m_textThemeName, *m_themeBG);
        ShowVictoryChests(*arena, *m_rewardParent, {.showName = false, .showCount = false});
    }
    const auto defenders = std::ranges::count_if(Inventory::Instance->Items(), [](const Shared<InventoryItem>& item) {
        return dynamic_cast<const LevelBlockItemRow*>(item->Data.Get()) != nullptr;
    });
    // With a MaxSize of 5, four defenders keep the card locked and five open it. Without a MaxSize
    // the limit is 0, so the card is open.
    SetLocked(defenders < InventoryContextRow::LoadoutLevelBlock->MaxSize.value_or(0));
}

void GameModeLabelMultiplayer::OnCreate() {
    m_buttonPlay->PrepareMultiplayer();
}

void GameModeLabelMultiplayer::SetLocked(bool locked) {
    SetCardLocked(*m_contentLocked, m_canvasGroup.Get(), locked);
}
