/*
 * Loads the sheets that the device has, then settles differences with the server. On each
 * connection the client sends a combined hash, and the answer goes through OnGameData to Agree. An
 * empty file list means agreement, a list without contents leads to a request for the sheets that
 * are needed, and a list with contents is saved. Every step works on the one static provider,
 * which InitAsync creates and OnDestroy releases.
 */
#include "zarn/net/init_game_data.h"

#include "base/log.h"
#include "platform/encoding.h"
#include "zarn/core/bootstrap.h"
#include "zarn/core/init_scheduler.h"
#include "zarn/data/data_loader.h"
#include "zarn/data/sheets/google_data_format_provider.h"
#include "zarn/net/connection.h"
#include "zarn/protocol/game_data.h"

namespace Zarn {
namespace {

std::vector<GoogleDataFormatProvider::ListedFile> ListingOf(const Protocol::GameData& message) {
    std::vector<GoogleDataFormatProvider::ListedFile> listing;
    for (const Protocol::GameDataFile& file : message.Files) {
        // The message holds the hash as raw bytes, while the listing takes it in Base64.
        listing.push_back({file.Name.value_or(""), Encoding::ToBase64(file.Hash.value_or("")), file.Timestamp});
    }
    return listing;
}

bool CarriesSheets(const Protocol::GameData& message) {
    // One file without contents makes the whole message count as a mere listing. An empty list
    // would pass, but Agree has returned before that.
    return std::ranges::all_of(message.Files, [](const auto& file) { return file.Data.has_value(); });
}

void RequestSheets(const std::vector<std::string>& names) {
    Protocol::GameData request;
    for (const std::string& name : names) {
        request.Files.push_back({.Name = name});
    }
    Connection::Send(std::move(request));
}

} // namespace

std::unique_ptr<GoogleDataFormatProvider> InitGameData::sm_dataProvider;

void InitGameData::Load(bool forceReload) {
    if (forceReload || !sm_dataProvider) {
        sm_dataProvider = std::make_unique<GoogleDataFormatProvider>();
    }
    DataLoader::LoadRoot([](const std::string& name) { return sm_dataProvider->LoadFile(name); });
    // Reached only if the load succeeded, so a failed load removes nothing here.
    sm_dataProvider->RemoveOldFiles();
}

void InitGameData::DeclareInitRules(InitRules& rules) const {
    rules.Named("GameData");
}

Task<> InitGameData::InitAsync(CancellationToken) {
    try {
        Load(true);
    } catch (const std::exception& error) {
        // A download that fails the load would otherwise stop every start, before a connection could replace it.
        if (!sm_dataProvider->DiscardDownloads()) {
            throw;
        }
        Log::Error("The downloaded game data cannot be loaded, so the shipped data is used: {}", error.what());
        // Not forced, so that the provider which has just discarded its downloads is kept.
        Load(false);
    }
    co_return;
}

void InitGameData::Connection_OnConnection() {
    Connection::Send(Protocol::GameData{.CombinedHash = sm_dataProvider->ComputeCombinedHash()});
}

void InitGameData::OnEnable() {
    Observe(Connection::OnConnection, &Connection_OnConnection);
    Connection::Listen(this, &InitGameData::OnGameData);
}

void InitGameData::OnDisable() {
    Connection::RemoveListeners(this);
}

void InitGameData::OnDestroy() {
    sm_dataProvider.reset();
}

// A sheet that cannot be used is not stored, and the start-up would wait for ever on the data.
void InitGameData::OnGameData(const Protocol::GameData& message) {
    try {
        Agree(message);
    } catch (const std::exception& error) {
        Log::Error("The game data from the server cannot be used: {}", error.what());
        Connection::Instance->Abandon();
    }
}

void InitGameData::Agree(const Protocol::GameData& message) {
    if (message.Files.empty()) {
        OnDataLoaded.Raise();
        return;
    }
    // Called even when the sheets come along, because the provider remembers what the server asked
    // for. The result matters only for a bare listing.
    const std::vector<std::string> needed = sm_dataProvider->Require(ListingOf(message));
    if (CarriesSheets(message)) {
        for (const Protocol::GameDataFile& file : message.Files) {
            sm_dataProvider->SaveFile(file.Name.value_or(""), *file.Data);
        }
        if (InitScheduler::Instance->IsInitialized()) {
            Bootstrap::Reinit();
            return;
        }
    } else if (needed.empty()) {
        // Goes on to the load below, as do sheets saved during the start-up.
        Log::Info("We have newer files than server requested, continue...");
    } else {
        RequestSheets(needed);
        // The answer is another GameData message, so Agree runs again and finishes then.
        return;
    }
    try {
        Load(false);
    } catch (const std::exception&) {
        // The tables must not be left half made of the sheets that failed.
        sm_dataProvider->DiscardDownloads();
        Load(false);
        // The tables are whole again, but the server's data was not accepted, so OnGameData still
        // has to abandon the connection.
        throw;
    }
    OnDataLoaded.Raise();
}

} // namespace Zarn
