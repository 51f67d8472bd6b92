#pragma once

#include "base/color.h"
#include "engine/scene/object.h"
#include "zarn/core/utils/random_picks.h"

class CanvasGroup;

// Small helpers for objects and interface elements.
namespace Zarn::Extensions {

template <class T>
T& AddOrGetComponent(const Component& behaviour) {
    return behaviour.Owner().GetOrAdd<T>();
}

// From the last child to the first: after the frame's updates, or at once.
void DestroyAllChildren(Object& root);
void DestroyAllChildrenImmediate(Object& root);

// Destroys every object of the tree that carries a T, the root and inactive ones included, after the frame's updates.
template <class T>
void DestroyAllChildrenWith(Object& root) {
    for (T* component : root.FindAllInChildren<T>(Inactive::Include)) {
        component->Owner().Destroy();
    }
}

// A group that is not enabled fades to `alpha` and lets the pointer through.
void SetInteractable(CanvasGroup& group, bool enabled, float alpha);

// The text inside a colour tag.
std::string ToColor(std::string_view text, Color color);

} // namespace Zarn::Extensions
