#pragma once

#include "zarn/core/singleton_behaviour.h"
#include "zarn/protocol/account.h"

namespace Zarn {

// The device's account: a user ID, a key pair and an access token. When the server refuses the token, the client
// proves the account to be its own by signing the time, and gets a new one. The start-up step waits for an account.
class BaseAccount : public InitializableSingletonBehaviour<BaseAccount> {
public:
    using OnCreateAccountDelegate = std::function<Task<>(CancellationToken)>;

    // Lets the player create an account when the start-up finds none.
    static inline OnCreateAccountDelegate OnCreateAccount;

    // -1 without an account.
    static int UserID();
    static bool HasAccount();
    // Whether this run found the stored account unusable and set it aside, so that the sign-in can say why it is asked.
    static bool CredentialsLost() { return sm_credentialsLost; }

    // Replaces the stored account on success. No credentials make a guest. Either callback may be missing.
    void CreateAccount(Shared<Protocol::AccountCredentials> credentials, Action onSuccess, Action onFailure);
    // Obtains a new token. Outside the live environment, a refusal is answered with a new guest account.
    void Login(Action onSuccess, Action onFailure);
    // Nothing changes on the device until the server has confirmed it.
    void DeleteAccount();

private:
    static void DeleteLocalAccountAndReboot();

    static inline bool sm_credentialsLost = false;

    void DeclareInitRules(InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDisconnection(const Protocol::ConnectionClosed& message);
    void OnAccountDeletedHandler(const Protocol::AccountDeleted& message);
};

} // namespace Zarn
