#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

struct ChatAttachmentItem {
    static const Zarn::MessageSchema Schema;
    int32_t ItemTypeID = 0;
    int32_t Count = 0;
};

struct ChatAttachmentExternalLink {
    static const Zarn::MessageSchema Schema;
    std::optional<std::string> Text;
    std::optional<std::string> URL;
};

struct ChatAttachmentGuildInvite {
    static const Zarn::MessageSchema Schema;
    int64_t GuildID = 0;
};

} // namespace Protocol
