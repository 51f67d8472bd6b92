/*
 * Checks the life of a player's account: creation, login by signature, damaged or lost
 * credentials, and deletion. The credentials live in an encrypted store beside its cipher key,
 * apart from the preferences file, so either side can be spoilt alone. The tests prepare or damage
 * that state on disk, start the client, and compare the connection events and the server's
 * requests. Restarting the server makes it refuse the tokens it gave out, while the accounts
 * remain.
 */
#include "engine/frame_loop.h"
#include "platform/crypto/cipher.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/protected_store.h"
#include "platform/services/phone.h"
#include "zarn/core/configs.h"
#include "zarn/core/host/game_prefs.h"
#include "zarn/net/account_store.h"
#include "zarn/net/net_test.h"

namespace Zarn {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountTest : public NetTest {
protected:
    AccountTest() {
        // The hook is shared by the whole process and captures this test, so the destructor has to
        // clear it. It only counts the prompt and creates nothing; a test that wants an account
        // calls CreateGuest.
        BaseAccount::OnCreateAccount = [this](CancellationToken) {
            ++m_prompts;
            return Task<>();
        };
    }
    ~AccountTest() override { BaseAccount::OnCreateAccount = nullptr; }

    // The protected store and the older layout in the preferences use the same names.
    static std::string KeyOf(std::string_view name) {
        return fmt::format("Pellmoor.{}.local.account.{}", GameConfig::Instance().ProductID, name);
    }

    bool CreateGuest() {
        // Stays empty until one of the two callbacks has run. Both write to this local by
        // reference, so the function must not return before that.
        std::optional<bool> succeeded;
        BaseAccount::Instance->CreateAccount(
            nullptr, [&] { succeeded = true; }, [&] { succeeded = false; });
        Await([&] { return succeeded.has_value(); });
        return *succeeded;
    }

    void ExpectNotInTheClear(const std::string& secret) {
        // An empty string is found in every text, so both searches below would fail for the wrong
        // reason.
        ASSERT_FALSE(secret.empty());
        EXPECT_THAT(m_log.Lines(), Not(testing::Contains(HasSubstr(secret))));
        for (const auto& file : std::filesystem::recursive_directory_iterator(m_dataFolder.Path())) {
            // The iterator also yields folders, and whatever cannot be read counts as empty.
            EXPECT_EQ(Files::Read(file).value_or("").find(secret), std::string::npos) << file;
        }
    }

    // The server has forgotten the token, and the login that follows must fail without touching the account.
    void ExpectLoginToFail() {
        const int userID = BaseAccount::UserID();
        const std::string token = AccountStore::AccessToken();
        StartClient();
        // A login that worked would be followed by a second Connecting instead of Unknown.
        ExpectEvents({"Connecting", "Unauthorized", "Unknown"});
        EXPECT_EQ(BaseAccount::UserID(), userID);
        EXPECT_EQ(AccountStore::AccessToken(), token);
        EXPECT_TRUE(Requests("/account/create").empty());
    }

    int m_prompts = 0;
};

TEST_F(AccountTest, IsCreatedOnceAndLogsInBySignatureWhenItsTokenIsRefused) {
    StartClient();
    Await([&] { return m_prompts == 1; });
    // -1 is the user ID while there is no account. The prompt alone does not change that.
    EXPECT_EQ(BaseAccount::UserID(), -1);
    ASSERT_TRUE(CreateGuest());
    ExpectEvents({"Connecting", "Connected"});
    const int userID = BaseAccount::UserID();
    const std::string firstToken = AccountStore::AccessToken();

    // The new server refuses the first token but still knows the account, so the client signs in
    // with its key and connects with the token it gets. The user ID stays, and no second creation
    // is requested.
    StartServer();
    Reboot();
    ExpectEvents({"Connecting", "Unauthorized", "Connecting", "Connected"});
    EXPECT_EQ(BaseAccount::UserID(), userID);
    EXPECT_EQ(Requests("/account/create").size(), 1u);
    EXPECT_EQ(Requests("/account/login").at(0).Header("Content-Type"), "application/x-protobuf");

    // The token from that login was saved, so this start connects without being refused.
    Reboot();
    ExpectEvents({"Connecting", "Connected"});
    EXPECT_EQ(m_prompts, 1);

    FrameLoop::Shutdown();
    const std::string der = AccountStore::PrivateKey()->ToDer();
    // Covers the replaced token as well as the current one. The key is sought as Base64 and as 32
    // raw bytes from inside its DER form, which would turn up even if the rest were wrapped
    // differently.
    for (const auto& secret : {firstToken, AccountStore::AccessToken(), Encoding::ToBase64(der), der.substr(7, 32)}) {
        ExpectNotInTheClear(secret);
    }
}

TEST_F(AccountTest, OutlivesDamagedPreferences) {
    GiveAccount();
    const int userID = BaseAccount::UserID();
    const std::filesystem::path file = m_dataFolder.Path() / "preferences.json";
    // An unfinished JSON object. Replacing Current makes the client read it from disk, and the
    // user ID must then come from the credentials.
    Files::Write(file, "{");
    Preferences::Current() = Preferences(file);
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(HasSubstr("is damaged")));

