#include "engine/animation/animation.h"

#include "base/log.h"
#include "base/prefetch.h"
#include "base/small_blocks.h"
#include "engine/animation/clip_playback.h"
#include "engine/async/time.h"

namespace {

std::vector<Ref<ClipPlayer>> awakePlayers;

} // namespace

bool ClipPlayer::IsPlaying() const {
    return m_playback && m_playback->IsRunning();
}

float ClipPlayer::NormalizedTime() const {
    return m_playback ? m_playback->NormalizedTime() : 0;
}

// The list is closed up as it is walked, as the scheduler's is, so that each player is visited once a frame. What wakes
// during the walk joins after it, and is looked at in the next frame.
void ClipPlayer::AdvanceAll() {
    const size_t count = awakePlayers.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        FetchAhead(i, count);
        if (ClipPlayer* player = awakePlayers[i].Get(); player && player->IsActiveAndEnabled()) {
            player->Advance();
        }
        // The clip's events may have stopped it, or destroyed it.
        ClipPlayer* player = awakePlayers[i].Get();
        if (player) {
            player->m_awake = player->IsActiveAndEnabled() && player->IsPlaying();
        }
        if (player && player->m_awake) {
            if (kept != i) {
                awakePlayers[kept] = std::move(awakePlayers[i]);
            }
            ++kept;
        }
    }
    const auto joined = awakePlayers.begin() + static_cast<ptrdiff_t>(count);
    awakePlayers.erase(std::move(joined, awakePlayers.end(), awakePlayers.begin() + static_cast<ptrdiff_t>(kept)),
                       awakePlayers.end());
}

// A player, its object and its playback lie anywhere in memory, and so do the things that the playback poses. They are
// fetched in stages, each one's address read from what an earlier stage brought in.
void ClipPlayer::FetchAhead(size_t index, size_t count) {
    if (index + 8 < count) {
        Prefetch(awakePlayers[index + 8].GetLife().get(), sizeof(bool));
    }
    if (index + 4 < count) {
        if (const ClipPlayer* player = awakePlayers[index + 4].Get()) {
            Prefetch(player, sizeof(ClipPlayer));
        }
    }
    if (index + 2 < count) {
        if (const ClipPlayer* player = awakePlayers[index + 2].Get()) {
            Prefetch(&player->Owner(), Object::PlacementBytes);
            Prefetch(player->m_playback.get(), sizeof(ClipPlayback));
        }
    }
    if (index + 1 < count) {
        if (const ClipPlayer* player = awakePlayers[index + 1].Get(); player && player->m_playback) {
            player->m_playback->FetchAhead();
        }
    }
}

void ClipPlayer::DropAll() {
    awakePlayers.clear();
}

void ClipPlayer::OnEnable() {
    Wake();
}

bool ClipPlayer::HasBegun(const AnimationClip& clip) const {
    return m_playback && m_playback->Clip() == clip;
}

void ClipPlayer::Begin(const AnimationClip& clip, float time, float blendTime) {
    if (!HasBegun(clip) || blendTime > 0) {
        m_playback = MakeSmallShared<ClipPlayback>(clip, Owner(), m_playback.get(), blendTime);
    }
    const auto playback = m_playback;
    playback->Seek(time);
    Wake();
}

void ClipPlayer::Halt() {
    if (m_playback) {
        m_playback->Halt();
    }
}

void ClipPlayer::Wake() {
    if (IsActiveAndEnabled() && IsPlaying() && !std::exchange(m_awake, true)) {
        awakePlayers.emplace_back(this);
    }
}

void ClipPlayer::Advance() {
    if (!IsPlaying()) {
        return;
    }
    const float seconds = m_unscaledTime ? std::min(Time::UnscaledDelta(), Time::MaxDelta) : Time::Delta();
    try {
        const auto playback = m_playback;
        playback->Advance(seconds * std::max(m_speed, 0.0f));
        OnAdvanced();
    } catch (...) {
        LogFailure();
        Halt();
    }
}

void Animation::Play(const AnimationClip& clip) {
    if (!IsPlaying() || !HasBegun(clip)) {
        Restart(clip);
    }
}

void Animation::Play(std::string_view name) {
    if (m_defaultClip && m_defaultClip.Name() == name) {
        Play();
    } else if (const auto clip = std::ranges::find(m_clips, name, &AnimationClip::Name); clip != m_clips.end()) {
        Play(*clip);
    } else {
        Log::Error("{} has no clip '{}'", Owner().Path(), name);
    }
}

void Animation::Restart(const AnimationClip& clip, float time) {
    if (clip) {
        Begin(clip, time);
    }
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (m_playOnEnable && !IsPlaying()) {
        Play();
    }
}
