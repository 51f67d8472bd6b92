/*
 * Carries one battle at a time from preparation to teardown. The Prepare methods go through
 * PrepareCommon, which clears the last battle, sets the mode, runs the given build step and
 * prepares the player. StartLevel then runs LevelStartFlow, which announces the level at once and
 * the first turn when the player can shoot. Clear returns the battle to its idle state, both
 * before a new one and on the way home, and a join or a removed campaign can also lead there.
 */
#include "game/battle/game_manager.h"

#include "base/log.h"
#include "game/battle/arena/arena_visuals.h"
#include "game/battle/generator/level_generator.h"
#include "game/battle/hero/player.h"
#include "game/battle/level.h"
#include "game/battle/projectiles/projectile_spawner.h"
#include "game/battle/ui/ingame_view.h"
#include "game/battle/ui/level_begin_overlay.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/events.h"
#include "game/ui/menu/home/main_view.h"
#include "protocol/matchmaking.h"
#include "zarn/core/utils/xoshiro128.h"
#include "zarn/debug/debug_menu.h"
#include "zarn/net/connection.h"
#include "zarn/ui/view_manager.h"

namespace {

// A defence shows this many rows at first, and keeps as many in sight.
constexpr int DefenceRows = 5;

Ptr<const ArenaRow> OrOwn(Ptr<const ArenaRow> arena) {
    return arena ? arena : Account::Instance->CurrentArena();
}

std::vector<LevelGenerator::Block> OwnDefence() {
    std::vector<LevelGenerator::Block> blocks;
    for (const Shared<InventoryItem>& item : Inventory::Instance->Items()) {
        // The cast yields null for items that are not level block cards, so it is tested first; of
        // the cards, only those in the loadout's context count.
        if (const auto card = item->Data.As<LevelBlockItemRow>();
            card && item->Context == InventoryContextRow::LoadoutLevelBlock->ID) {
            LevelGenerator::AddCard(blocks, card->LevelBlock, item->Level);
        }
    }
    return blocks;
}

} // namespace

int GameManager::HeroRow() const {
    // With a row offset of 5, turn 1 gives row 5 and turn 3 gives row 3.
    return m_level->RowOffset() - m_currentTurn + 1;
}

bool GameManager::CanRestart() const {
    return m_mode == Mode::Practice || (m_mode == Mode::Campaign && m_campaign->Data != CampaignRow::Trainer);
}

void GameManager::PreparePractise() {
    PrepareCommon(Mode::Practice, [this] {
        const Ptr<const ArenaRow> arena = Account::Instance->CurrentArena();
        PrepareDefence(arena, LevelGenerator::GenerateLayout(OwnDefence(), *arena->Theme, Zarn::Xoshiro128::Default()));
        LevelBeginOverlay::Instance->PreparePractice();
    });
}

void GameManager::PrepareCampaign(Ptr<const CampaignRow> data) {
    PrepareCampaign(Campaigns::Instance->Get(data), 0);
}

// The campaign is taken by value because Restart passes m_campaign itself, which Clear sets to
// null before the build runs. A reference would be null by the time it is used.
void GameManager::PrepareCampaign(Shared<::Campaign> campaign, int innerLevelIndex) {
    PrepareCommon(Mode::Campaign, [&] {
        m_campaign = campaign;
        m_innerLevelIndex = innerLevelIndex;
        Zarn::Connection::Send(Protocol::StartCampaignLevel{campaign->CampaignID, innerLevelIndex});
        if (campaign->Event) {
            campaign->Event->SetSeen();
        }
        const auto [level, theme, seed] = campaign->GetRandomParameters(innerLevelIndex);
        PrepareLevel(*level, LevelGenerator::GenerateLayout(*level, *theme, campaign->Arena, seed,
                                                            campaign->CurrentDifficulty()));
        PrepareTheme(theme);
        LevelBeginOverlay::Instance->PrepareCampaign(*campaign->Data, campaign->LastCompleted + 1);
    });
}

void GameManager::PrepareEditor(const LevelRow& level, const Protocol::DefenderLayout& layout) {
    PrepareCommon(Mode::Editor, [&] {
        PrepareLevel(level, layout);
        PrepareTheme(level.Theme.front());
        LevelBeginOverlay::Instance->PreparePractice();
    });
}

