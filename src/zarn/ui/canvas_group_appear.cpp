/*
 * Raises the alpha of a canvas group from 0 to 1 over m_time seconds, adding the group if the
 * object lacks one.
 */
#include "zarn/ui/canvas_group_appear.h"

#include "engine/async/time.h"
#include "engine/ui/canvas_group.h"

namespace Zarn {

void CanvasGroupAppear::Appear() {
    if (!m_canvasGroup) {
        m_canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    }
    StartRoutine(Fade());
}

void CanvasGroupAppear::OnEnable() {
    if (m_onEnable) {
        Appear();
    }
}

Routine CanvasGroupAppear::Fade() {
    for (float t = 0; t < 1; t += Time::UnscaledDelta() / m_time) {
        m_canvasGroup->SetAlpha(t);
        co_await NextFrame();
    }
    // The loop ends without having written 1, so the last step is made here.
    m_canvasGroup->SetAlpha(1);
}

} // namespace Zarn
