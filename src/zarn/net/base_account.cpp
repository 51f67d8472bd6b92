#include "zarn/net/base_account.h"

#include "base/log.h"
#include "engine/async/main_thread.h"
#include "platform/services/phone.h"
#include "zarn/core/bootstrap.h"
#include "zarn/core/configs.h"
#include "zarn/core/host/game_prefs.h"
#include "zarn/core/utils/task_ex.h"
#include "zarn/net/account_store.h"
#include "zarn/net/connection.h"
#include "zarn/net/env_selector.h"
#include "zarn/net/init_game_data.h"
#include "zarn/net/rest_client.h"

namespace Zarn {
namespace {

using ReasonCode = Protocol::ConnectionClosed::ReasonCode;

void Notify(const Action& callback) {
    if (callback) {
        callback();
    }
}

std::string TokenOf(const auto& answer) {
    if (answer.Token.value_or("").empty()) {
        throw std::runtime_error("The answer holds no token");
    }
    return *answer.Token;
}

bool TryStore(const Protocol::AccountCreated& answer, const EcdsaKey& key) try {
    const std::string token = TokenOf(answer);
    AccountStore::Save(answer.UserID, key, token);
    Connection::Instance->SetAccessToken(token);
    Log::Info("Account creation succeeded! UserID: {}", answer.UserID);
    return true;
} catch (const std::exception& error) {
    Log::Warning("Account creation failed! {}", error.what());
    return false;
}

bool TryStore(const Protocol::LoginResponse& answer) try {
    if (answer.Result != Protocol::LoginResponse::ResultCode::Success) {
        throw std::runtime_error(fmt::format("The server's environment is '{}'", answer.Environment.value_or("")));
    }
    const std::string token = TokenOf(answer);
    // A token that cannot be stored still serves this run, and the next one logs in again.
    Log::Guard([&] { AccountStore::SetAccessToken(token); });
    Connection::Instance->SetAccessToken(token);
    return true;
} catch (const std::exception& error) {
    Log::Warning("Failed to login: {}", error.what());
    return false;
}

Protocol::LoginAccount SignLogin(const EcdsaKey& key) {
    const int64_t timestamp = Clock::UtcNow().Ticks;
    return {
        .UserID = AccountStore::UserID(),
        .PublicKey = key.PublicKey(),
        .Timestamp = timestamp,
        .Signature = key.Sign(std::to_string(timestamp)),
        .Environment = BackendConfig::Instance().Env,
        .Parameters = MakeShared<Protocol::ConnectionParameters>(Connection::GetConnectionParameters()),
    };
}

} // namespace

int BaseAccount::UserID() {
    return AccountStore::UserID();
}

bool BaseAccount::HasAccount() {
    return AccountStore::HasAccount();
}

void BaseAccount::DeclareInitRules(InitRules& rules) const {
    rules.After<EnvSelector, InitGameData>();
}

Task<> BaseAccount::InitAsync(CancellationToken token) {
    AccountStore::RecoverUserID();
    // A restart before the new sign-in still explains it.
    sm_credentialsLost = sm_credentialsLost && !HasAccount();
    if (AccountStore::ForgetUnprovableAccount()) {
        Log::Warning("The stored account cannot be proven, as its key is missing or damaged. Its files are set aside, "
                     "and the player is asked to sign in again.");
        sm_credentialsLost = true;
    }
    Connection::Instance->SetAccessToken(AccountStore::AccessToken());
    if (!HasAccount() && OnCreateAccount) {
        OnCreateAccount(token);
    }
    co_await TaskEx::WaitUntil(&HasAccount, token);
}

void BaseAccount::CreateAccount(Shared<Protocol::AccountCredentials> credentials, Action onSuccess, Action onFailure) {
    Log::Info("Creating new account...");
    const EcdsaKey key = EcdsaKey::Generate();
    const Protocol::CreateAccount request{
        .PublicKey = key.PublicKey(),
        .Credentials = std::move(credentials),
        .Parameters = MakeShared<Protocol::ConnectionParameters>(Connection::GetConnectionParameters()),
    };
    const auto onAnswer = [=](const Protocol::AccountCreated& answer) {
        Notify(TryStore(answer, key) ? onSuccess : onFailure);
    };
    const auto onError = [=](const HttpResponse& response) {
        Log::Warning("Account creation failed! {}", response.ErrorText());
        Notify(onFailure);
    };
    RestClient::Instance->PostProtobuf<Protocol::AccountCreated>("account/create", request, onAnswer, onError, false);
}

void BaseAccount::Login(Action onSuccess, Action onFailure) {
    Log::Info("Login...");
    const auto key = AccountStore::PrivateKey();
    if (!key) {
        Log::Error("Failed to login: the account's key is missing or damaged");
        // Like every other outcome, this one is not reported from inside the call.
        MainThread::Post(Bind(this, [=] { Notify(onFailure); }));
        return;
    }
    const auto onAnswer = [=](const Protocol::LoginResponse& answer) {
        Notify(TryStore(answer) ? onSuccess : onFailure);
    };
    const auto onError = Bind(this, [=, this](const HttpResponse& response) {
        Log::Warning("Failed to login");
        // An answer that merely could not be read says nothing against the account.
        const bool refused = response.Status >= 400;
        if (refused && BackendConfig::Instance().Env != "live") {
            CreateAccount(nullptr, onSuccess, onFailure);
        } else {
            Notify(onFailure);
        }
    });
    RestClient::Instance->PostProtobuf<Protocol::LoginResponse>("account/login", SignLogin(*key), onAnswer, onError,
                                                                false);
}

void BaseAccount::DeleteAccount() {
    Phone::Services().Analytics.RequestDataDeletion();
    Connection::Send<Protocol::DeleteAccount>();
}

void BaseAccount::DeleteLocalAccountAndReboot() {
    GamePrefs::DeleteAll();
    GamePrefs::Save();
    Log::Guard(AccountStore::DeleteSecrets);
    Bootstrap::Reinit();
}

void BaseAccount::OnEnable() {
    Observe(Connection::OnDisconnection, &BaseAccount::OnDisconnection);
    Connection::Listen(this, &BaseAccount::OnAccountDeletedHandler);
}

void BaseAccount::OnDisable() {
    Connection::RemoveListeners(this);
}

void BaseAccount::OnDisconnection(const Protocol::ConnectionClosed& message) {
    if (message.Reason != ReasonCode::Unauthorized) {
        return;
    }
    // Nobody tells the player of a refused token, so a login that fails is reported as a failure to connect.
    Login([] { Connection::Instance->Connect(); },
          [] { Connection::OnDisconnection.Raise({.Reason = ReasonCode::Unknown}); });
}

void BaseAccount::OnAccountDeletedHandler(const Protocol::AccountDeleted&) {
    MainThread::Post(&DeleteLocalAccountAndReboot);
}

} // namespace Zarn