void GameManager::PrepareMultiplayer(const Protocol::OpponentFound& msg) {
    PrepareCommon(Mode::Multiplayer, [&] {
        m_opponent = msg.Profile;
        // When no arena matches the rating, the player's own is used, and missing defenders give
        // an empty layout.
        PrepareDefence(OrOwn(ArenaRow::ForRating(msg.Profile->Rating)),
                       msg.Defenders ? *msg.Defenders : Protocol::DefenderLayout());
        LevelBeginOverlay::Instance->PrepareMultiplayer(*msg.Profile);
    });
}

void GameManager::PrepareMultiplayer(const Protocol::BattleState& state) {
    PrepareCommon(Mode::Multiplayer, [&] {
        m_opponent = state.Info->Opponent;
        m_battleDuration = state.Info->Duration;
        m_battleEndsAt = state.Info->EndsAt;
        // Keeps a saved turn between 1 and MaxRows, so 0 becomes 1.
        m_currentTurn = std::clamp(state.Game->CurrentTurn, 1, ::Level::MaxRows);
        // The saved healths already carry the arena's buff.
        m_level = ::Level::Restore(BlocksRoot(), *state.Game, DefenceRows, 1);
        // The node stands one unit further for each turn: turn 1 puts it at 0, turn 4 at 3.
        m_moving->SetLocalPosition(Vec2(m_moving->LocalPosition().x, m_currentTurn - 1));
        PrepareArena(OrOwn(Zarn::FindRowWithID(GameData::Arenas, state.Info->Arena)));
    });
    // Loaded after PrepareCommon, whose last step prepares the player, so the saved state is
    // applied on top of the fresh one.
    if (state.Game->Player) {
        m_player->Load(*state.Game->Player);
    }
}

// The mode is set after Clear, which resets it to None, and before the build. If the build or the
// player's preparation throws, the half-built battle is cleared and the exception goes on to the
// caller.
void GameManager::PrepareCommon(Mode mode, const Action& build) {
    Clear();
    m_mode = mode;
    m_levelRoot->SetActive(true);
    try {
        build();
        m_player->Prepare();
    } catch (...) {
        Clear();
        throw;
    }
}

void GameManager::PrepareArena(Ptr<const ArenaRow> arena) {
    m_ingameParams = arena->IngameParams;
    PrepareTheme(arena->Theme);
}

void GameManager::PrepareDefence(Ptr<const ArenaRow> arena, const Protocol::DefenderLayout& layout) {
    // A buff of 0.25 gives a health multiplier of 1.25, and no buff gives 1.
    m_level = ::Level::Create(BlocksRoot(), layout, DefenceRows, DefenceRows, 1 + arena->DefenseHPBuff.value_or(0));
    PrepareArena(arena);
}

void GameManager::PrepareLevel(const LevelRow& level, const Protocol::DefenderLayout& layout) {
    m_ingameParams = level.IngameParams;
    m_level =
        ::Level::Create(BlocksRoot(), layout, level.InitiallyVisibleRows, level.AdvanceRows, level.HealthMultiplier);
}

void GameManager::PrepareTheme(Ptr<const ThemeRow> theme) {
    // Rebuilds the scenery only for a theme other than the current one. Clear nulls
    // m_currentTheme, so the first theme of a new battle is built even when it matches the last.
    if (std::exchange(m_currentTheme, theme) != theme) {
        m_themeRoot->DestroyChildrenNow();
        theme->Prefab.Instantiate(*m_themeRoot);
    }
}

void GameManager::StartIntro(bool showIngameView) {
    if (showIngameView) {
        ShowIngameView();
    }
    OnIntroStart.Raise();
}

void GameManager::ShowIngameView() {
    Zarn::View::Open<IngameView>(*this);
}

void GameManager::StartLevel() {
    m_started = true;
    StartRoutine(LevelStartFlow());
}

void GameManager::StartLevel(TimeSpan duration, DateTime endsAt) {
    m_battleDuration = duration;
    m_battleEndsAt = endsAt;
    StartLevelAndShowUI();
}

void GameManager::StartLevelAndShowUI() {
    ShowIngameView();
    StartLevel();
}

