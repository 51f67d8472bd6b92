#include "zarn/net/account_store.h"

#include "platform/encoding.h"
#include "platform/preferences.h"
#include "platform/protected_store.h"
#include "zarn/core/configs.h"
#include "zarn/core/host/game_prefs.h"

#include <charconv>

namespace Zarn::AccountStore {
namespace {

constexpr std::string_view UserIDKey = "account.user_id";
constexpr std::string_view PrivateKeyKey = "account.private_key";
constexpr std::string_view AccessTokenKey = "account.access_token";

std::string FullKey(std::string_view key) {
    return fmt::format("Pellmoor.{}.{}.{}", GameConfig::Instance().ProductID, BackendConfig::Instance().Env, key);
}

void WriteSecret(std::string_view key, const std::string& value) {
    const std::string name = FullKey(key);
    ProtectedStore::Set(name, value);
    if (GamePrefs::HasKey(name)) {
        GamePrefs::DeleteKey(name);
        GamePrefs::Save();
    }
}

std::string ReadSecret(std::string_view key) {
    // Earlier versions kept the secrets among the preferences. Both move together, as the key is seldom read.
    for (const std::string_view secret : {PrivateKeyKey, AccessTokenKey}) {
        if (GamePrefs::HasKey(FullKey(secret))) {
            WriteSecret(secret, GamePrefs::GetString(FullKey(secret)));
        }
    }
    return ProtectedStore::Get(FullKey(key)).value_or("");
}

} // namespace

bool HasAccount() {
    return GamePrefs::HasKey(FullKey(UserIDKey));
}

int UserID() {
    return GamePrefs::GetInt(FullKey(UserIDKey), -1);
}

std::optional<EcdsaKey> PrivateKey() {
    return EcdsaKey::FromDer(Encoding::FromBase64(ReadSecret(PrivateKeyKey)).value_or(""));
}

std::string AccessToken() {
    return ReadSecret(AccessTokenKey);
}

void RecoverUserID() {
    if (HasAccount()) {
        return;
    }
    const std::string spare = ProtectedStore::Get(FullKey(UserIDKey)).value_or("");
    if (int userID = 0; std::from_chars(spare.data(), spare.data() + spare.size(), userID).ec == std::errc()) {
        GamePrefs::SetInt(FullKey(UserIDKey), userID);
    }
}

bool ForgetUnprovableAccount() {
    const bool damaged = ProtectedStore::IsDamaged();
    if (!damaged && (!HasAccount() || PrivateKey())) {
        return false;
    }
    ProtectedStore::SetAsideDamagedFiles();
    GamePrefs::DeleteKey(FullKey(UserIDKey));
    GamePrefs::Save();
    return true;
}

void Save(int userID, const EcdsaKey& key, const std::string& accessToken) {
    WriteSecret(PrivateKeyKey, Encoding::ToBase64(key.ToDer()));
    SetAccessToken(accessToken);
    ProtectedStore::Set(FullKey(UserIDKey), std::to_string(userID));
    // Last, since its presence is what makes an account.
    GamePrefs::SetInt(FullKey(UserIDKey), userID);
    GamePrefs::Save();
}

void SetAccessToken(const std::string& token) {
    WriteSecret(AccessTokenKey, token);
}

void DeleteSecrets() {
    ProtectedStore::Remove(FullKey(UserIDKey));
    ProtectedStore::Remove(FullKey(PrivateKeyKey));
    ProtectedStore::Remove(FullKey(AccessTokenKey));
}

} // namespace Zarn::AccountStore
