/*
 * Keeps the sheet files and the tables built from them in step, by letting both the constructor
 * and Replace go through Load.
 */
#include "server/sheets.h"

#include "base/log.h"
#include "platform/encoding.h"
#include "zarn/data/sheets/google_data_format_provider.h"

namespace Server {

Sheets::Sheets() {
    Load({});
}

std::string Sheets::CombinedHash() const {
    std::vector<std::string> digests;
    for (const auto& [name, sheet] : m_files) {
        digests.push_back(Encoding::FromBase64(sheet.Hash()).value());
    }
    return Zarn::Manifest::ComputeCombinedHash(digests);
}

void Sheets::Replace(const std::string& name, Zarn::GoogleDataFormat sheet) {
    // Working on a copy leaves the current files untouched if the name is unknown or loading
    // throws.
    FileMap files = m_files;
    files.at(name) = std::move(sheet);
    Load(std::move(files));
}

void Sheets::Load(FileMap files) {
    // Sheets not yet in the map are added from the shipped ones as the tables ask for them.
    const auto fetch = [&files](const std::string& name) {
        if (!files.contains(name)) {
            files.emplace(name, Zarn::GoogleDataFormatProvider::LoadShipped(name));
        }
        return files.at(name);
    };
    const auto logError = [](const std::string& message) { Log::Error("{}", message); };
    // Must come before the files are stored, so that a throw here changes neither member.
    m_tables = GameTables::Load(fetch, logError, Zarn::AssetColumns::Skip);
    m_files = std::move(files);
}

} // namespace Server