    StartClient();
    ExpectEvents({"Connecting", "Connected"});
    EXPECT_EQ(BaseAccount::UserID(), userID);
    EXPECT_EQ(m_prompts, 0);
}

TEST_F(AccountTest, AFailedCreationLeavesTheOldAccount) {
    Boot();
    const int userID = BaseAccount::UserID();
    const std::string key = AccountStore::PrivateKey()->ToDer();
    // A refusal, a protobuf body that breaks off inside a length, and an empty body, which
    // protobuf decodes without an error into a message with no fields set. In each case the old ID
    // and key must survive, so nothing may be saved before the answer has been accepted.
    for (const Server::Response& answer : {Server::Response{.status = 403}, {.body = "\x0A\xFF"}, {.body = ""}}) {
        m_server->AnswerNextRequest(answer);
        EXPECT_FALSE(CreateGuest());
        EXPECT_EQ(BaseAccount::UserID(), userID);
        EXPECT_EQ(AccountStore::PrivateKey()->ToDer(), key);
    }
}

TEST_F(AccountTest, ALoginWithTheWrongKeyIsRefusedAndLeadsToAGuestAccount) {
    GiveAccount();
    const int userID = BaseAccount::UserID();
    // The server knows this user but not this key, so both the token and the signature are
    // refused. The client then ends up connected under another user ID.
    AccountStore::Save(userID, EcdsaKey::Generate(), "stale");
    Boot();
    ExpectEvents({"Connecting", "Unauthorized", "Connecting", "Connected"});
    EXPECT_NE(BaseAccount::UserID(), userID);
}

TEST_F(AccountTest, ARefusedLoginMakesNoNewAccountInLive) {
    // Client and server must both change, or the login would fail over the mismatch that the next
    // test covers.
    BackendConfig::Instance().Env = m_serverOptions.environment = "live";
    StartServer();
    AccountStore::Save(7, EcdsaKey::Generate(), "stale");
    ExpectLoginToFail();
}

TEST_F(AccountTest, AnEnvironmentMismatchKeepsTheToken) {
    GiveAccount();
    m_serverOptions.environment = "elsewhere";
    StartServer();
    ExpectLoginToFail();
}

TEST_F(AccountTest, AnUnreadableAnswerMakesNoNewAccount) {
    GiveAccount();
    StartServer();
    // A web page where the client expects protobuf must not be taken for the server's refusal,
    // which would cost the player the account.
    m_server->AnswerNextRequest({.body = "<html>Welcome to the hotel's network</html>"});
    ExpectLoginToFail();
}

