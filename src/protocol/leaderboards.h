#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

struct LeaderboardEntry {
    static const Zarn::MessageSchema Schema;
    int32_t Rank = 0;
    int32_t UserID = 0;
    std::optional<std::string> UserName;
    float Value = 0;
    std::optional<std::string> CountryCode;
    std::optional<std::string> GuildName;
};

struct Leaderboard {
    enum class LeaderboardType { Rating, Adventure, XP };
    BOOST_DESCRIBE_NESTED_ENUM(LeaderboardType, Rating, Adventure, XP)

    enum class LeaderboardScope { Global, Country };
    BOOST_DESCRIBE_NESTED_ENUM(LeaderboardScope, Global, Country)

    static const Zarn::MessageSchema Schema;
    LeaderboardType Type{};
    LeaderboardScope Scope{};
    std::vector<LeaderboardEntry> Entries;
};

struct GetLeaderboard {
    static const Zarn::MessageSchema Schema;
    Leaderboard::LeaderboardType Type{};
    Leaderboard::LeaderboardScope Scope{};
};

struct GuildLeaderboardEntry {
    static const Zarn::MessageSchema Schema;
    int32_t Rank = 0;
    int64_t GuildID = 0;
    std::optional<std::string> Name;
    double Value = 0;
    int32_t IconID = 0;
    int32_t IconColorID = 0;
    int32_t BackgroundColorID = 0;
};

struct GuildLeaderboard {
    enum class LeaderboardType { Rating, Gift };
    BOOST_DESCRIBE_NESTED_ENUM(LeaderboardType, Rating, Gift)

    static const Zarn::MessageSchema Schema;
    LeaderboardType Type{};
    std::vector<GuildLeaderboardEntry> Entries;
};

struct GetGuildLeaderboard {
    static const Zarn::MessageSchema Schema;
    GuildLeaderboard::LeaderboardType Type{};
};

struct EventLeaderboard {
    static const Zarn::MessageSchema Schema;
    int64_t EventID = 0;
    std::vector<LeaderboardEntry> Entries;
};

struct GetEventLeaderboard {
    static const Zarn::MessageSchema Schema;
    int64_t EventID = 0;
    bool IncludePlayer = false;
    std::optional<int32_t> Count;
};

} // namespace Protocol
