#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/object.h"
#include "game/data/rows/tuples.h"
#include "zarn/core/singleton_behaviour.h"

class Image;
class ParticleSystem;

// A small copy of an item on its way to the counter that holds it.
class ItemParticle : public Component {
public:
    Ref<Object> m_visuals;
    Ref<ParticleSystem> m_disappearParticle;
    Ptr<const SFXParams> m_disappearSFX;

    virtual void Prepare([[maybe_unused]] Ptr<const ItemRow> data) {}
    void Emit() { Owner().SetActive(true); }
    // Bursts out in a random direction, is pulled to the world position `target` as `pull` rises, and is removed.
    void FlyTo(Vec3 target, Curve pull) { StartRoutine(Fly(target, std::move(pull))); }
    void Remove();

private:
    Routine Fly(Vec3 target, Curve pull);
    Routine Disappear();
};

// A flying card.
class ItemParticleCard : public ItemParticle {
public:
    Ref<Image> m_illustration;
    Ref<Image> m_frame;

    void Prepare(Ptr<const ItemRow> data) override;
};

// A flying icon.
class ItemParticleCurrency : public ItemParticle {
public:
    Ref<Image> m_icon;

    void Prepare(Ptr<const ItemRow> data) override;
};

// The places that particles fly to, which are its descendants by name. It also holds the particles while they fly.
class ItemParticleTargets : public SingletonBehaviour<ItemParticleTargets> {
public:
    Ref<Object> m_defaultTarget;

    Vec3 GetTarget(Ptr<const ItemRow> data) const;

private:
    void OnCreate() override;

    std::vector<Ref<Object>> m_targets;
};

// Sends received items flying from its own place, unless that is off the screen. It changes no state.
class ItemParticleEmitter : public Component {
public:
    // For each kind of item in one emission.
    static constexpr int MaxCount = 10;

    Curve m_evaluationCurve;

    static bool IsOnScreen(const Object& object);

    void Prepare(Ptr<const ItemRow> data, int count);
    void Emit();
    void Emit(const std::vector<ItemAmount>& data);

private:
    void CreateParticles(Ptr<const ItemRow> data, int count);

    Ptr<const ItemRow> m_data;
    int m_count = 1;
};
