/*
 * Plain data structs for account messages: creation, login, deletion and the linking of
 * credentials. They hold no behaviour; the static Schema in each message lets the codec read,
 * write and print its fields without knowing the type. An optional or Shared member can be absent,
 * which differs from present but empty, while a plain member that equals its default is left off
 * the wire.
 */
#pragma once

#include "zarn/protocol/connection.h"
#include "zarn/protocol/message.h"

namespace Zarn::Protocol {

// The sign-in services that are, or are to be, linked to an account.
struct AccountCredentials {
    struct GooglePlayGamesCredential {
        static const MessageSchema Schema;
        std::optional<std::string> AuthorizationCode;
    };

    struct AppleCredential {
        static const MessageSchema Schema;
        std::optional<std::string> IdentityToken;
    };

    static const MessageSchema Schema;
    // Null when the service was not given. A second occurrence on the wire is merged into the
    // first.
    Shared<GooglePlayGamesCredential> GooglePlayGames;
    Shared<AppleCredential> Apple;
};

// REST request, answered with AccountCreated.
struct CreateAccount {
    static const MessageSchema Schema;
    std::optional<Bytes> PublicKey;
    Shared<AccountCredentials> Credentials;
    Shared<ConnectionParameters> Parameters;
};

struct AccountCreated {
    static const MessageSchema Schema;
    int32_t UserID = 0;
    std::optional<std::string> Token;
    std::optional<std::string> Environment;
};

// REST request, answered with LoginResponse.
struct LoginAccount {
    static const MessageSchema Schema;
    int32_t UserID = 0;
    std::optional<Bytes> PublicKey;
    int64_t Timestamp = 0;
    std::optional<Bytes> Signature;
    std::optional<std::string> Environment;
    Shared<ConnectionParameters> Parameters;
};

struct LoginResponse {
    enum class ResultCode { Success, EnvironmentMismatch };
    // Boost.Describe sees just the names listed here, so a new enumerator must be added to both
    // lists.
    BOOST_DESCRIBE_NESTED_ENUM(ResultCode, Success, EnvironmentMismatch)

    static const MessageSchema Schema;
    std::optional<std::string> Token;
    // Success is zero and therefore not written, so a response without this field reads as
    // Success.
    ResultCode Result{};
    std::optional<std::string> Environment;
};

struct DeleteAccount {
    static const MessageSchema Schema;
};

struct AccountDeleted {
    static const MessageSchema Schema;
};

struct LinkCredential {
    static const MessageSchema Schema;
    Shared<AccountCredentials> Credentials;
    // An absent field reads as false.
    bool OverrideConflict = false;
};

struct LinkCredentialResponse {
    enum class LinkResult { Success, Conflict, Failure };
    BOOST_DESCRIBE_NESTED_ENUM(LinkResult, Success, Conflict, Failure)

    static const MessageSchema Schema;
    LinkResult Result{};
    std::optional<std::string> ConflictingUserName;
    Shared<AccountCredentials> Credentials;
    std::optional<std::string> ConflictingUserTag;
};

enum class BanType { Account, Chat, ChatShadow };
// The form for enums at namespace scope; those inside a struct need the nested one.
BOOST_DESCRIBE_ENUM(BanType, Account, Chat, ChatShadow)

} // namespace Zarn::Protocol
