/*
 * Keeps the latest opponent and battle that the server sent and passes them on as signals. A
 * message that arrives while no instance is joined is stored without a signal, and AnnounceHeld
 * raises it once InstanceSystem reports the end of the join. Battle results, a cancellation and an
 * error each drop both held values.
 */
#include "game/systems/battles/multiplayer_battles.h"

void MultiplayerBattles::FindOpponent() {
    Zarn::Connection::Send<Protocol::FindOpponent>();
}

void MultiplayerBattles::AddListeners() {
    Listen(&MultiplayerBattles::OnOpponentFoundHandler);
    Listen(&MultiplayerBattles::OnBattleStateHandler);
    Listen(&MultiplayerBattles::OnMultiplayerBattleResultsHandler);
    Listen(&MultiplayerBattles::OnMatchmakingCancelledHandler);
    Listen(&MultiplayerBattles::OnMatchmakingErrorHandler);
    InstanceSystem::OnInstancePostJoined.Subscribe(this, &MultiplayerBattles::AnnounceHeld);
}

void MultiplayerBattles::RemoveListeners() {
    InstanceSystem::OnInstancePostJoined.Unsubscribe(this);
}

void MultiplayerBattles::Clear() {
    m_battleState = nullptr;
    m_opponentFound = nullptr;
}

void MultiplayerBattles::OnOpponentFoundHandler(const Protocol::OpponentFound& message) {
    m_opponentFound = MakeShared<Protocol::OpponentFound>(message);
    if (InstanceSystem::Instance->InstanceJoined()) {
        OnOpponentFound.Raise(message);
    }
}

void MultiplayerBattles::OnBattleStateHandler(const Protocol::BattleState& message) {
    m_battleState = MakeShared<Protocol::BattleState>(message);
    // The battle supersedes the opponent that led to it, so a later AnnounceHeld does not announce
    // that opponent again.
    m_opponentFound = nullptr;
    if (InstanceSystem::Instance->InstanceJoined()) {
        OnBattleState.Raise(message);
    }
}

void MultiplayerBattles::OnMatchmakingCancelledHandler(const Protocol::MatchmakingCancelled&) {
    Clear();
    OnMatchmakingCancelled.Raise();
}

void MultiplayerBattles::OnMatchmakingErrorHandler(const Protocol::MatchmakingError& message) {
    Clear();
    OnMatchmakingError.Raise(message.Reason);
    OnMatchmakingCancelled.Raise();
}

void MultiplayerBattles::AnnounceHeld() {
    // The local pointer keeps the battle alive for the whole signal, even if a subscriber causes
    // Clear to drop the member.
    if (const auto battle = m_battleState) {
        OnBattleState.Raise(*battle);
    }
    if (const auto opponent = m_opponentFound) {
        OnOpponentFound.Raise(*opponent);
    }
}
