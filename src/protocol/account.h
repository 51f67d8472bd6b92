/*
 * Declares the records of a player, public and private, and the messages about names, profiles,
 * ratings and level rewards. Account wraps the public PlayerProfile, so what others may see stays
 * apart from the credentials and permissions. Each struct only declares its static Schema, which
 * needs one definition in a source file.
 */
#pragma once

#include "protocol/guild_info.h"
#include "protocol/items.h"
#include "zarn/protocol/account.h"
#include "zarn/protocol/message.h"

namespace Protocol {

// What anyone may see of a player.
struct PlayerProfile {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    std::optional<std::string> UserName;
    std::optional<std::string> CountryCode;
    float Rating = 0;
    float XP = 0;
    std::vector<ItemLevelPair> Items;
    // Unset is distinct from false.
    std::optional<bool> IsBot;
    std::optional<std::string> PlayerTag;
    std::vector<ItemCountPair> Statistics;
    Shared<Guilds::GuildInfo> GuildInfo;
};

// Bits that combine: ChatModeration and Admin together are 3. All is -1, which has every bit set,
// including those with no name yet.
enum class Permissions { ChatModeration = 1, Admin = 2, All = -1 };
BOOST_DESCRIBE_ENUM(Permissions, ChatModeration, Admin, All)
FLAGS_ENUM(Permissions)

// The player's own record.
struct Account {
    static const Zarn::MessageSchema Schema;
    Shared<PlayerProfile> Profile;
    Shared<Zarn::Protocol::AccountCredentials> Credentials;
    int32_t LastClaimedLevelReward = 0;
    // The enum is qualified because the member has the same name and hides it within the struct.
    std::optional<Protocol::Permissions> Permissions;
};

struct SetUserName {
    static const Zarn::MessageSchema Schema;
    std::optional<std::string> UserName;
};

struct SetUserNameResponse {
    enum class ValidationStatus { Success, FailedLength, FailedTrim, FailedCharacters, FailedContent };
    BOOST_DESCRIBE_NESTED_ENUM(ValidationStatus, Success, FailedLength, FailedTrim, FailedCharacters, FailedContent)

    static const Zarn::MessageSchema Schema;
    std::optional<std::string> UserName;
    // Starts as Success, the enumerator with value 0, so a failure has to be set explicitly.
    ValidationStatus Status{};
};

struct GetPlayerProfile {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct ArenaReached {
    static const Zarn::MessageSchema Schema;
    int32_t ID = 0;
};

struct RatingChange {
    static const Zarn::MessageSchema Schema;
    float Rating = 0;
};

// Carries no fields: the message itself is the whole request.
struct ClaimPlayerLevelReward {
    static const Zarn::MessageSchema Schema;
};

struct DebugSetRating {
    static const Zarn::MessageSchema Schema;
    float Rating = 0;
};

} // namespace Protocol
