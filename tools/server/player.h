#pragma once

#include "zarn/protocol/message.h"

namespace Server {

// Everything that is saved of one player. It is stored like a message, so the protocol's structs can be fields as they
// are. A new field needs a row with a new tag in player.cpp; older files then load with its default.
struct Player {
    static const Zarn::MessageSchema Schema;

    int32_t UserID = 0;
    std::optional<std::string> PublicKey;
    std::vector<std::pair<int32_t, int64_t>> Settings;
};

} // namespace Server