Routine GameManager::LevelStartFlow() {
    OnLevelStart.Raise();
    if (IngameView::Instance) {
        IngameView::Instance->Appear();
    }
    // The wait also ends when the battle does; the test below then keeps a battle that is already
    // over from beginning a turn.
    co_await WaitUntil([this] { return m_player->ReadyToShoot() || m_ended; });
    if (!m_ended) {
        OnLevelStartFlowEnd.Raise();
        OnTurnStart.Raise();
    }
}

void GameManager::Restart() {
    // Each Prepare clears the started and ended flags, so the level can start again; the other
    // modes leave the battle untouched.
    if (m_mode == Mode::Practice) {
        PreparePractise();
    } else if (m_mode == Mode::Campaign) {
        PrepareCampaign(m_campaign, m_innerLevelIndex);
    } else {
        return;
    }
    // The result view's restart may come after the battle's view has gone.
    if (IngameView::Instance) {
        IngameView::Instance->Prepare(*this);
    } else {
        ShowIngameView();
    }
    StartLevel();
}

void GameManager::Clear() {
    m_phase = Phase::Turn;
    // Tweens and routines stop first, so none of them runs on against a level that is being taken
    // down.
    m_moveTweenSequence.Stop();
    StopRoutines();
    m_openResult = nullptr;

    // m_level is null before the level clears itself, so code that reads it meanwhile finds none.
    if (const Shared<::Level> level = std::exchange(m_level, nullptr)) {
        level->Clear();
    }
    m_projectileSpawner->Clear();
    m_levelRoot->SetActive(false);
    // Destroyed at once, since PrepareCommon builds the next level under the same root straight
    // after.
    BlocksRoot().DestroyChildrenNow();

    m_started = false;
    m_ended = false;
    m_mode = Mode::None;
    m_innerLevelIndex = 0;
    m_opponent = nullptr;
    m_campaign = nullptr;
    m_battleDuration = {};
    m_battleEndsAt = {};
    m_moving->SetLocalPosition(Vec3(0));
    m_currentTheme = nullptr;
    m_currentTurn = 1;
}

void GameManager::ReturnHome() {
    Clear();
    Ptr(Zarn::ViewManager::GetByName("Views"))->PopUntil<MainView>();
}

void GameManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    Zarn::Connection::Listen(this, &GameManager::OnCampaignBattleResults);
    Zarn::Connection::Listen(this, &GameManager::OnMultiplayerBattleResults);
    ArenaVisuals::OnIntroEnd.Subscribe(this, &GameManager::ArenaVisuals_OnIntroEnd);
    InstanceSystem::OnInstanceJoined.Subscribe(this, &GameManager::Refresh);
    Campaigns::OnRemove.Subscribe(this, &GameManager::Campaigns_OnRemove);
    Zarn::DebugMenu::AddButton(this, "Skip turn", [this] { DebugSkipTurn(); });
    Zarn::DebugMenu::AddButton(this, "Kill all", [this] { DebugKillAll(); });
}

void GameManager::OnDestroy() {
    SingletonBehaviour::OnDestroy();
    Zarn::Connection::RemoveListeners(this);
}

// An intro that ends after the player has left starts nothing.
void GameManager::ArenaVisuals_OnIntroEnd() {
    // Multiplayer battles are left out because they start with a duration and an end time, or by
    // being resumed. m_started keeps a second intro end from starting the level again.
    if (m_level && m_mode != Mode::Multiplayer && !m_started) {
        StartLevel();
    }
}

// A join rebuilds every campaign, so the battle's is looked up again.
void GameManager::Refresh() {
    if (!m_campaign) {
        return;
    }
    // Looked up by row and event, as the object held here may no longer be the listed one; a
    // campaign that is gone ends the battle.
    if (const Shared<::Campaign> current = Campaigns::Instance->Get(m_campaign->Data, m_campaign->EventID)) {
        m_campaign = current;
    } else {
        ReturnHome();
    }
}

void GameManager::Campaigns_OnRemove(const Shared<::Campaign>& campaign) {
    // Refresh keeps m_campaign on the listed object, which this comparison relies on.
    if (campaign == m_campaign) {
        ReturnHome();
    }
}
