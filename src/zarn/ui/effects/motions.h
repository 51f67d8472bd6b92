#pragma once

#include "engine/scene/template.h"

// All of these follow game time. Angles are Euler angles in degrees.
namespace Zarn {

// Moves steadily along its own axes.
class Move : public Component {
public:
    Vec3 Speed{0};

private:
    void OnFrame() override;
};

// Turns steadily about its own axes.
class Rotate : public Component {
public:
    Vec3 m_speed{0};

private:
    void OnFrame() override;
};

// Turns at a speed that is drawn for each axis when it starts.
class RotateRandom : public Rotate {
public:
    Vec3 m_speedMin{0};
    Vec3 m_speedMax{0};

private:
    void OnStart() override;
};

// Swings between two rotations in the world.
class Oscillate : public Component {
public:
    Vec3 m_from{0};
    Vec3 m_to{0};
    // Full swings a second.
    float m_speed = 1;

private:
    void OnFrame() override;
};

// Keeps facing the main camera.
class Billboard : public Component {
private:
    void OnLateFrame() override;
};

// Sends out a moving copy of a template every m_delay seconds; each lives for m_duration.
class RepeatAnimation : public Component {
public:
    Template<Move> m_prefab;
    Vec3 m_speed{0};
    float m_delay = 0;
    float m_duration = 0;

private:
    void OnEnable() override { StartRoutine(Repeat()); }
    void OnDisable() override { StopRoutines(); }

    Routine Repeat();
};

} // namespace Zarn
