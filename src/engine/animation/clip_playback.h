#pragma once

#include "engine/animation/animation_clip.h"

// One clip being played on one object tree. Tracks and events can run any code, including code that halts or replaces
// the playback, so callers hold it by shared_ptr.
class ClipPlayback {
public:
    // Takes over from `previous`, if any, and blends from the pose that is showing for `blendTime` seconds. Nothing is
    // shown until the first Seek.
    ClipPlayback(AnimationClip clip, Object& root, ClipPlayback* previous, float blendTime);

    const AnimationClip& Clip() const { return m_clip; }
    bool IsRunning() const { return m_running; }
    // The times that the clip has been played through; it stays at 1 for one that does not loop.
    float NormalizedTime() const;

    // Shows the pose at `time` and runs on from there. Events before it are passed over.
    void Seek(float time);
    void Advance(float seconds);
    void Halt();
    // Asks for the bindings, a little before Advance.
    void FetchAhead() const;

private:
    void Show();
    void RaiseEvents(float upTo);

    AnimationClip m_clip;
    Object& m_root;
    std::vector<std::unique_ptr<AnimationClip::Binding>> m_bindings;
    float m_blendTime;
    float m_blendLeft;
    float m_time = 0;
    int m_rounds = 0;
    size_t m_nextEvent = 0;
    // Counts seeks and halts, so that a pass can tell that it has been overtaken.
    int m_jumps = 0;
    bool m_running = false;
};
