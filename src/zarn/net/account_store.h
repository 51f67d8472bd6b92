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

// When the preferences hold no user ID, having been lost or damaged, takes it from its spare copy in the protected
// store. Otherwise a new account would be asked for, and its key would replace the only proof of the old one.
void RecoverUserID();
// When the protected store cannot be read, or holds no usable key for the account, sets the store aside and forgets the
// user ID, so that the device is signed in again as a new one. True if it did.
bool ForgetUnprovableAccount();

void Save(int userID, const EcdsaKey& key, const std::string& accessToken);
void SetAccessToken(const std::string& token);
void DeleteSecrets();

} // namespace Zarn::AccountStore
