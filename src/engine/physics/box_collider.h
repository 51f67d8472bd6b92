#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

// A set of layers, a bit for each. What they mean is up to the game.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

// A box in the world's xy plane that casts can hit while it is enabled. It follows its object's position, scale and
// rotation about z.
class BoxCollider : public Component {
public:
    Vec2 m_size;
    Vec2 m_offset{0};
    LayerMask m_layer;

    explicit BoxCollider(Vec2 size = Vec2(1), LayerMask layer = 1) : m_size(size), m_layer(layer) {}

    // The edge counts as inside. Answers while disabled too.
    bool Contains(Vec2 worldPoint) const;

    // In the order of enabling.
    static const std::vector<BoxCollider*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
