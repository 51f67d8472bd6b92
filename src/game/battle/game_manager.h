#pragma once

#include "engine/animation/tween.h"
#include "game/data/rows/forward.h"
#include "protocol/battles.h"
#include "zarn/core/singleton_behaviour.h"

class Level;
class LevelResultView;
class Player;
class Projectile;
class ProjectileSpawner;
struct Campaign;

namespace Protocol {
struct CampaignBattleResults;
struct OpponentFound;
} // namespace Protocol

// Runs one battle at a time: prepares it for its mode, alternates the player's turn with the advance of the rows, and
// ends it. The turns and the ending are in turn_cycle.cpp.
class GameManager : public SingletonBehaviour<GameManager> {
public:
    enum class Mode { None, Campaign, Multiplayer, Practice, Editor };
    enum class Phase { Turn, Advance };

    static constexpr float AfterTurnEndDelay = 0.5f;
    // Seconds to a row.
    static constexpr float AdvanceDuration = 0.3f;

    static inline Signal<> OnIntroStart;
    static inline Signal<> OnLevelStart;
    static inline Signal<> OnLevelStartFlowEnd;
    static inline Signal<> OnTurnStart;
    static inline Signal<> OnTurnEnd;
    static inline Signal<> OnAdvanceStart;
    static inline Signal<> OnAdvanceEnd;
    // Once per battle.
    static inline Signal<Protocol::BattleResult> OnLevelEnd;
    static inline Signal<> OnLevelEndFlowEnd;
    // No destroyable block is left in sight.
    static inline Signal<> OnCleared;

    Ref<Player> m_player;
    Ref<ProjectileSpawner> m_projectileSpawner;
    // Active only while a battle is prepared.
    Ref<Object> m_levelRoot;
    Ref<Object> m_blocksRoot;
    Ref<Object> m_themeRoot;
    // The rig that climbs a unit for every row advanced.
    Ref<Object> m_moving;
    // The rows from the top of the arena to the hero.
    int m_arenaHeight = 0;

    Mode GameMode() const { return m_mode; }
    // 1 at first; it grows by the rows of every advance.
    int CurrentTurn() const { return m_currentTurn; }
    // Each of these is empty when the battle has none.
    const Shared<Protocol::PlayerProfile>& Opponent() const { return m_opponent; }
    const Shared<::Campaign>& Campaign() const { return m_campaign; }
    const Shared<::Level>& Level() const { return m_level; }
    int CampaignInnerLevelIndex() const { return m_innerLevelIndex; }
    Ptr<const IngameParametersRow> IngameParams() const { return m_ingameParams; }
    TimeSpan BattleDuration() const { return m_battleDuration; }
    DateTime BattleEndsAt() const { return m_battleEndsAt; }

    // A block whose lower edge lies on this row is in melee.
    int HeroRow() const;
    // Blocks in later rows than this are in the arena.
    int TopRow() const { return HeroRow() - m_arenaHeight; }
    int ArenaHeight() const { return m_arenaHeight; }
    Object& BlocksRoot() const { return *m_blocksRoot; }
    bool Ended() const { return m_ended; }
    bool CanRestart() const;
    bool IsMultiplayerActive() const { return m_mode == Mode::Multiplayer && m_started && !m_ended && m_level; }

    // Each discards the battle before. One that throws, for a fault in the data, leaves none.
    void PreparePractise();
    void PrepareCampaign(Ptr<const CampaignRow> data);
    void PrepareCampaign(Shared<::Campaign> campaign, int innerLevelIndex);
    void PrepareEditor(const LevelRow& level, const Protocol::DefenderLayout& layout);
    void PrepareMultiplayer(const Protocol::OpponentFound& msg);
    void PrepareMultiplayer(const Protocol::BattleState& state);

    // The intro's end starts the level, except in a ranked battle, which the server starts.
    void StartIntro(bool showIngameView);
    void ShowIngameView();
    void StartLevel();
    void StartLevel(TimeSpan duration, DateTime endsAt);
    void StartLevelAndShowUI();
    void Restart();
    void Clear();
    // Clears the battle and closes every view above the home screen.
    void ReturnHome();

    // Ignored during an advance and after the end.
    void EndTurn(bool animation);
    void RemoveProjectile(Projectile& projectile);
    void OnProjectileHitBottom(Projectile& projectile, Vec2 point);
    void OnLevelBlockDied();
    void LevelEnded(Protocol::BattleResult result);
    void Forfeit();
    int AdvanceCount() const;
    Protocol::BattleState::GameState GetState() const;

    void DebugSkipTurn();
    void DebugKillAll();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PrepareCommon(Mode mode, const Action& build);
    void PrepareArena(Ptr<const ArenaRow> arena);
    void PrepareDefence(Ptr<const ArenaRow> arena, const Protocol::DefenderLayout& layout);
    void PrepareLevel(const LevelRow& level, const Protocol::DefenderLayout& layout);
    void PrepareTheme(Ptr<const ThemeRow> theme);
    Routine LevelStartFlow();
    void ArenaVisuals_OnIntroEnd();
    void Refresh();
    void Campaigns_OnRemove(const Shared<::Campaign>& campaign);

    Routine Advance(bool animate);
    void RunTurnEnds();
    void ReportMultiplayerState();
    void End(Protocol::BattleResult result, const Action& report);
    void ReportResult(Protocol::BattleResult result);
    Routine LevelEndFlow(Protocol::BattleResult result);
    void OnCampaignBattleResults(const Protocol::CampaignBattleResults& msg);
    void OnMultiplayerBattleResults(const Protocol::MultiplayerBattleResults& msg);
    // The result view opens with these once the end of the level has played.
    template <class... Args>
    void SetResult(Args... args);

    Mode m_mode = Mode::None;
    Phase m_phase = Phase::Turn;
    int m_currentTurn = 1;
    bool m_started = false;
    bool m_ended = false;

    Shared<::Level> m_level;
    Shared<Protocol::PlayerProfile> m_opponent;
    Shared<::Campaign> m_campaign;
    int m_innerLevelIndex = 0;
    Ptr<const IngameParametersRow> m_ingameParams;
    Ptr<const ThemeRow> m_currentTheme;
    TimeSpan m_battleDuration;
    DateTime m_battleEndsAt;

    RoutineHandle m_moveSequence;
    RoutineHandle m_levelEndFlowSequence;
    Tween m_moveTweenSequence;
    // Prepared, and waiting for the end flow to show it.
    Action m_openResult;
};
