/*
 * Remembers which kinds of level block the player has seen, and tells the server of a kind when it
 * is first marked.
 */
#include "game/systems/seen_level_blocks.h"

bool SeenLevelBlocks::SetSeen(int typeID) {
    const bool isNew = m_state.insert(typeID).second;
    if (isNew) {
        Zarn::Connection::Send(Protocol::SetLevelBlockSeen{.TypeID = typeID});
    }
    return isNew;
}

void SeenLevelBlocks::DebugClear() {
    Clear();
    Zarn::Connection::Send<Protocol::DebugClearSeenLevelBlocks>();
}

void SeenLevelBlocks::OnSeenLevelBlocksHandler(const Protocol::SeenLevelBlocks& message) {
    m_state = {message.Blocks.begin(), message.Blocks.end()};
}
