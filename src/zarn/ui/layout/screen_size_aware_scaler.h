#pragma once

#include "engine/scene/object.h"

class CanvasScaler;

namespace Zarn {

// Beside a canvas scaler: gives a physically large screen more room instead of larger controls.
class ScreenSizeAwareScaler : public Component {
public:
    static constexpr float MinFactor = 1;
    static constexpr float MaxFactor = 2;
    static constexpr float MinInches = 2.6f;
    static constexpr float MaxInches = 7.8f;

protected:
    void OnStart() override;

private:
    float Factor() const;

    Ref<CanvasScaler> m_canvasScaler;
    Vec2 m_referenceResolution{0};
};

} // namespace Zarn
