/*
 * Keeps a list of the enabled colliders, which enabling appends to and disabling erases from, and
 * leaves the geometry of Contains to WorldBox.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/world_box.h"

namespace {

std::vector<BoxCollider*> enabledColliders;

} // namespace

bool BoxCollider::Contains(Vec2 worldPoint) const {
    return WorldBox(*this).Contains(worldPoint);
}

const std::vector<BoxCollider*>& BoxCollider::Enabled() {
    return enabledColliders;
}

void BoxCollider::OnEnable() {
    enabledColliders.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(enabledColliders, this);
}
