#include "engine/animation/animation.h"

#include "base/log.h"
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

void ClipPlayer::AdvanceAll() {
    for (size_t i = 0, count = awakePlayers.size(); i < count; ++i) {
        if (ClipPlayer* player = awakePlayers[i].Get(); player && player->IsActiveAndEnabled()) {
            player->Advance();
        }
    }
    std::erase_if(awakePlayers, [](const Ref<ClipPlayer>& entry) {
        ClipPlayer* player = entry.Get();
        if (player) {
            player->m_awake = player->IsActiveAndEnabled() && player->IsPlaying();
        }
        return !player || !player->m_awake;
    });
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
