#pragma once

#include "game/systems/record_table.h"
#include "game/systems/system_base.h"
#include "protocol/battle_log.h"

// The ranked battles that the player took part in. Attacks on the player that are not yet seen show as a badge.
class BattleLog : public SystemBase<BattleLog> {
public:
    // A page has been merged in.
    static inline Signal<> OnFetch;

    // Each has at least two players.
    const RecordTable<Protocol::BattleLogEntry>& Entries() const { return m_entries; }
    int UnseenCount() const { return m_unseenCount; }
    std::optional<int64_t> LastSeenBattleID() const { return m_lastSeenBattleID; }
    std::optional<int64_t> GetNewest() const;
    std::optional<int64_t> GetOldest() const;

    void FetchLatest();
    void SetSeen();

private:
    void AddListeners() override { Listen(&BattleLog::OnBattleLogHandler); }
    void Clear() override;

    void OnBattleLogHandler(const Protocol::BattleLog& message);
    bool IsUnseenAttack(const Protocol::BattleLogEntry& entry) const;

    RecordTable<Protocol::BattleLogEntry> m_entries;
    int m_unseenCount = 0;
    std::optional<int64_t> m_lastSeenBattleID;
};
