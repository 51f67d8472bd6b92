#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

class LineRenderer;

// The aim line: up to the first surface, and a little way past the bounce.
class Trajectory : public Component {
public:
    static constexpr float AssistMaxLength = 4;

    Ref<LineRenderer> m_trajectoryMain;
    Ref<LineRenderer> m_trajectoryAssist;
    LayerMask m_aimMask = AllLayers;
    Ref<Object> m_lineEnd;

    void UpdateTrajectory(Vec2 target);

private:
    void OnLateFrame() override;

    std::optional<CastHit> Cast(Vec2 origin, Vec2 direction) const;

    Vec2 m_dir{0};
};
