/*
 * Tests how client and server agree on the data sheets while connecting, and which copy wins: the
 * shipped, the stored or the server's. The fixture counts the loads, and DataWaiter keeps the
 * start-up from finishing before the first of them. Tests make a newer sheet from the shipped one,
 * place it on the server or in the download store, then boot, drop or reboot and look at the
 * messages sent and the data loaded.
 */
#include "base/strings.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "zarn/core/utils/task_ex.h"
#include "zarn/data/sheets/google_data_format_provider.h"
#include "zarn/net/net_test.h"
#include "zarn/protocol/game_data.h"

namespace Zarn {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Holds the start-up open until the data is agreed on, as the instance join does.
class DataWaiter : public InitializableBehaviour {
    Task<> InitAsync(CancellationToken token) override {
        Observe(InitGameData::OnDataLoaded, [this] { m_loaded = true; });
        // The flag is never cleared, so only the first load is waited for.
        return TaskEx::WaitUntil([this] { return m_loaded; }, token);
    }

    bool m_loaded = false;
};

class GameDataSyncTest : public NetTest {
protected:
    GameDataSyncTest() {
        // StartClient copies this list into the bootstrap configuration, so it has to be filled
        // before a boot.
        m_moreServices = {&BootstrapConfig::Add<DataWaiter>};
        InitGameData::OnDataLoaded.Subscribe(&m_listener, [this] { ++m_loads; });
    }

    // A newer "Config", in which the privacy page has moved.
    static std::string ChangedConfig() {
        const GoogleDataFormat shipped = GoogleDataFormatProvider::LoadShipped("Config");
        // Puts the mark right behind the field separator, at the start of the value:
        // "PrivacyURL\036x" becomes "PrivacyURL\036moved:x", which is the prefix IsChangeLoaded
        // looks for.
        const std::string data = Strings::Replace(shipped.Data(), "PrivacyURL\036", "PrivacyURL\036moved:");
        // The first line is the timestamp; one more than the shipped one is enough to count as
        // newer.
        return fmt::format("{}\n{}", shipped.Timestamp() + 1, data);
    }

    static bool IsChangeLoaded() { return ::GameData::Config->PrivacyURL.starts_with("moved:"); }

    void PublishChange() {
        m_server->WithWorld(
            [](Server::World& world) { world.Sheets.Replace("Config", GoogleDataFormat(ChangedConfig())); });
    }

    static void StoreDownload(const std::string& name, const std::string& text) {
        GoogleDataFormatProvider().SaveFile(name, Encoding::Gzip(text));
    }

    int m_loads = 0;
};

TEST_F(GameDataSyncTest, EqualDataIsAgreedOnInOneExchangePerConnection) {
    BootAndForgetEvents();
    const auto config = ::GameData::Config;
    m_server->Drop();
    ExpectEvents({"Connecting", "Connected"});
    // One load for the boot and one for the new connection, which agrees on the data again.
    EXPECT_EQ(m_loads, 2);
    EXPECT_EQ(Sent<Protocol::GameData>().size(), 2u);
    EXPECT_EQ(::GameData::Config, config);
}

TEST_F(GameDataSyncTest, ASheetArrivingDuringTheStartUpIsLoadedAndKept) {
    PublishChange();
    Boot();
    ExpectEvents({"Connecting", "Connected"});
    EXPECT_TRUE(IsChangeLoaded());
    // The first message is the client's listing, the second its request, which names just the
    // sheet that differs.
    const auto requested = Sent<Protocol::GameData>().at(1).Files;
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0].Name, "Config");

    Reboot();
    EXPECT_TRUE(IsChangeLoaded());
    // The last answer carries no files, so the sheet was read from the store and not fetched a
    // second time.
    EXPECT_TRUE(Received<Protocol::GameData>().back().Files.empty());
    EXPECT_EQ(m_loads, 2);
}

TEST_F(GameDataSyncTest, ASheetArrivingLaterRestartsTheClient) {
    Boot();
    const Ref<Connection> before = Connection::Instance;
    PublishChange();
    m_server->Drop();
    // The old connection has to be gone as well, since IsStarted alone could still hold for the
    // client from before the restart.
    Await([&] { return !before && IsStarted(); });
    EXPECT_TRUE(IsChangeLoaded());
    EXPECT_EQ(m_loads, 2);
}

TEST_F(GameDataSyncTest, TheServersListingOverrulesANewerDownload) {
    StoreDownload("Config", ChangedConfig());
    Boot();
    EXPECT_FALSE(IsChangeLoaded());
    // A single message means that nothing was requested, although the stored sheet and the
    // server's differ.
    EXPECT_EQ(Sent<Protocol::GameData>().size(), 1u);
    EXPECT_THAT(m_log.Lines(), Contains("We have newer files than server requested, continue..."));
}

TEST_F(GameDataSyncTest, AStoredSheetThatFailsTheLoadGivesWayToTheShippedOnes) {
    // The highest possible timestamp makes this sheet newer than the shipped one, so the load
    // tries it first.
    StoreDownload("CurrencyItems", fmt::format("{}\nID\036IDText", INT64_MAX));
    Boot();
    EXPECT_THAT(m_log.TakeErrors(), Contains(HasSubstr("the shipped data is used")));
    EXPECT_EQ(m_loads, 1);

    Reboot();
    EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty());
}

// A hostile server's sheet is refused with an error and a retry, stores nothing, and the retry can still start.
TEST_F(GameDataSyncTest, AnUnusableSheetEndsTheConnectionWithAnErrorAndIsNotKept) {
    struct Case {
        std::string Name;
        std::string Data;
    };
    // The last case has usable contents, but a name that leads out of the download folder.
    const Case cases[] = {
        {"Config", "not gzip"},
        {"Config", ""},
        {"Config", "\x1f\x8b\x08\x00\x93\xd1\x7e\x55\xaa\x0f"},
        {"Config", Encoding::Gzip("random\036text")},
        {"../Config", Encoding::Gzip(ChangedConfig())},
    };
    PublishChange();
    GiveAccount();
    bool requested = false;
    Connection::OnSend.Subscribe(&m_listener, [&](const Message& message) {
        const auto* request = message.As<Protocol::GameData>();
        // Stalls the server as soon as files are requested, so that its own answer cannot overtake
        // the bad one delivered by the test. The flag limits this to one request per case.
        if (request && !request->Files.empty() && !requested) {
            m_server->SetStalled(true);
            requested = true;
        }
    });
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.Name + " " + bad.Data);
        requested = false;
        // The first case has to start the client; a later one reuses the connection that the error
        // left behind.
        if (Connection::Instance) {
            Connection::Instance->Connect();
        } else {
            StartClient();
        }
        Await([&] { return requested; });
        Connection::Deliver(Protocol::GameData{
            .Files = {{.Name = bad.Name, .Hash = std::string(32, 'x'), .Timestamp = INT64_MAX, .Data = bad.Data}}});
        ExpectEvents({"Connecting", "Connected", "Error"});
        EXPECT_THAT(m_log.TakeErrors(), Contains(HasSubstr("The game data from the server cannot be used")));
        EXPECT_FALSE(IsStarted());
        const std::filesystem::path downloads = Files::DataFolder() / "data";
        EXPECT_TRUE(!std::filesystem::exists(downloads) || std::filesystem::is_empty(downloads));
        m_server->SetStalled(false);
    }

    // With the flag already set the hook no longer stalls the server, and its real sheet gets
    // through.
    requested = true;
    Connection::Instance->Connect();
    Await(&IsStarted);
    EXPECT_TRUE(IsChangeLoaded());
}

} // namespace
} // namespace Zarn
