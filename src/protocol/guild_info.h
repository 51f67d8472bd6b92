#pragma once

#include "zarn/protocol/message.h"

namespace Protocol::Guilds {

struct Settings {
    enum class JoinModeType { Open, Application, Invite };
    BOOST_DESCRIBE_NESTED_ENUM(JoinModeType, Open, Application, Invite)

    static const Zarn::MessageSchema Schema;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    JoinModeType JoinMode{};
    int32_t RatingRequirement = 0;
    int32_t IconID = 0;
    int32_t IconColorID = 0;
    int32_t BackgroundColorID = 0;
    std::optional<std::string> Message;
};

// What outsiders see of a guild.
struct GuildInfo {
    static const Zarn::MessageSchema Schema;
    int64_t GuildID = 0;
    Shared<Guilds::Settings> Settings;
    std::optional<std::string> LeaderUserName;
    int32_t MemberCount = 0;
    int32_t MemberCountMax = 0;
    float Rating = 0;
};

} // namespace Protocol::Guilds
