/*
 * Plays one clip on an object tree: construction turns each track whose target is found into a
 * binding, Seek sets the time and shows the pose, and Advance moves the time on, shows the pose
 * and raises the events it has passed. Bindings and events may call back into the playback, so
 * Seek and Halt raise a shared counter, and Advance, Show and RaiseEvents give up once it differs
 * from the value they saved.
 */
#include "engine/animation/clip_playback.h"

#include "base/log.h"
#include "base/prefetch.h"

ClipPlayback::ClipPlayback(AnimationClip clip, Object& root, ClipPlayback* previous, float blendTime)
    : m_clip(std::move(clip)), m_root(root), m_blendTime(blendTime), m_blendLeft(blendTime) {
    for (const AnimationClip::Track& track : m_clip.Read().Tracks) {
        if (Object* target = track.Path.empty() ? &root : root.FindChild(track.Path)) {
            m_bindings.push_back(track.Bind(*target));
        } else {
            Log::Error("The clip '{}' animates '{}', which {} does not have", m_clip.Name(), track.Path, root.Path());
        }
    }
    // Halting comes first, so that a pass of the old playback that is still under way applies no
    // more of its bindings.
    if (previous) {
        previous->Halt();
        std::ranges::for_each(previous->m_bindings, &AnimationClip::Binding::Restore);
    }
    std::ranges::for_each(m_bindings, &AnimationClip::Binding::Begin);
}

float ClipPlayback::NormalizedTime() const {
    // A looping clip of 2 seconds, 0.5 seconds into its second round, gives 1 + 0.25 = 1.25.
    return m_clip.Length() > 0 ? m_rounds + std::min(m_time / m_clip.Length(), 1.0f) : 1;
}

void ClipPlayback::Seek(float time) {
    const auto& events = m_clip.Read().Events;
    ++m_jumps;
    m_running = true;
    m_rounds = 0;
    m_time = m_clip.IsLooping() ? std::fmod(time, m_clip.Length()) : time;
    // An event exactly at the new time is still to come and is raised by the next Advance. The
    // search needs the events sorted by time.
    m_nextEvent = std::ranges::lower_bound(events, m_time, {}, &AnimationClip::TimedEvent::Time) - events.begin();
    Show();
}

void ClipPlayback::Advance(float seconds) {
    const int jumps = m_jumps;
    const float length = m_clip.Length();
    const bool looping = m_clip.IsLooping();
    m_blendLeft = std::max(m_blendLeft - seconds, 0.0f);
    m_time += seconds;
    // A long step raises the events of each round it passes: with a length of 1, a time of 2.2
    // goes round twice and leaves 0.2.
    while (looping && m_time >= length) {
        RaiseEvents(length);
        if (m_jumps != jumps) {
            return;
        }
        m_time -= length;
        m_nextEvent = 0;
        ++m_rounds;
    }
    // A clip that has reached its end keeps running until its blend is over, or the pose would
    // stay half mixed.
    m_running = looping || m_time < length || m_blendLeft > 0;
    Show();
    if (m_jumps == jumps) {
        RaiseEvents(m_time);
    }
}

void ClipPlayback::Halt() {
    ++m_jumps;
    m_running = false;
}

void ClipPlayback::FetchAhead() const {
    Prefetch(m_bindings.data(), m_bindings.size() * sizeof(m_bindings[0]));
}

// The bindings are asked for together, so that their misses overlap. A binding's first line holds its target.
void ClipPlayback::Show() {
    constexpr size_t BindingBytes = 64;
    for (const auto& binding : m_bindings) {
        Prefetch(binding.get(), BindingBytes);
    }
    const int jumps = m_jumps;
    const float weight = m_blendLeft > 0 ? Eased(Ease::OutQuad, 1 - m_blendLeft / m_blendTime) : 1;
    for (size_t i = 0; i < m_bindings.size() && m_jumps == jumps; ++i) {
        m_bindings[i]->Apply(m_time, weight);
    }
}

void ClipPlayback::RaiseEvents(float upTo) {
    const int jumps = m_jumps;
    const auto& events = m_clip.Read().Events;
    while (m_jumps == jumps && m_nextEvent < events.size() && events[m_nextEvent].Time <= upTo) {
        // The index moves on before the event runs, so a Seek made inside the event has the last
        // word on it.
        Log::Guard([&] { events[m_nextEvent++].Raise(m_root); });
    }
}
