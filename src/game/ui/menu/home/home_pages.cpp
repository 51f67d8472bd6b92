/*
 * Runs the play page and the attack page of the home screen. Play goes on only if the projectile
 * check passes, then picks between the mode choice and the trainer. On enabling, the play page
 * hands its chest slots their places once and sets its chat button, which it sets again when the
 * chat placement setting changes.
 */
#include "game/ui/menu/home/home_pages.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/menu/shop/chest_slot.h"

#include "game/data/rows/level_rows.h"
#include "game/systems/battles/campaigns.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/play/play_buttons.h"
#include "game/ui/battle/play/play_view.h"
#include "game/ui/menu/home/chat_placement.h"
#include "zarn/net/services/settings.h"

void PlayScreen::Play() {
    if (!ButtonPlay::RequireProjectile()) {
        return;
    }
    if (Campaigns::Instance->IsCompleted(CampaignRow::Trainer)) {
        Zarn::View::Open<PlayView>();
    } else {
        ButtonPlay::StartTrainer();
    }
}

void PlayScreen::OnActive() {
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnPlayScreen, true);
}

void PlayScreen::OnEnable() {
    Observe(Zarn::Settings::OnChange, &PlayScreen::OnSettingChange);
    PrepareChestSlots();
    Refresh();
}

// The slots stand for the chest places 0, 1, 2... in the order in which they are laid out.
void PlayScreen::PrepareChestSlots() {
    // While the lock box row is missing the flag stays false, so a later OnEnable tries again.
    // Once set, it keeps the slots from being prepared twice.
    if (m_chestSlotsPrepared || !InventoryContextRow::LockBox) {
        return;
    }
    m_chestSlotsPrepared = true;
    int index = 0;
    // Inactive slots are counted too. Otherwise a hidden slot would shift the index of those after
    // it.
    for (ChestSlot* slot : Owner().FindAllInChildren<ChestSlot>(Inactive::Include)) {
        slot->Prepare(InventoryContextRow::LockBox, index++);
    }
}

void PlayScreen::OnSettingChange(int id, int64_t) {
    if (ChatPlacement::IsSetting(id)) {
        Refresh();
    }
}

// HUD::SetChatButton hides the top bar's chat button in the case in which this one is shown, so
// the two take turns.
void PlayScreen::Refresh() {
    if (m_chatButton) {
        m_chatButton->SetActive(ChatPlacement::IsOnPlayPage());
    }
}

void OffenseScreen::OnActive() {
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnOffenseScreen, false);
}
