/*
 * Runs the battle from turn to turn and brings it to its end. A turn ends when the last projectile
 * is gone, the board is cleared or the player skips, and EndTurn then starts Advance, which lets
 * the blocks act, moves the field on and opens the next turn. A win, a loss or a forfeit goes
 * through End, which lets only the first of them count and starts LevelEndFlow. That routine waits
 * for m_openResult, which SetResult fills either locally or when the server's answer arrives. The
 * members m_phase and m_ended keep these paths from overlapping.
 */
#include "game/battle/blocks/level_block.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/level.h"
#include "game/battle/projectiles/projectile_spawner.h"
#include "game/systems/battles/campaigns.h"
#include "game/ui/battle/result/level_result_view.h"
#include "zarn/net/connection.h"

using Protocol::BattleResult;

namespace {

// The game seconds between the end of a battle and its result view.
float ToDelay(BattleResult result) {
    // Results not listed, such as Forfeit, have no delay of their own.
    switch (result) {
    case BattleResult::Win: return 5.5f;
    case BattleResult::Lose:
    case BattleResult::Timeout: return 1;
    default: return 0;
    }
}

} // namespace

// Advance leaves the Turn phase as its first act, so further calls do nothing until it is through.
void GameManager::EndTurn(bool animation) {
    if (m_phase == Phase::Turn && m_level && !m_ended) {
        m_moveSequence = StartRoutine(Advance(animation));
    }
}

void GameManager::RemoveProjectile(Projectile& projectile) {
    m_projectileSpawner->Remove(projectile);
    if (m_projectileSpawner->NoActiveProjectiles()) {
        EndTurn(true);
    }
}

void GameManager::OnProjectileHitBottom(Projectile& projectile, Vec2 point) {
    // The player is told first, while the projectile has not yet been removed.
    m_player->OnProjectileHitBottom(projectile, point);
    RemoveProjectile(projectile);
}

Routine GameManager::Advance(bool animate) {
    m_phase = Phase::Advance;
    float delay = animate ? AfterTurnEndDelay : 0;
    do {
        RunTurnEnds();
        // A block's turn end can finish the battle, and then no further turn events may follow.
        if (m_ended) {
            co_return;
        }
        OnTurnEnd.Raise();
        const int rows = AdvanceCount();
        // Raised before the wait, so ProjectileSpawner::Spawn already refuses projectiles that
        // belong to the old turn.
        m_currentTurn += rows;
        if (animate) {
            // The exchange leaves zero behind, so only the first lap of the loop waits for the
            // full delay.
            co_await WaitSeconds(std::exchange(delay, 0));
        }

        OnAdvanceStart.Raise();
        if (m_ended) {
            co_return;
        }
        const TweenOptions glide{.duration = animate ? rows * AdvanceDuration : 0, .ease = Ease::InOutSine};
        // The targets come from the turn number rather than the present position, so errors cannot
        // add up. Going from turn 4 by two rows gives turn 6, a target of 5 for the field and 4
        // for the indicator.
        m_moveTweenSequence =
            Tween::Sequence(this)
                .Then(Tween::LocalY(*m_moving, {.to = m_currentTurn - 1.0f, .options = glide}))
                .With(Tween::LocalY(m_player->NextPositionIndicator(), {.to = m_currentTurn - 2.0f, .options = glide}));
        // Started before the glide is awaited, so that the two run side by side. The turn begins
        // when both are done.
        const Tween walk = m_player->MoveToNextPlace();
        co_await m_moveTweenSequence;
        co_await walk;

        OnAdvanceEnd.Raise();
        OnTurnStart.Raise();
    } while (m_level->Empty() && !m_level->Completed());
    // A level with nothing to destroy has no last removal to win it.
    if (m_level->Completed()) {
        LevelEnded(BattleResult::Win);
    }
    // Sends nothing if the battle was won just above, since m_ended is set by then.
    ReportMultiplayerState();
    m_phase = Phase::Turn;
}

// Blocks act from the highest Y to the lowest, and those in the same row keep the level's order.
// The end is tested before each block, because the one before it may have finished the battle.
void GameManager::RunTurnEnds() {
    std::vector<LevelBlock*> blocks = m_level->LevelBlocks();
    std::ranges::stable_sort(blocks, std::greater(), &LevelBlock::Y);
    for (LevelBlock* block : blocks) {
        if (!m_ended) {
            block->OnTurnEnd();
        }
    }
}

int GameManager::AdvanceCount() const {
    int minY = std::numeric_limits<int>::max();
    int maxY = std::numeric_limits<int>::min();
    for (const LevelBlock* block : m_level->LevelBlocks()) {
        if (block->IsDestroyable() && block->Rect().Bottom() <= HeroRow()) {
            minY = std::min(minY, block->Y());
            maxY = std::max(maxY, block->Y());
        }
    }
    // No block passed the filter. Returning here also keeps the extreme starting values out of the
    // sums below, where they would overflow.
    if (minY > maxY) {
        return 1;
    }
    // With TopRow 10, AdvanceRows 5 and blocks from Y 7 to 8, reveal is 4 and limit is 7, so the
    // field advances by 4. When either is zero or negative, the advance is still one row.
    const int reveal = TopRow() - minY + 1;
    const int limit = TopRow() + m_level->AdvanceRows() - maxY;
    return std::max(1, std::min(reveal, limit));
}

