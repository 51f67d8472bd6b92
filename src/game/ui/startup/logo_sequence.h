#pragma once

#include "zarn/core/initializable_behaviour.h"

class Animation;
class AudioClip;
class AudioSource;

// The start-up step that plays the logo, while the connection's dialogs wait.
class LogoSequence : public Zarn::InitializableBehaviour {
public:
    struct PlayAudioAt {
        // Seconds from the start of the logo.
        float TimeStamp = 0;
        Ptr<const AudioClip> Clip;
        float Volume = 1;
        bool Played = false;
    };

    Ref<Object> m_content;
    Ref<Animation> m_animation;
    Ref<AudioSource> m_audioSource;
    std::vector<PlayAudioAt> m_audio;

protected:
    void OnCreate() override;
    void DeclareInitRules(Zarn::InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;

private:
    void PlayDueAudio(float elapsed);
};
