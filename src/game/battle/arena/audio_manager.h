#pragma once

#include "game/battle/projectiles/projectile.h"
#include "protocol/battles.h"
#include "zarn/core/singleton_behaviour.h"

#include <unordered_map>

class AudioSource;
class SFXParams;
struct Offer;

// The battle's music, and the sounds that would be a din if every cause played them.
class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    Ptr<const AudioClip> m_musicMenu;
    Ptr<const SFXParams> m_onPurchaseSuccess;
    Ptr<const SFXParams> m_onTurnEnd;
    Ptr<const SFXParams> m_onLevelCompleted;
    Ptr<const SFXParams> m_onLevelFailed;
    Ref<AudioSource> m_hitSource;
    float m_minHitSFXInterval = 0.05f;

    void PlayHitAudio(const Projectile::HitAudio& data);
    // Skips a sound that is absent, or that has only just played.
    void PlayLimitedSFX(Ptr<const SFXParams> sfx);

protected:
    void OnEnable() override;

private:
    void OnOfferUpdate(const Shared<Offer>& offer);
    void PlayBattleMusic();
    void OnLevelEnd(Protocol::BattleResult result);

    std::unordered_map<Ptr<const SFXParams>, double> m_limitedSFX;
    double m_hitSFXTimestamp = std::numeric_limits<double>::lowest();
};

// Plays a sound on request, or whenever it is enabled.
class PlaySFX : public Component {
public:
    bool m_onEnable = true;
    bool m_limited = true;
    Ptr<const SFXParams> m_sfx;

    explicit PlaySFX(Ptr<const SFXParams> sfx = {}) : m_sfx(sfx) {}

    void Play();

protected:
    void OnEnable() override;
};
