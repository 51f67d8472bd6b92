/*
 * Shows the player's level and the progress within it, computed from the experience held in the
 * inventory, and refreshes on enable, on experience changes and on joining an instance.
 */
#include "game/ui/social/profile/xp_label.h"

#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/ui/common/labels/notification_badge.h"
#include "platform/text/format.h"

void XPLabel::Refresh() {
    if (m_highlight) {
        m_highlight->SetActive(NotificationBadges::Instance->Get(m_notification->Paths(), true, true).Total() > 0);
    }

    const int total = Inventory::Instance->Count(CurrencyItemRow::Xp);
    const Ptr<const PlayerLevelRow> level = Account::GetLevelFromXP(total);
    // Progress counts from the start of the level: a total of 250 with a LowerBound of 200 and a
    // ToNext of 100 shows "50/100".
    const int gained = total - level->LowerBound;
    m_textLevel->SetText(std::to_string(level->Level));
    m_textXP->SetText(Formatting::Format("{0}/{1}", gained, level->ToNext));
    // The range goes first, so that the value is set against the new level's range.
    m_slider->SetMaxValue(level->ToNext);
    m_slider->SetValue(gained);

    m_notification->Owner().SetActive(m_clickable);
    m_button->SetInteractable(m_clickable);
}

void XPLabel::OnEnable() {
    Observe(Account::OnXPChange, &XPLabel::Refresh);
    Observe(InstanceSystem::OnInstanceJoined, &XPLabel::Refresh);
    Refresh();
}
