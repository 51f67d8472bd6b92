#pragma once

#include "game/systems/system_base.h"
#include "protocol/tutorials.h"

#include <set>

// The kinds of level block that have been introduced to the player.
class SeenLevelBlocks : public SystemBase<SeenLevelBlocks> {
public:
    const std::set<int>& State() const { return m_state; }
    bool IsSeen(int typeID) const { return m_state.contains(typeID); }

    // True when the kind was new.
    bool SetSeen(int typeID);
    void DebugClear();

private:
    void AddListeners() override { Listen(&SeenLevelBlocks::OnSeenLevelBlocksHandler); }
    void Clear() override { m_state.clear(); }

    void OnSeenLevelBlocksHandler(const Protocol::SeenLevelBlocks& message);

    std::set<int> m_state;
};
