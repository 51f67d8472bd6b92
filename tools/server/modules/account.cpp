#include "server/modules/modules.h"

#include "platform/crypto/ecdsa_key.h"
#include "zarn/protocol/account.h"

namespace Server {
namespace {

using namespace Zarn::Protocol;

// Limits how long an overheard login could be repeated.
constexpr TimeSpan MaxClockDifference{10 * TimeSpan::TicksPerMinute};

Response Answer(const Zarn::ProtocolStruct auto& body) {
    return {.headers = {{"Content-Type", "application/x-protobuf"}}, .body = Zarn::ProtoBuf::Encode(body)};
}

Response Create(World& world, const Request& request) {
    const auto create = Zarn::ProtoBuf::Decode<CreateAccount>(request.Body);
    if (!create.PublicKey || create.PublicKey->size() != EcdsaKey::PublicKeySize) {
        return {.status = 400};
    }
    const Player& player = world.CreatePlayer(*create.PublicKey);
    return Answer(AccountCreated{
        .UserID = player.UserID,
        .Token = world.Players.IssueToken(player.UserID),
        .Environment = world.Environment,
    });
}

bool Proves(const LoginAccount& login, const Player& player) {
    const TimeSpan age = Clock::UtcNow() - DateTime{login.Timestamp};
    return std::max(age, -age) <= MaxClockDifference && login.PublicKey == player.PublicKey &&
           EcdsaKey::Verify(player.PublicKey.value_or(""), std::to_string(login.Timestamp),
                            login.Signature.value_or(""));
}

Response Login(World& world, const Request& request) {
    const auto login = Zarn::ProtoBuf::Decode<LoginAccount>(request.Body);
    LoginResponse response{.Environment = world.Environment};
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

void OnDeleteAccount(Session& session, const DeleteAccount&) {
    session.GetWorld().Players.Delete(session.GetPlayer().UserID);
    session.Send(AccountDeleted{});
}

} // namespace

void RegisterAccount(Handlers& handlers) {
    handlers.On("POST", "/account/create", &Create);
    handlers.On("POST", "/account/login", &Login);
    handlers.On(&OnDeleteAccount);
}

} // namespace Server
