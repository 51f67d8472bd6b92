#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

// What a block throws at the hero. It comes from the EffectPool, and returns there by itself.
class MonsterProjectile : public Component {
public:
    // World units a second.
    float m_initialSpeed = 1;

    void Prepare(Vec3 position, Vec3 target, float damage);

protected:
    void OnDisable() override;

private:
    void OnArrive();

    float m_damage = 0;
    Tween m_tween;
};
