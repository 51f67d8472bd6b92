#pragma once

#include "base/color.h"
#include "base/ptr.h"
#include "game/data/rows/forward.h"
#include "protocol/chat.h"

#include <cstdint>
#include <optional>
#include <string>

// A kind of chat group. One without an Order is left out of the channel list.
struct ChatGroupRow {
    std::int16_t ID = 0;
    std::string IDText;
    std::string Name;
    Protocol::ChatGroup::GroupFlags Flags{};
    std::string NotificationPath;
    std::optional<int> Order;
    bool AutoCreate = false;
    std::optional<Color> BGColor;
    Ptr<const Sprite> Icon;

    static inline Ptr<const ChatGroupRow> ChatGlobal, ChatPrivate, InboxPublic, InboxPersonal, GuildChat;
};
