#pragma once

#include "engine/animation/animation_clip.h"

class ClipPlayback;

// What Animation and Animator share: one clip at a time on this object's tree. It advances only while enabled, and
// costs nothing while no clip is running.
class ClipPlayer : public Component {
public:
    float m_speed = 1;
    // Keeps it going while game time stands still.
    bool m_unscaledTime = false;

    bool IsPlaying() const;
    // The times that the clip has been played through; it stays at 1 for one that does not loop.
    float NormalizedTime() const;

    // For the frame loop.
    static void AdvanceAll();
    static void DropAll();

protected:
    void OnEnable() override;
    void OnDisable() override { Halt(); }

    bool HasBegun(const AnimationClip& clip) const;
    // Shows the clip's pose at `time` inside the call. Its events are raised from the frame loop.
    void Begin(const AnimationClip& clip, float time = 0, float blendTime = 0);
    void Halt();

private:
    virtual void OnAdvanced() {}

    static void FetchAhead(size_t index, size_t count);
    void Wake();
    void Advance();

    std::shared_ptr<ClipPlayback> m_playback;
    bool m_awake = false;
};

// Plays clips on request. A finished or stopped clip leaves its pose until the next one starts. Disabling stops the
// clip; one that is asked for while disabled shows its first pose and runs once enabled.
class Animation : public ClipPlayer {
public:
    AnimationClip m_defaultClip;
    // Further clips to be played by name.
    std::vector<AnimationClip> m_clips;
    bool m_playOnEnable = true;

    explicit Animation(AnimationClip defaultClip = {}) : m_defaultClip(std::move(defaultClip)) {}

    // These leave the clip alone if it is playing already. An empty clip is ignored, and an unknown name is logged.
    void Play() { Play(m_defaultClip); }
    void Play(const AnimationClip& clip);
    void Play(std::string_view name);

    void Restart() { Restart(m_defaultClip); }
    void Restart(const AnimationClip& clip, float time = 0);
    void Stop() { Halt(); }

protected:
    void OnEnable() override;
};
