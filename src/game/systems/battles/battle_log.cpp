#include "game/systems/battles/battle_log.h"

#include "game/systems/account.h"
#include "game/systems/badges/notification_badges.h"

namespace {

constexpr const char* BadgePath = "battle_log";

int64_t IDOf(const Shared<Protocol::BattleLogEntry>& entry) {
    return entry->ID;
}

} // namespace

std::optional<int64_t> BattleLog::GetNewest() const {
    return m_entries.empty() ? std::nullopt : std::optional(std::ranges::max(m_entries, {}, IDOf)->ID);
}

std::optional<int64_t> BattleLog::GetOldest() const {
    return m_entries.empty() ? std::nullopt : std::optional(std::ranges::min(m_entries, {}, IDOf)->ID);
}

void BattleLog::FetchLatest() {
    Zarn::Connection::Send<Protocol::GetBattleLog>();
}

void BattleLog::SetSeen() {
    m_unseenCount = 0;
    m_lastSeenBattleID = GetNewest();
    if (NotificationBadges::Instance) {
        NotificationBadges::Instance->Clear(BadgePath);
    }
}

void BattleLog::Clear() {
    m_entries.Clear();
    m_unseenCount = 0;
    m_lastSeenBattleID.reset();
}

void BattleLog::OnBattleLogHandler(const Protocol::BattleLog& message) {
    for (const Protocol::BattleLogEntry& entry : message.Entries) {
        if (entry.Players.size() < 2 || m_entries.Contains(entry.ID)) {
            continue;
        }
        m_entries.Add(entry.ID, MakeShared<Protocol::BattleLogEntry>(entry));
        if (IsUnseenAttack(entry)) {
            ++m_unseenCount;
        }
    }
    NotificationBadges::Instance->Set(BadgePath, {NotificationBadgeType::New, m_unseenCount});
    OnFetch.Raise();
}

bool BattleLog::IsUnseenAttack(const Protocol::BattleLogEntry& entry) const {
    const auto player = Account::Instance->Profile();
    const auto attacker = entry.Players.front().Profile;
    const bool unseen = !m_lastSeenBattleID || *m_lastSeenBattleID < entry.ID;
    return unseen && player && attacker && attacker->UserID != player->UserID;
}
