/*
 * Builds one card for each arena that has a label prefab, when the list view is created. Enabling
 * the view searches those cards for the player's arena and scrolls to it. A second view shows one
 * arena's theme and chests.
 */
#include "game/ui/battle/arenas/arena_views.h"

#include "game/data/game_data.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/common/scrolling/scroll_to.h"

void ArenaView::OnCreate() {
    for (const Ptr<const ArenaRow> arena : GameData::Arenas) {
        // An arena without a prefab gets no card, so ScrollToCurrent finds no match for it and
        // leaves the list where it is.
        if (arena->LabelPrefab) {
            ArenaTitleLabel& label = arena->LabelPrefab.Instantiate(*m_labelParent);
            label.Owner().SetName(arena->IDText);
            label.Prepare(arena);
        }
    }
}

Routine ArenaView::ScrollToCurrent() {
    co_await NextFrame();
    const Ptr<const ArenaRow> current = Account::Instance->CurrentArena();
    for (const ArenaTitleLabel* label : m_labelParent->FindAllInChildren<ArenaTitleLabel>()) {
        if (current && label->Data()->ID == current->ID) {
            ScrollTo(*m_scrollRect, label->Owner(), 0.5f, 0.5f);
            break;
        }
    }
}

void ArenaInfoView::Prepare(Ptr<const ArenaRow> data) {
    ShowArenaTheme(*data, *m_textArenaName, *m_themeIcon);
    ShowVictoryChests(*data, *m_rewardsParent, {.showCount = false});
}
