#pragma once

#include "engine/animation/animation_clip.h"
#include "protocol/battles.h"
#include "zarn/core/singleton_behaviour.h"

class Animation;
class Flash;
class ParticleSystem;
class SpriteRenderer;
class TweenSpriteRendererColor;
class WorldText;

// A guild's colours on the castle.
class GuildBannerSprites : public Component {
public:
    Ref<SpriteRenderer> m_icon;
    Ref<SpriteRenderer> m_bg;
    Ref<SpriteRenderer> m_guildBannerBG;

    // What the game data lacks is logged, and left as it was.
    void Prepare(const Protocol::Guilds::Settings& msg);
};

// The castle, the clouds and the camera rigs, and the intro and victory scenes that they play.
class ArenaVisuals : public SingletonBehaviour<ArenaVisuals> {
public:
    Ref<Object> m_ingameCamera;
    Ref<Object> m_startCamera;
    Ref<Object> m_endCamera;
    Ref<Object> m_castle;
    Ref<Object> m_bannerContentName;
    Ref<Object> m_bannerContentNameWithGuild;
    Ref<Object> m_bannerContentBoss;
    std::vector<Ref<WorldText>> m_castlePlayerNameTexts;
    Ref<WorldText> m_castleGuildNameText;
    Ref<Animation> m_castleAnimation;
    AnimationClip m_castleClipReset;
    AnimationClip m_castleClipDestruction;
    Ref<GuildBannerSprites> m_guideBannerSprites;
    Ref<ParticleSystem> m_victoryParticle;
    Ref<SpriteRenderer> m_clouds;
    Ref<TweenSpriteRendererColor> m_cloudFadeout;
    Ref<Object> m_playerCastlePos;
    Ref<Flash> m_overlayFlash;

    static inline Signal<> OnIntroEnd;

    // Where the hero walks after a victory.
    Vec3 PlayerCastlePos() const { return m_playerCastlePos->Position(); }

    void Prepare();
    void SetCastleTexts(const std::string& title, const Shared<Protocol::Guilds::Settings>& guild);
    void MoveCastle(float height);
    // An event of the destruction clip.
    void OnFireballHit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;

    void OnIntroStart();
    void OnLevelEnd(Protocol::BattleResult result);
    void OnReachedCastle();

    Routine IntroSequence();
    void PrepareCampaignBanner();
    void UseCamera(const Object& rig);
    void EndSpeedUp();

    RoutineHandle m_introSequence;
    // While set, a tap speeds time up.
    bool m_skipEnabled = false;
};
