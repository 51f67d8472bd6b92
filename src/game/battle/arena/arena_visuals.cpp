/*
 * Stages the battle's scenery in response to signals from the game manager and the player. Prepare
 * resets the clouds, castle and banner, and fills in the banner by game mode. The intro then runs
 * as a timed routine, whereas the victory scene is started by OnLevelEnd and continues when the
 * player reaches the castle. Both let a tap speed time up through the shared m_skipEnabled, and
 * EndSpeedUp must close each of them to bring normal time back.
 */
#include "game/battle/arena/arena_visuals.h"

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/render/world/particle_system.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "game/battle/arena/ingame_camera.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/level.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/effects/highlights.h"
#include "game/ui/common/effects/stored_tweens.h"
#include "zarn/data/localization.h"

namespace {

constexpr float SkipTimeScale = 5;
constexpr float DefeatShake = 30;
constexpr float FireballShake = 20;

// An unknown ID yields null after a warning, so each caller can skip just the part that needs the
// row.
template <class Row>
Ptr<const Row> FindBannerRow(const Zarn::Table<Row>& table, int id, std::string_view kind) {
    const auto row = std::ranges::find(table, id, &Row::ID);
    if (row == table.end()) {
        Log::Warning("Unknown guild {} {}", kind, id);
        return nullptr;
    }
    return *row;
}

// Null stands for no guild, which SetCastleTexts takes as the sign to show the plain name banner.
Shared<Protocol::Guilds::Settings> GuildOf(const Protocol::PlayerProfile& profile) {
    return profile.GuildInfo ? profile.GuildInfo->Settings : nullptr;
}

} // namespace

void GuildBannerSprites::Prepare(const Protocol::Guilds::Settings& msg) {
    if (const auto icon = FindBannerRow(GameData::GuildIcons, msg.IconID, "icon")) {
        m_icon->m_sprite = icon->Sprite;
    }
    if (const auto color = FindBannerRow(GameData::GuildIconColors, msg.IconColorID, "icon colour")) {
        m_icon->SetColor(color->Color);
    }
    if (const auto color = FindBannerRow(GameData::GuildBackgroundColors, msg.BackgroundColorID, "background colour")) {
        m_bg->SetColor(color->Color);
        m_guildBannerBG->SetColor(color->Color);
    }
}

void ArenaVisuals::OnEnable() {
    // The default view; OnIntroStart switches to the start camera when there is an intro.
    UseCamera(*m_ingameCamera);
    Observe(GameManager::OnIntroStart, &ArenaVisuals::OnIntroStart);
    Observe(GameManager::OnLevelStart, &ArenaVisuals::Prepare);
    Observe(GameManager::OnLevelEnd, &ArenaVisuals::OnLevelEnd);
    Observe(GameManager::OnLevelEndFlowEnd, &ArenaVisuals::EndSpeedUp);
    Observe(Player::OnReachedCastle, &ArenaVisuals::OnReachedCastle);
}

// A battle that starts without an intro must not find the last one's castle standing in its field.
void ArenaVisuals::OnDisable() {
    // Leaving in the middle of a scene would otherwise keep time running fast.
    EndSpeedUp();
    m_castle->SetActive(false);
}

void ArenaVisuals::OnFrame() {
    // A scale of 0 is a pause, and a tap must not set the game running again.
    if (m_skipEnabled && Input::WasPressed(PointerButton::Left) && Time::Scale() > 0) {
        Time::SetScale(SkipTimeScale);
    }
}

// Runs at the level's start and also from OnIntroStart, so it has to give the same result when
// repeated.
void ArenaVisuals::Prepare() {
    const GameManager& game = *GameManager::Instance;
    m_clouds->m_sprite = game.IngameParams()->Clouds;
    // The last victory faded them out.
    m_clouds->SetAlpha(1);
    // The intro hides the whole object, which the alpha alone would not undo.
    m_clouds->Owner().SetActive(true);
    m_victoryParticle->Owner().SetActive(false);
    // Undoes the destruction clip that a victory played on the same castle.
    m_castleAnimation->Restart(m_castleClipReset);
    // Off for every mode; only PrepareCampaignBanner may turn it on again.
    m_bannerContentBoss->SetActive(false);

    if (game.GameMode() == GameManager::Mode::Campaign) {
        PrepareCampaignBanner();
    } else if (game.GameMode() == GameManager::Mode::Multiplayer) {
        SetCastleTexts(game.Opponent()->UserName.value_or(""), GuildOf(*game.Opponent()));
    } else if (game.GameMode() == GameManager::Mode::Practice) {
        const Shared<Guild> guild = Guilds::Instance->Guild();
        SetCastleTexts(Account::Instance->Profile()->UserName.value_or(""), guild ? guild->Settings : nullptr);
    }
}

