#pragma once

#include "engine/scene/template.h"
#include "zarn/core/singleton_behaviour.h"

#include <unordered_map>

// Marks a template that is meant to be taken from the EffectPool.
class EffectPoolObject : public Component {};

// Lends out instances of templates. They are never destroyed, only deactivated and lent again.
class EffectPool : public SingletonBehaviour<EffectPool> {
public:
    const auto& Available() const { return m_available; }
    const auto& InUse() const { return m_inUse; }

    // The position and rotation are in the world. Without a parent, the instance is a root of the scene.
    Object& Get(const Template<>& source, Vec3 position, Quat rotation, Object* parent);
    template <std::derived_from<Component> T>
    T& Get(const Template<T>& source, Vec3 position, Quat rotation, Object* parent) {
        return Get(Template<>(source), position, rotation, parent).Get<T>();
    }

    // An object that is not on loan is logged and left alone.
    void Free(Object& obj);
    void Free(Component& component) { Free(component.Owner()); }

private:
    std::unordered_map<Template<>, std::vector<Ref<Object>>> m_available;
    std::unordered_map<Ref<Object>, Template<>> m_inUse;
};

// Holds one instance of each template, for all to use at once.
class SharedEffectPool : public SingletonBehaviour<SharedEffectPool> {
public:
    const auto& Effects() const { return m_effects; }

    // Null when the template's root has no T.
    template <std::derived_from<Component> T>
    T* Get(const Template<T>& source) {
        return InstanceOf(source).template Find<T>();
    }

private:
    Object& InstanceOf(const Template<>& source);

    std::unordered_map<Template<>, Ref<Object>> m_effects;
};
