#pragma once

#include "engine/scene/object.h"

class CanvasGroup;

namespace Zarn {

// Fades the canvas group of its object in, in unscaled time.
class CanvasGroupAppear : public Component {
public:
    bool m_onEnable = false;
    float m_time = 0.3f;

    void Appear();

protected:
    void OnEnable() override;

private:
    Routine Fade();

    Ref<CanvasGroup> m_canvasGroup;
};

} // namespace Zarn