// However the credentials are lost, the device is signed in again as a new one, and the old files are kept aside.
TEST_F(AccountTest, UnusableCredentialsAreSetAsideAndTheSignInIsAskedFor) {
    const std::filesystem::path store = m_dataFolder.Path() / "credentials.bin";
    const std::filesystem::path key = m_dataFolder.Path() / "credentials.key";
    const auto cut = [](const std::filesystem::path& file) {
        const std::string data = *Files::Read(file);
        Files::Write(file, data.substr(0, data.size() / 2));
    };
    // The first case leaves the store readable and spoils only the key inside it. The others
    // delete, empty, halve or randomize either the store or its cipher key, since one is useless
    // without the other.
    const std::pair<std::string, std::function<void()>> damages[] = {
        {"key in the store", [] { ProtectedStore::Set(KeyOf("private_key"), "AAAA"); }},
        {"store deleted", [&] { std::filesystem::remove(store); }},
        {"cipher key deleted", [&] { std::filesystem::remove(key); }},
        {"store emptied", [&] { Files::Write(store, ""); }},
        {"cipher key emptied", [&] { Files::Write(key, ""); }},
        {"store cut", [&] { cut(store); }},
        {"cipher key cut", [&] { cut(key); }},
        {"store random", [&] { Files::Write(store, Cipher::RandomBytes(300)); }},
        {"cipher key random", [&] { Files::Write(key, Cipher::RandomBytes(32)); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // All rounds share one fixture, so the count starts again for each damage.
        m_prompts = 0;
        GiveAccount();
        damage();
        StartClient();
        Await([&] { return m_prompts == 1; });
        // Lost credentials are a state of their own: no account is left, CredentialsLost tells
        // this from a first start, and no error is logged.
        EXPECT_FALSE(BaseAccount::HasAccount());
        EXPECT_TRUE(BaseAccount::CredentialsLost());
        EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(store));

        // A guest starts anew, and the next start finds that account.
        ASSERT_TRUE(CreateGuest());
        ExpectEvents({"Connecting", "Connected"});
        FrameLoop::Shutdown();
        // Clears what this round set aside, and then the guest's own credentials and preferences,
        // so that the next damage again meets a fresh account.
        for (const auto& file : std::filesystem::directory_iterator(m_dataFolder.Path())) {
            if (file.path().extension() == ".damaged") {
                std::filesystem::remove(file);
            }
        }
        AccountStore::DeleteSecrets();
        GamePrefs::DeleteAll();
        GamePrefs::Save();
    }
}

// Nesting deeper than the store's own object is refused before it is parsed, rather than exhausting the stack.
TEST_F(AccountTest, DeeplyNestedCredentialsCountAsDamaged) {
    GiveAccount();
    std::string nested(100'000, '\x81');
    nested += '\x80';
    // Sealed with the device's own cipher key, the data decrypts properly, so it is the nesting
    // that gets refused and not the encryption.
    const std::string cipherKey = *Files::Read(m_dataFolder.Path() / "credentials.key");
    Files::Write(m_dataFolder.Path() / "credentials.bin", Cipher::Seal(cipherKey, nested));
    StartClient();
    Await([&] { return m_prompts == 1; });
    EXPECT_TRUE(BaseAccount::CredentialsLost());
}

TEST_F(AccountTest, ADeletedPreferencesFileTakesTheUserIDFromTheStore) {
    GiveAccount();
    const int userID = BaseAccount::UserID();
    // The client stops before the file goes, and Current is rebuilt from the missing file, so
    // nothing in memory still knows the user ID.
    FrameLoop::Shutdown();
    const std::filesystem::path file = m_dataFolder.Path() / "preferences.json";
    std::filesystem::remove(file);
    Preferences::Current() = Preferences(file);

    StartClient();
    ExpectEvents({"Connecting", "Connected"});
    EXPECT_EQ(BaseAccount::UserID(), userID);
    EXPECT_EQ(m_prompts, 0);
}

TEST_F(AccountTest, SecretsOfAnEarlierVersionLeaveThePreferences) {
    GiveAccount();
    // Read before DeleteSecrets wipes it, then put back where the older layout kept it.
    const std::string key = *ProtectedStore::Get(KeyOf("private_key"));
    AccountStore::DeleteSecrets();
    GamePrefs::SetString(KeyOf("private_key"), key);
    GamePrefs::SetString(KeyOf("access_token"), "an-old-token");
    GamePrefs::Save();

    Boot();
    // The old token was carried over into the first connection, and the absence of a creation
    // shows that the key still counts as an account. Afterwards neither may remain readable in any
    // file or in the log.
    EXPECT_EQ(Requests("/ws").at(0).Header("Authorization"), "Bearer an-old-token");
    EXPECT_TRUE(Requests("/account/create").empty());
    ExpectNotInTheClear(key);
    ExpectNotInTheClear("an-old-token");
}

TEST_F(AccountTest, EachEnvironmentHasItsOwn) {
    GiveAccount();
    // Changing the environment is enough to hide the account, since credentials are kept
    // separately for each.
    BackendConfig::Instance().Env = "other";
    EXPECT_FALSE(BaseAccount::HasAccount());
    EXPECT_EQ(AccountStore::AccessToken(), "");
}

TEST_F(AccountTest, DeletionWipesBothSidesAndStartsOver) {
    Boot();
    const int userID = BaseAccount::UserID();
    GamePrefs::SetInt("Unrelated", 1);
    BaseAccount::Instance->DeleteAccount();
    // Deletion runs on after the call returns, so the account is still there at this point. The
    // new prompt marks its end.
    EXPECT_TRUE(BaseAccount::HasAccount());
    Await([&] { return m_prompts == 1; });

    // All preferences go, not just those of the account.
    EXPECT_FALSE(GamePrefs::HasKey("Unrelated"));
    EXPECT_FALSE(AccountStore::PrivateKey());
    EXPECT_EQ(AccountStore::AccessToken(), "");
    EXPECT_TRUE(Phone::Services().Analytics.DeletionRequested);
    // The player must also be gone from the server after a restart, which accounts otherwise
    // survive.
    StartServer();
    m_server->WithWorld([&](Server::World& world) { EXPECT_FALSE(world.Players.Find(userID)); });
}

} // namespace
} // namespace Zarn
