/*
 * Switches the play view to its journey tab and scrolls to the card of the endless campaign.
 */
#include "game/ui/battle/play/play_view.h"

#include "engine/ui/widgets/scroll_view.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/battles/campaigns.h"
#include "game/ui/battle/play/campaign_label.h"
#include "game/ui/common/scrolling/scroll_to.h"
#include "game/ui/common/selectors/tab_navigator.h"

void PlayView::GoToEternal() {
    m_navigator->SetActiveView(*m_journeyTab);
    // Inactive cards are searched too, and a card may have no campaign yet, hence the null test
    // before its type is compared.
    for (const CampaignLabel* label : m_journeyTab->Owner().FindAllInChildren<CampaignLabel>(Inactive::Include)) {
        if (label->GetCampaign() && label->GetCampaign()->TypeID == CampaignRow::Infinite->ID) {
            ScrollTo(*Ptr(label->Owner().FindInParents<ScrollView>()), label->Owner(), 1, 0.25f);
            return;
        }
    }
    throw std::logic_error("The play view has no card of the endless campaign");
}