void ArenaVisuals::PrepareCampaignBanner() {
    const Ptr<const CampaignRow> campaign = GameManager::Instance->Campaign()->Data;
    // The trainer is shown like an opponent without a guild. Other campaigns hide the name and
    // guild parts, and only a boss fight gets a banner of its own.
    if (campaign == CampaignRow::Trainer) {
        SetCastleTexts(Zarn::Localization::Get("TRAINER_NAME"), nullptr);
        return;
    }
    m_bannerContentName->SetActive(false);
    m_bannerContentNameWithGuild->SetActive(false);
    m_guideBannerSprites->Owner().SetActive(false);
    m_bannerContentBoss->SetActive(campaign == CampaignRow::BossFight);
}

void ArenaVisuals::SetCastleTexts(const std::string& title, const Shared<Protocol::Guilds::Settings>& guild) {
    // The two name layouts exclude each other, but the title goes to all the name texts, so
    // whichever is visible has it.
    const bool hasGuild = static_cast<bool>(guild);
    m_bannerContentName->SetActive(!hasGuild);
    m_bannerContentNameWithGuild->SetActive(hasGuild);
    m_guideBannerSprites->Owner().SetActive(hasGuild);
    for (const Ref<WorldText>& text : m_castlePlayerNameTexts) {
        text->SetText(title);
    }
    if (hasGuild) {
        m_guideBannerSprites->Prepare(*guild);
        m_castleGuildNameText->SetText(guild->Name.value_or(""));
    }
}

void ArenaVisuals::MoveCastle(float height) {
    m_castle->SetPosition(Vec3(0, height, 0));
}

void ArenaVisuals::OnFireballHit() {
    // The shake goes to the end camera, the rig that OnLevelEnd switched to for the victory.
    m_endCamera->Get<ShakeTransform>().Shake(FireballShake);
    m_overlayFlash->Play();
}

void ArenaVisuals::OnIntroStart() {
    // Has to come first, since it turns on the clouds that are hidden below.
    Prepare();
    UseCamera(*m_startCamera);
    m_clouds->Owner().SetActive(false);
    m_castle->SetActive(true);
    // An intro still under way would go on to switch cameras and raise OnIntroEnd a second time.
    m_introSequence.Stop();
    m_introSequence = StartRoutine(IntroSequence());
}

// Holds the start camera for 1 second and the ingame camera for 2 more, then swaps the castle for
// the clouds.
Routine ArenaVisuals::IntroSequence() {
    m_skipEnabled = true;
    // Set from the level's row offset: an offset of 10 puts the castle at height 8.
    MoveCastle(static_cast<float>(GameManager::Instance->Level()->RowOffset() - 2));
    co_await WaitSeconds(1);
    UseCamera(*m_ingameCamera);
    co_await WaitSeconds(2);
    m_clouds->Owner().SetActive(true);
    m_castle->SetActive(false);
    // Comes before the signal, so that its listeners start at normal speed unless the game is
    // paused.
    EndSpeedUp();
    OnIntroEnd.Raise();
}

void ArenaVisuals::OnLevelEnd(Protocol::BattleResult result) {
    // A defeat only shakes the camera; the scene below is for a win, and any other result does
    // nothing here.
    if (result == Protocol::BattleResult::Lose) {
        IngameCamera::Instance->Shake(DefeatShake);
    } else if (result == Protocol::BattleResult::Win) {
        const GameManager& game = *GameManager::Instance;
        m_skipEnabled = true;
        // Placed before it is shown. At turn 20 in an arena 12 high, the castle stands at 20 + 12
        // - 1 = 31.
        MoveCastle(static_cast<float>(game.CurrentTurn() + game.ArenaHeight() - 1));
        m_castle->SetActive(true);
        Player::Instance->MoveToCastle();
        m_cloudFadeout->Play();
        UseCamera(*m_endCamera);
        m_victoryParticle->Owner().SetActive(true);
    }
}

void ArenaVisuals::OnReachedCastle() {
    // Waits for the hero to arrive, so the castle does not fall while he is still walking.
    m_castleAnimation->Play(m_castleClipDestruction);
}

void ArenaVisuals::UseCamera(const Object& rig) {
    for (const Ref<Object>& each : {m_ingameCamera, m_startCamera, m_endCamera}) {
        // Compares identity, so the argument must be one of these three rigs or all of them go
        // dark.
        each->SetActive(each == &rig);
    }
}

void ArenaVisuals::EndSpeedUp() {
    m_skipEnabled = false;
    // A pause that began in this very frame stays one.
    if (Time::Scale() > 0) {
        Time::SetScale(1);
    }
}
