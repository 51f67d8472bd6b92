/*
 * Checks its content in the frame update, so a search that ends with the timer at 0.2 stays
 * covered until the timer passes the default 0.5.
 */
#include "game/ui/battle/matchmaking/matchmaking_overlay.h"

#include "engine/async/time.h"
#include "engine/scene/object.h"

void MatchmakingOverlay::Show() {
    m_searching = true;
    m_timer = 0;
    m_content->SetActive(true);
}

void MatchmakingOverlay::OnFrame() {
    if (m_content->IsActive()) {
        m_timer += Time::Delta();
        m_content->SetActive(m_searching || m_timer <= m_minimumTimeVisible);
    }
}