void GameManager::OnLevelBlockDied() {
    if (m_ended || !m_level->Empty()) {
        return;
    }
    OnCleared.Raise();
    if (m_level->Completed()) {
        LevelEnded(BattleResult::Win);
    } else {
        // Does nothing if the board was cleared during Advance, which is outside the Turn phase.
        // The loop there finds the empty level itself.
        EndTurn(true);
    }
}

Protocol::BattleState::GameState GameManager::GetState() const {
    Protocol::BattleState::GameState state{
        .Player = MakeShared<Protocol::BattleState::PlayerState>(m_player->Save()),
        .CurrentTurn = m_currentTurn,
        .StageCount = m_level->StageCount(),
        .TotalBlocks = m_level->TotalBlocks(),
        .DestroyedBlocks = m_level->DestroyedBlocks(),
    };
    for (const LevelBlock* block : m_level->LevelBlocks()) {
        state.Blocks.push_back(block->Save());
    }
    return state;
}

void GameManager::ReportMultiplayerState() {
    if (m_mode == Mode::Multiplayer && !m_ended) {
        Zarn::Connection::Send(
            Protocol::ReportMultiplayerBattleProgress{MakeShared<Protocol::BattleState::GameState>(GetState())});
    }
}

void GameManager::LevelEnded(BattleResult result) {
    End(result, [&] { ReportResult(result); });
}

void GameManager::Forfeit() {
    End(BattleResult::Forfeit,
        [this] { Zarn::Connection::Send(Protocol::ForfeitMultiplayerBattle{m_level->Progress()}); });
}

void GameManager::End(BattleResult result, const Action& report) {
    // Set before the event, so listeners can no longer end a turn or the battle, and a second
    // result is dropped.
    if (std::exchange(m_ended, true)) {
        return;
    }
    OnLevelEnd.Raise(result);
    // Without a mode the event is all that happens: nothing is reported and no result view
    // follows.
    if (m_mode != Mode::None) {
        report();
        m_levelEndFlowSequence = StartRoutine(LevelEndFlow(result));
    }
}

void GameManager::ReportResult(BattleResult result) {
    if (m_mode == Mode::Campaign) {
        Zarn::Connection::Send(Protocol::EndCampaignLevel{.CampaignID = m_campaign->CampaignID,
                                                          .Level = m_campaign->LastCompleted + 1,
                                                          .Progress = m_level->Progress(),
                                                          .Result = result,
                                                          .InnerLevelIndex = m_innerLevelIndex});
    } else if (m_mode == Mode::Multiplayer) {
        Zarn::Connection::Send(
            Protocol::EndMultiplayerBattle{result, MakeShared<Protocol::BattleState::GameState>(GetState())});
    } else {
        // No server takes part in the other modes, so the result is ready at once.
        SetResult(m_level->Progress(), result);
    }
}

Routine GameManager::LevelEndFlow(BattleResult result) {
    m_moveSequence.Stop();
    co_await WaitSeconds(ToDelay(result));
    // The server's answer may come before or after the delay; the view opens when both are there.
    co_await WaitUntil([this] { return static_cast<bool>(m_openResult); });
    OnLevelEndFlowEnd.Raise();
    // Cleared before it is called, so one result opens one view.
    std::exchange(m_openResult, nullptr)();
}

void GameManager::OnCampaignBattleResults(const Protocol::CampaignBattleResults& msg) {
    if (m_mode == Mode::Campaign && !m_levelEndFlowSequence.IsDone()) {
        SetResult(msg);
    }
}

void GameManager::OnMultiplayerBattleResults(const Protocol::MultiplayerBattleResults& msg) {
    const bool alreadyShown = m_ended && m_levelEndFlowSequence.IsDone();
    if (m_mode == Mode::Multiplayer && !alreadyShown) {
        SetResult(msg);
        // Unless the player has ended the battle, the server has: by its clock, for one.
        End(msg.Result, [] {});
    }
}

// The arguments are copied into the callback, which may run long after the message has gone.
template <class... Args>
void GameManager::SetResult(Args... args) {
    m_openResult = [args...] { Zarn::View::Open<LevelResultView>(args...); };
}

void GameManager::DebugSkipTurn() {
    if (m_player->IsAlive()) {
        EndTurn(false);
    }
}

void GameManager::DebugKillAll() {
    if (!m_level || !m_player->IsAlive() || m_ended) {
        return;
    }
    // An empty board has no block to kill, so the turn is skipped instead.
    if (m_level->Empty()) {
        EndTurn(false);
        return;
    }
    for (LevelBlock* block : m_level->ActiveBlocks()) {
        block->OnHit(2147483648.0f);
    }
}
