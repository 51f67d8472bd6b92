#pragma once

#include "zarn/protocol/message.h"

namespace Zarn::Protocol {

struct GameDataFile {
    static const MessageSchema Schema;
    std::optional<std::string> Name;
    std::optional<Bytes> Hash;
    int64_t Timestamp = 0;
    std::optional<Bytes> Data;
};

// Both halves of the exchange that brings the client's sheets up to date.
struct GameData {
    static const MessageSchema Schema;
    std::optional<Bytes> CombinedHash;
    std::vector<GameDataFile> Files;
};

} // namespace Zarn::Protocol
