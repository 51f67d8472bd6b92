/*
 * Keeps the client's data sheets current in two steps. A request that names no files but carries a
 * different combined hash is answered with the name, hash and time of every sheet; the client can
 * then ask for files by name and gets their contents. When the hashes agree the answer is empty.
 */
#include "server/modules/modules.h"

#include "platform/encoding.h"
#include "zarn/protocol/game_data.h"

namespace Server {
namespace {

using Zarn::Protocol::GameDataFile;

GameDataFile Describe(const std::string& name, const Zarn::GoogleDataFormat& sheet) {
    return {.Name = name, .Hash = Encoding::FromBase64(sheet.Hash()), .Timestamp = sheet.Timestamp()};
}

void OnGameData(Session& session, const Zarn::Protocol::GameData& request) {
    const Sheets& sheets = session.GetWorld().Sheets;
    Zarn::Protocol::GameData answer;
    for (const GameDataFile& wanted : request.Files) {
        const Zarn::GoogleDataFormat& sheet = sheets.Files().at(wanted.Name.value_or(""));
        answer.Files.push_back(Describe(*wanted.Name, sheet));
        // The timestamp goes on a first line of its own before the sheet, and both are compressed
        // together.
        answer.Files.back().Data = Encoding::Gzip(fmt::format("{}\n{}", sheet.Timestamp(), sheet.Data()));
    }
    if (request.Files.empty() && request.CombinedHash != sheets.CombinedHash()) {
        for (const auto& [name, sheet] : sheets.Files()) {
            answer.Files.push_back(Describe(name, sheet));
        }
    }
    session.Send(answer);
}

} // namespace

void RegisterGameData(Handlers& handlers) {
    handlers.On(&OnGameData);
}

} // namespace Server
