/*
 * Creates accounts, logs them in, links them to sign-in services and deletes them. Create and
 * Login are HTTP routes that work on the world and hand out a token; linking and deleting arrive
 * as messages on a session that has its player. Both creation and linking turn credentials into a
 * SignIn and look for its holder, which keeps a service ID on one account at a time.
 */
#include "server/modules/modules.h"

#include "platform/crypto/ecdsa_key.h"
#include "platform/services/phone.h"
#include "server/rules/standing.h"
#include "zarn/protocol/account.h"

namespace Server {
namespace {

using namespace Zarn::Protocol;

// Limits how long an overheard login could be repeated.
constexpr TimeSpan MaxClockDifference{10 * TimeSpan::TicksPerMinute};

Response Answer(const Zarn::ProtocolStruct auto& body) {
    return {.headers = {{"Content-Type", "application/x-protobuf"}}, .body = Zarn::ProtoBuf::Encode(body)};
}

// Who someone is to a sign-in service, and the field of a player that holds it.
struct SignIn {
    // Pointing at the member lets lookup, sign-up and linking serve both services without a branch
    // for each.
    std::optional<std::string> Player::*Field;
    std::string ID;
};

// Only the codes of the desktop's own sign-in stand-ins can be read here.
std::optional<SignIn> ReadSignIn(const AccountCredentials& credentials) {
    constexpr std::string_view Prefix = SignInService::CodePrefix;
    const auto read = [&](auto field, const std::optional<std::string>& code) -> std::optional<SignIn> {
        if (!code || !code->starts_with(Prefix)) {
            return std::nullopt;
        }
        return SignIn{field, code->substr(Prefix.size())};
    };
    // Apple credentials take precedence: if they are present but unreadable, the result is empty
    // even when Play Games credentials came along.
    if (credentials.Apple) {
        return read(&Player::AppleID, credentials.Apple->IdentityToken);
    }
    return credentials.GooglePlayGames ? read(&Player::PlayGamesID, credentials.GooglePlayGames->AuthorizationCode)
                                       : std::nullopt;
}

Shared<Player> FindHolder(World& world, const SignIn& signIn) {
    // A player without this sign-in has an empty optional, which compares unequal to every string
    // and so never matches.
    return world.Players.FindFirst([&](const Player& player) { return player.*signIn.Field == signIn.ID; });
}

// A sign-in that an account holds already moves that account to the asking device.
Player& SignUp(World& world, const std::string& publicKey, const SignIn& signIn) {
    const Shared<Player> holder = FindHolder(world, signIn);
    Player& player = holder ? *holder : world.CreatePlayer(publicKey);
    // For an existing holder this replaces the old key, so Proves then accepts only logins with
    // the new one.
    player.PublicKey = publicKey;
    player.*signIn.Field = signIn.ID;
    return player;
}

Response Create(World& world, const Request& request) {
    const auto create = Zarn::ProtoBuf::Decode<CreateAccount>(request.Body);
    if (!create.PublicKey || create.PublicKey->size() != EcdsaKey::PublicKeySize) {
        return {.status = 400};
    }
    const std::optional<SignIn> signIn = create.Credentials ? ReadSignIn(*create.Credentials) : std::nullopt;
    // Credentials that cannot be read refuse the request before anything is created; leaving them
    // out altogether gives an account without a sign-in.
    if (create.Credentials && !signIn) {
        return {.status = 401};
    }
    const Player& player = signIn ? SignUp(world, *create.PublicKey, *signIn) : world.CreatePlayer(*create.PublicKey);
    return Answer(AccountCreated{
        .UserID = player.UserID,
        .Token = world.Players.IssueToken(player.UserID),
        .Environment = world.Environment,
    });
}

bool Proves(const LoginAccount& login, const Player& player) {
    const TimeSpan age = Clock::UtcNow() - DateTime{login.Timestamp};
    // The signature covers the timestamp as decimal text. Taking the larger of age and -age bounds
    // clocks that run ahead too: three minutes in the future gives an age of -3 and a difference
    // of 3.
    return std::max(age, -age) <= MaxClockDifference && login.PublicKey == player.PublicKey &&
           EcdsaKey::Verify(player.PublicKey.value_or(""), std::to_string(login.Timestamp),
                            login.Signature.value_or(""));
}

Response Login(World& world, const Request& request) {
    const auto login = Zarn::ProtoBuf::Decode<LoginAccount>(request.Body);
    LoginResponse response{.Environment = world.Environment};
    // A mismatch is told in the response's result code, without a token, and before the player is
    // looked up.
    if (login.Environment != world.Environment) {
        response.Result = LoginResponse::ResultCode::EnvironmentMismatch;
        return Answer(response);
    }
    const Shared<Player> player = world.Players.Find(login.UserID);
    if (!player || !Proves(login, *player)) {
        return {.status = 401};
    }
    response.Token = world.Players.IssueToken(player->UserID);
    return Answer(response);
}

void OnLinkCredential(Session& session, const LinkCredential& link) {
    using LinkResult = LinkCredentialResponse::LinkResult;
    const std::optional<SignIn> signIn = link.Credentials ? ReadSignIn(*link.Credentials) : std::nullopt;
    if (!signIn) {
        session.Send(LinkCredentialResponse{.Result = LinkResult::Failure});
        return;
    }
    Player& player = session.GetPlayer();
    // Linking an ID the player already holds is no conflict and succeeds again. With another
    // holder, nothing changes unless OverrideConflict is set; then the holder's field is cleared
    // before the ID is written here, so the two accounts do not share it.
    if (const Shared<Player> holder = FindHolder(session.GetWorld(), *signIn); holder && holder.Get() != &player) {
        if (!link.OverrideConflict) {
            session.Send(LinkCredentialResponse{
                .Result = LinkResult::Conflict,
                .ConflictingUserName = holder->UserName,
                .Credentials = link.Credentials,
                .ConflictingUserTag = Standing::TagOf(holder->UserID),
            });
            return;
        }
        (*holder.*signIn->Field).reset();
    }
    player.*signIn->Field = signIn->ID;
    session.Send(LinkCredentialResponse{.Result = LinkResult::Success, .Credentials = Standing::CredentialsOf(player)});
}

void OnDeleteAccount(Session& session, const DeleteAccount&) {
    session.GetWorld().Players.Delete(session.GetPlayer().UserID);
    session.Send(AccountDeleted{});
}

} // namespace

void RegisterAccount(Handlers& handlers) {
    handlers.On("POST", "/account/create", &Create);
    handlers.On("POST", "/account/login", &Login);
    handlers.On(&OnLinkCredential);
    handlers.On(&OnDeleteAccount);
}

} // namespace Server
