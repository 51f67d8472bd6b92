/*
 * Keeps idle instances by template and remembers which template each lent one came from, so that
 * Free needs only the object. The shared pool creates one instance per template at the first
 * request and returns that one from then on.
 */
#include "game/battle/fx/effect_pool.h"

#include "base/log.h"

Object& EffectPool::Get(const Template<>& source, Vec3 position, Quat rotation, Object* parent) {
    std::vector<Ref<Object>>& free = m_available[source];
    if (free.empty()) {
        // Inactive, so that it is in its place by the time it is enabled.
        free.emplace_back(source.Instantiate(Owner(), [](Object& root) { root.SetActive(false); }));
    }
    Object& instance = *free.back();
    free.pop_back();

    m_inUse.emplace(instance, source);
    instance.SetParent(parent);
    instance.SetPosition(position);
    instance.SetRotation(rotation);
    instance.SetActive(true);
    return instance;
}

void EffectPool::Free(Object& obj) {
    // Extracting ends the loan, so freeing the same object twice logs an error instead of listing
    // it as available twice.
    const auto loan = m_inUse.extract(obj);
    if (!loan) {
        Log::Error("Trying to return non-pooled {} into EffectPool", obj.Name());
        return;
    }
    obj.SetActive(false);
    obj.SetParent(&Owner());
    m_available[loan.mapped()].emplace_back(obj);
}

Object& SharedEffectPool::InstanceOf(const Template<>& source) {
    Ref<Object>& instance = m_effects[source];
    if (!instance) {
        instance = source.Instantiate(Owner());
    }
    return *instance;
}
