/*
 * Multiplies the canvas scaler's reference resolution once, at start, by a factor that grows with
 * the screen's physical size.
 */
#include "zarn/ui/layout/screen_size_aware_scaler.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace Zarn {

void ScreenSizeAwareScaler::OnStart() {
    m_canvasScaler = Owner().Get<CanvasScaler>();
    m_referenceResolution = m_canvasScaler->m_referenceResolution;
    m_canvasScaler->m_referenceResolution = m_referenceResolution * Factor();
}

float ScreenSizeAwareScaler::Factor() const {
    if (Screen::Dpi <= 0) {
        return MinFactor;
    }
    // The match setting weighs width against height. A result of 5.2 inches lies halfway between
    // the limits and gives 1.5.
    const float inches = Math::Lerp(Screen::Size.x, Screen::Size.y, m_canvasScaler->m_match) / Screen::Dpi;
    return Math::Lerp(MinFactor, MaxFactor, Math::InverseLerp(MinInches, MaxInches, inches));
}

} // namespace Zarn
