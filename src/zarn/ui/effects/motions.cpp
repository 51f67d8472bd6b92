/*
 * Moves and turns objects a little each frame, and keeps launching moving copies of a prefab.
 */
#include "zarn/ui/effects/motions.h"

#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/render/world/camera.h"

namespace Zarn {
namespace {

Quat FromAngles(Vec3 degrees) {
    return Quat(glm::radians(degrees));
}

} // namespace

void Move::OnFrame() {
    // Speed is in the object's own axes, so turning the object turns its path.
    Owner().SetPosition(Owner().Position() + Owner().Rotation() * Speed * Time::Delta());
}

void Rotate::OnFrame() {
    // Normalizing stops rounding errors from building up over many frames.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * FromAngles(m_speed * Time::Delta())));
}

void RotateRandom::OnStart() {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        m_speed[axis] = Random::Range(m_speedMin[axis], m_speedMax[axis]);
    }
}

void Oscillate::OnFrame() {
    // At a speed of 0.5 a full swing takes 2 seconds. The sine's range of -1 to 1 is then mapped
    // to 0 to 1 for the blend.
    const auto swing = static_cast<float>(std::sin(2 * Math::Pi * m_speed * Time::Now()));
    Owner().SetRotation(FromAngles(Math::Lerp(m_from, m_to, (swing + 1) / 2)));
}

void Billboard::OnLateFrame() {
    if (const auto camera = Camera::Main()) {
        Owner().SetRotation(camera->Owner().Rotation() * FromAngles({0, 180, 0}));
    }
}

Routine RepeatAnimation::Repeat() {
    while (true) {
        Move& copy = m_prefab.Instantiate(Owner());
        copy.Speed = m_speed;
        copy.Owner().SetActive(true);
        // Copies overlap when the delay is shorter than the duration: 3 seconds and a delay of 1
        // keep about three alive.
        copy.Owner().Destroy(m_duration);
        co_await WaitSeconds(m_delay);
    }
}

} // namespace Zarn
