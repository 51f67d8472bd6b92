/*
 * Joins the player to the server and tells the other systems how far the join has come. Loaded
 * game data triggers JoinInstance, and the server's JoiningInstance and InstanceJoined messages
 * then drive the two handlers. Each handler updates the flag behind InstanceJoined() before it
 * raises its signals.
 */
#include "game/systems/instance_system.h"

#include "base/log.h"
#include "game/systems/badges/notification_badges.h"
#include "zarn/core/utils/task_ex.h"
#include "zarn/net/connection.h"
#include "zarn/net/init_game_data.h"
#include "zarn/protocol/instance.h"

void InstanceSystem::DeclareInitRules(Zarn::InitRules& rules) const {
    rules.InGroup("GameState");
}

Task<> InstanceSystem::InitAsync(CancellationToken token) {
    // m_everJoined stays true through later joins, so a rejoin that resets m_joined cannot stall
    // this step.
    co_await Zarn::TaskEx::WaitUntil([this] { return m_everJoined; }, token);
}

void InstanceSystem::OnEnable() {
    Observe(Zarn::InitGameData::OnDataLoaded, &InstanceSystem::JoinInstance);
    Zarn::Connection::Listen<Zarn::Protocol::JoiningInstance>(this, &InstanceSystem::OnJoiningInstanceHandler);
    Zarn::Connection::Listen<Zarn::Protocol::InstanceJoined>(this, &InstanceSystem::OnInstanceJoinedHandler);
}

void InstanceSystem::OnDisable() {
    Zarn::Connection::RemoveListeners(this);
}

void InstanceSystem::JoinInstance() {
    Log::Info("JoinInstance");
    m_joined = false;
    Zarn::Connection::Send<Zarn::Protocol::JoinInstance>();
}

void InstanceSystem::OnJoiningInstanceHandler() {
    Log::Info("JoiningInstance");
    m_joined = false;
    NotificationBadges::Instance->Clear();
    OnJoiningInstance.Raise();
}

void InstanceSystem::OnInstanceJoinedHandler() {
    Log::Info("InstanceJoined");
    // The flag is set first so that subscribers who ask InstanceJoined() during these signals get
    // true.
    m_joined = true;
    m_everJoined = true;
    OnInstancePreJoined.Raise();
    OnInstanceJoined.Raise();
    OnInstancePostJoined.Raise();
}
