/*
 * Links game signals to music and sounds, and thins out sounds that come in quick succession. Hits
 * share a single timestamp whatever their clips, while PlayLimitedSFX keeps one for each sound, so
 * different sounds do not silence each other. PlaySFX components go through that limit unless
 * m_limited is off.
 */
#include "game/battle/arena/audio_manager.h"

#include "engine/async/random.h"
#include "engine/async/time.h"
#include "game/battle/game_manager.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/offers.h"
#include "game/ui/common/audio/sfx_params.h"
#include "zarn/core/utils/random_picks.h"
#include "zarn/ui/audio/music.h"

namespace {

constexpr double LimitedSFXInterval = 0.1;
constexpr float MusicFadeTime = 1;

} // namespace

void AudioManager::OnEnable() {
    Observe(Offers::OnUpdate, &AudioManager::OnOfferUpdate);
    Observe(Inventory::OnSpend, [this] { m_onPurchaseSuccess->Play(); });
    Observe(GameManager::OnIntroStart, &AudioManager::PlayBattleMusic);
    Observe(GameManager::OnLevelStart, &AudioManager::PlayBattleMusic);
    Observe(GameManager::OnTurnEnd, [this] { m_onTurnEnd->Play(); });
    Observe(GameManager::OnLevelEnd, &AudioManager::OnLevelEnd);
}

void AudioManager::PlayHitAudio(const Projectile::HitAudio& data) {
    // A hit that comes too soon is dropped, not queued, and leaves the timestamp alone.
    if (data.Clips.empty() || Time::Now() - m_hitSFXTimestamp <= m_minHitSFXInterval) {
        return;
    }
    m_hitSFXTimestamp = Time::Now();
    m_hitSource->SetPitch(Random::Range(data.MinPitch, data.MaxPitch));
    const Ptr<const AudioClip> clip = Zarn::Extensions::GetRandom(data.Clips);
    m_hitSource->PlayOneShot(clip, Random::Range(data.MinVolume, data.MaxVolume));
}

void AudioManager::PlayLimitedSFX(Ptr<const SFXParams> sfx) {
    if (!sfx) {
        return;
    }
    // A new entry starts at time 0, so isFirst is what lets a sound play within the first 0.1
    // seconds of the clock.
    const auto [last, isFirst] = m_limitedSFX.try_emplace(sfx);
    if (isFirst || Time::Now() - last->second > LimitedSFXInterval) {
        last->second = Time::Now();
        sfx->Play();
    }
}

void AudioManager::OnOfferUpdate(const Shared<Offer>& offer) {
    // Offers without an IAPID stay silent here; spending from the inventory plays the same sound
    // through its own signal.
    if (offer->IAPID) {
        m_onPurchaseSuccess->Play();
    }
}

void AudioManager::PlayBattleMusic() {
    Zarn::Music::ChangeMusic(GameManager::Instance->IngameParams()->Music, MusicFadeTime);
}

void AudioManager::OnLevelEnd(Protocol::BattleResult result) {
    Zarn::Music::ChangeMusic(m_musicMenu, MusicFadeTime);
    (result == Protocol::BattleResult::Win ? m_onLevelCompleted : m_onLevelFailed)->Play();
}

void PlaySFX::OnEnable() {
    if (m_onEnable) {
        Play();
    }
}

void PlaySFX::Play() {
    // The limited path leaves the check for an absent sound to PlayLimitedSFX.
    if (m_limited) {
        AudioManager::Instance->PlayLimitedSFX(m_sfx);
    } else if (m_sfx) {
        m_sfx->Play();
    }
}
