#pragma once

#include "platform/crypto/ecdsa_key.h"

// What the device remembers of its account, separately for each product and environment. The user ID is a preference;
// the key and the token are in the protected store. Writing throws when it fails.
namespace Zarn::AccountStore {

bool HasAccount();
// -1 without an account.
int UserID();
// Absent when it is missing or damaged.
std::optional<EcdsaKey> PrivateKey();
std::string AccessToken();

// After the preferences were found damaged, takes the user ID from its spare copy in the protected store. Otherwise a
// new account would be asked for, and its key would replace the only proof of the old one.
void RecoverUserID();

void Save(int userID, const EcdsaKey& key, const std::string& accessToken);
void SetAccessToken(const std::string& token);
void DeleteSecrets();

} // namespace Zarn::AccountStore
