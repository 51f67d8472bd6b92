#pragma once

#include "zarn/protocol/account.h"
#include "zarn/protocol/message.h"

namespace Protocol {

struct ModerationRemoveChatMessage {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    int64_t MessageID = 0;
};

struct ModerationRemoveChatMessages {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    DateTime Since;
};

struct ModerationBan {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    std::optional<TimeSpan> Duration;
    std::optional<std::string> Message;
    std::optional<std::string> Note;
    Zarn::Protocol::BanType BanType{};
    std::optional<DateTime> RemoveChatMessagesSince;
    bool ClearProgress = false;
    std::optional<TimeSpan> IPBanDuration;
    bool BanDeviceID = false;
};

} // namespace Protocol
