#pragma once

#include "game/systems/system_base.h"
#include "protocol/matchmaking.h"

// The client's side of ranked matchmaking. An opponent or a running battle that arrives during a join is announced
// only when the join is over, so that every screen has redrawn first.
class MultiplayerBattles : public SystemBase<MultiplayerBattles> {
public:
    static inline Signal<const Protocol::OpponentFound&> OnOpponentFound;
    static inline Signal<const Protocol::BattleState&> OnBattleState;
    // Also follows OnMatchmakingError.
    static inline Signal<> OnMatchmakingCancelled;
    static inline Signal<Protocol::MatchmakingError::ReasonType> OnMatchmakingError;

    Shared<const Protocol::BattleState> BattleState() const { return m_battleState; }
    Shared<const Protocol::OpponentFound> OpponentFound() const { return m_opponentFound; }

    void FindOpponent();

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void Clear() override;

    void OnOpponentFoundHandler(const Protocol::OpponentFound& message);
    void OnBattleStateHandler(const Protocol::BattleState& message);
    void OnMultiplayerBattleResultsHandler(const Protocol::MultiplayerBattleResults&) { Clear(); }
    void OnMatchmakingCancelledHandler(const Protocol::MatchmakingCancelled&);
    void OnMatchmakingErrorHandler(const Protocol::MatchmakingError& message);
    void AnnounceHeld();

    Shared<const Protocol::BattleState> m_battleState;
    Shared<const Protocol::OpponentFound> m_opponentFound;
};
