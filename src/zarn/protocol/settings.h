#pragma once

#include "zarn/protocol/message.h"

namespace Zarn::Protocol {

// All synced settings, as (identifier, value) pairs.
struct Settings {
    static const MessageSchema Schema;
    std::vector<std::pair<int32_t, int64_t>> Values;
};

struct GetSettings {
    static const MessageSchema Schema;
};

struct SetSetting {
    static const MessageSchema Schema;
    int32_t ID = 0;
    int64_t Value = 0;
};

} // namespace Zarn::Protocol
