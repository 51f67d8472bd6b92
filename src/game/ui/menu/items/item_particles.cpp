/*
 * Makes copies of received items fly from an emitter to a named target. The emitter checks that it
 * is on screen, asks the ItemParticleTargets singleton for the destination, and creates the
 * particles under that singleton's object. Each particle then runs its own routine: it flies,
 * removes itself, and may play a closing effect before its object is destroyed.
 */
#include "game/ui/menu/items/item_particles.h"

#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/render/world/particle_system.h"
#include "engine/ui/canvas.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/labels/sprite_utils.h"

namespace {

// A point inside the unit sphere, as seen from the front.
Vec3 RandomBurstDirection() {
    Vec3 point;
    // Draws from the cube until the point falls within the sphere, which avoids a bias towards the
    // corners. Dropping z afterwards leaves a length between 0 and 1, so some bursts are much
    // shorter than others.
    do {
        for (int axis = 0; axis < 3; ++axis) {
            point[axis] = Random::Range(-1.0f, 1.0f);
        }
    } while (glm::length(point) > 1);
    return {point.x, point.y, 0};
}

// Adds the object before its children, depth first, so an ancestor comes before its descendants in
// a search by name.
void CollectTree(Object& object, std::vector<Ref<Object>>& tree) {
    tree.emplace_back(object);
    for (Object* child : object.Children()) {
        CollectTree(*child, tree);
    }
}

} // namespace

void ItemParticle::Remove() {
    if (m_disappearSFX) {
        m_disappearSFX->Play();
    }
    if (m_disappearParticle) {
        // Destruction is left to the routine here, because destroying the object now would cut the
        // effect off.
        StartRoutine(Disappear());
    } else {
        Owner().Destroy();
    }
}

// The flight is in the parent's space, so that its distances are canvas units on every screen.
Routine ItemParticle::Fly(Vec3 target, Curve pull) {
    const Vec3 start = Owner().LocalPosition();
    const Vec3 end = Owner().Parent()->ToLocal(target);
    const Vec3 direction = RandomBurstDirection();
    // A direction of (0.6, 0, 0) and a random distance of 400 put this point 240 units to the
    // right of the start.
    const Vec3 shoot = start + direction * Random::Range(300.0f, 500.0f);
    const float endRotation = Random::Range(-30.0f, 30.0f);
    const Vec3 startScale = Owner().LocalScale();
    const float duration = Random::Range(1.3f, 1.7f);

    for (float timer = 0; timer < 1;) {
        // Progress runs from 0 to 1 whatever the frame rate: with a duration of 1.5 s, a frame of
        // 0.03 s adds 0.02. The last step can go slightly past 1, hence the clamp on the rotation.
        timer += Time::Delta() / duration;
        const float pulled = pull.Evaluate(timer);
        // Two blends are nested: the aim moves from the burst point to the target as the curve
        // rises, and the particle moves from its start to that aim. With start 0, burst 240,
        // target 1000, curve 0.25 and progress 0.5, the aim is 430 and the position 215.
        Owner().SetLocalPosition(Math::Lerp(start, Math::Lerp(shoot, end, pulled), timer));
        Owner().SetLocalScale(Math::Lerp(startScale, startScale * 0.5f, pulled));
        Owner().SetLocalRotation(Math::RotationZ(Math::Clamp01(timer) * endRotation));
        co_await NextFrame();
    }
    Remove();
}

Routine ItemParticle::Disappear() {
    // Hides only the visuals, since the effect has to keep playing until its duration is over.
    m_visuals->SetActive(false);
    m_disappearParticle->Play();
    co_await WaitSeconds(m_disappearParticle->Duration());
    Owner().Destroy();
}

void ItemParticleCard::Prepare(Ptr<const ItemRow> data) {
    SpriteUtils::Show(*m_illustration, data->Illustration);
    SpriteUtils::Show(*m_frame, data->Rarity ? data->Rarity->Frame : nullptr);
}

void ItemParticleCurrency::Prepare(Ptr<const ItemRow> data) {
    SpriteUtils::Show(*m_icon, data->Icon);
}

Vec3 ItemParticleTargets::GetTarget(Ptr<const ItemRow> data) const {
    const auto named = std::ranges::find_if(
        m_targets, [&](const Ref<Object>& target) { return target && target->Name() == data->ParticleTarget; });
    // The default target has to be set, as it is used without a check when no name matches.
    return (named != m_targets.end() ? *named : m_defaultTarget)->Position();
}

void ItemParticleTargets::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Gathered once, at creation, so particles that are added under this object later are not
    // taken for targets.
    CollectTree(Owner(), m_targets);
}

bool ItemParticleEmitter::IsOnScreen(const Object& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    if (!canvas) {
        return false;
    }
    const Rect screen = canvas->Root().Owner().GetRect().WorldBounds();
    const Vec2 point(object.Position());
    // The extra comparisons keep the right and top edges out. An object without a canvas counts as
    // off screen.
    return screen.Contains(point) && point.x < screen.Max.x && point.y < screen.Max.y;
}

void ItemParticleEmitter::Prepare(Ptr<const ItemRow> data, int count) {
    m_data = data;
    m_count = count;
}

void ItemParticleEmitter::Emit() {
    Emit({{m_data, m_count}});
}

void ItemParticleEmitter::Emit(const std::vector<ItemAmount>& data) {
    if (!ItemParticleTargets::Instance || !IsOnScreen(Owner())) {
        return;
    }
    for (const ItemAmount& line : data) {
        if (line.Item && line.Item->ParticlePrefab) {
            // A count of 0 still sends one particle, and 250 sends 10.
            CreateParticles(line.Item, std::clamp(line.Count, 1, MaxCount));
        }
    }
}

void ItemParticleEmitter::CreateParticles(Ptr<const ItemRow> data, int count) {
    const ItemParticleTargets& targets = *ItemParticleTargets::Instance;
    const Vec3 target = targets.GetTarget(data);
    for (int i = 0; i < count; ++i) {
        ItemParticle& particle = data->ParticlePrefab.Instantiate(targets.Owner());
        particle.Owner().SetPosition(Owner().Position());
        particle.Prepare(data);
        particle.Emit();
        // The flight takes its starting position and scale from the object, so both are set before
        // FlyTo.
        particle.Owner().SetLocalScale(Random::Range(0.8f, 1.0f));
        particle.FlyTo(target, m_evaluationCurve);
    }
}
