/*
 * Chooses, for each sheet, between the shipped copy, stored as plain text, and a downloaded one,
 * stored compressed. LoadFile reads both on first use and keeps them in m_entries, on which the
 * other methods work. The newer copy wins until Require records a hash for the sheet; from then on
 * the hash decides. Load the sheets before calling Require or RemoveOldFiles: the former records
 * hashes only for loaded sheets, and the latter deletes the stored files of all others.
 */
#include "zarn/data/sheets/google_data_format_provider.h"

#include "platform/encoding.h"
#include "platform/files.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Zarn {
namespace {

GoogleDataFormat ParseSheet(const std::string& name, std::string_view text) {
    try {
        return GoogleDataFormat(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Failed to read sheet '{}': {}", name, error.what()));
    }
}

GoogleDataFormat ReadShipped(const std::filesystem::path& resourceFolder, const std::string& name) {
    const std::string path = "Data/" + name;
    const auto text = Files::Read(resourceFolder / path);
    if (!text) {
        throw std::runtime_error("Trying to load non-existing file: " + path);
    }
    return ParseSheet(name, *text);
}

GoogleDataFormat Decompress(const std::string& name, std::string_view data) {
    const auto text = Encoding::Gunzip(data);
    if (!text) {
        throw std::runtime_error(fmt::format("Failed to decompress sheet '{}'", name));
    }
    return ParseSheet(name, *text);
}

} // namespace

const GoogleDataFormat& GoogleDataFormatProvider::Entry::GetFile() const {
    // Once a hash is required, a download that differs from it is passed over even if it is newer,
    // and the shipped copy is used whether it matches or not. With equal timestamps and no
    // required hash, the shipped copy wins too.
    const bool useDownload = RequiredHash ? Persistent && Persistent->Hash() == *RequiredHash : HasNewerDownload();
    return useDownload ? *Persistent : Bundle;
}

bool GoogleDataFormatProvider::Entry::HasNewerDownload() const {
    return Persistent && Persistent->Timestamp() > Bundle.Timestamp();
}

GoogleDataFormatProvider::GoogleDataFormatProvider()
    : GoogleDataFormatProvider(Resources::PathOf(""), Files::DataFolder()) {}

GoogleDataFormatProvider::GoogleDataFormatProvider(std::filesystem::path resourceFolder,
                                                   const std::filesystem::path& persistentFolder)
    : m_resourceFolder(std::move(resourceFolder)), m_downloadFolder(persistentFolder / "data") {}

GoogleDataFormat GoogleDataFormatProvider::LoadShipped(const std::string& name) {
    return ReadShipped(Resources::PathOf(""), name);
}

// The reference points into the entry. SaveFile, RemoveOldFiles and DiscardDownloads can replace
// or destroy a downloaded copy, so do not hold it across them.
const GoogleDataFormat& GoogleDataFormatProvider::LoadFile(const std::string& name) {
    auto entry = m_entries.find(name);
    if (entry == m_entries.end()) {
        // If the shipped copy cannot be read, this throws before anything is inserted, and the
        // next call tries again.
        entry =
            m_entries.emplace(name, Entry{ReadShipped(m_resourceFolder, name), ReadDownload(name), std::nullopt}).first;
    }
    return entry->second.GetFile();
}

std::vector<std::string> GoogleDataFormatProvider::Require(const std::vector<ListedFile>& files) {
    std::vector<std::string> needed;
    for (const ListedFile& file : files) {
        const auto entry = m_entries.find(file.Name);
        if (entry != m_entries.end()) {
            // Must be set before GetFile is called below, which chooses by it. If the shipped copy
            // has hash A and the download B, requiring B needs nothing, while requiring C reports
            // the sheet.
            entry->second.RequiredHash = file.Hash;
        }
        if (entry == m_entries.end() || entry->second.GetFile().Hash() != file.Hash) {
            needed.push_back(file.Name);
        }
    }
    return needed;
}

std::vector<std::string> GoogleDataFormatProvider::IterateLatestHashes() const {
    std::vector<std::string> digests;
    for (const auto& [name, entry] : m_entries) {
        // The hash was made by ToBase64, so decoding it cannot fail.
        digests.push_back(Encoding::FromBase64(entry.GetFile().Hash()).value());
    }
    return digests;
}

std::string GoogleDataFormatProvider::ComputeCombinedHash() const {
    return Manifest::ComputeCombinedHash(IterateLatestHashes());
}

void GoogleDataFormatProvider::SaveFile(const std::string& name, std::string_view data) {
    if (!Files::IsPlainName(name)) {
        throw std::runtime_error(fmt::format("Refusing to store a sheet named {:?}", name));
    }
    // Unpacking and parsing come before the write, so bad data never replaces a good file. The
    // entry changes last, once the file is stored.
    GoogleDataFormat sheet = Decompress(name, data);
    // The data is stored as it came, still compressed, which is how ReadDownload expects it.
    Files::Write(DownloadPath(name), data);
    if (const auto entry = m_entries.find(name); entry != m_entries.end()) {
        entry->second.Persistent = std::move(sheet);
    }
}

void GoogleDataFormatProvider::RemoveOldFiles() {
    // A file that cannot be deleted does no harm, and is tried again after the next load.
    std::error_code ignored;
    for (auto& [name, entry] : m_entries) {
        // A download that the server requires is in use, however old. Until the server has told which one it requires,
        // an old download is kept, lest every start download it again.
        const bool mayBeRequired =
            !entry.RequiredHash || (entry.Persistent && entry.Persistent->Hash() == *entry.RequiredHash);
        // Here a hash is required and the download does not have it, so GetFile already returns
        // the shipped copy, and dropping the download does not change the choice.
        if (entry.Persistent && !entry.HasNewerDownload() && !mayBeRequired) {
            std::filesystem::remove(DownloadPath(name), ignored);
            entry.Persistent.reset();
        }
    }

    using Listing = std::filesystem::directory_iterator;
    // If the folder is missing or cannot be read, the iterator equals the end and the loop does
    // not run.
    for (Listing file(m_downloadFolder, ignored); file != Listing(); file.increment(ignored)) {
        if (file->is_regular_file(ignored) && !m_entries.contains(file->path().stem().string())) {
            std::filesystem::remove(file->path(), ignored);
        }
    }
}

bool GoogleDataFormatProvider::DiscardDownloads() {
    bool hadDownloads = false;
    for (auto& [name, entry] : m_entries) {
        // Unlike ||, the operator |= evaluates its right side each time, so every entry loses its
        // download.
        hadDownloads |= std::exchange(entry.Persistent, std::nullopt).has_value();
    }
    // Keeps ReadDownload from picking up files that remove_all could not delete. It stays set, but
    // SaveFile can still give a loaded sheet a new download.
    m_ignoresStoredFiles = true;
    std::error_code ignored;
    std::filesystem::remove_all(m_downloadFolder, ignored);
    return hadDownloads;
}

// RemoveOldFiles gets the sheet's name back as the stem of the file name, so the two must change
// together.
std::filesystem::path GoogleDataFormatProvider::DownloadPath(const std::string& name) const {
    return m_downloadFolder / (name + ".csv");
}

std::optional<GoogleDataFormat> GoogleDataFormatProvider::ReadDownload(const std::string& name) const {
    const auto data = m_ignoresStoredFiles ? std::nullopt : Files::Read(DownloadPath(name));
    if (!data) {
        return std::nullopt;
    }
    try {
        return Decompress(name, *data);
    } catch (const std::runtime_error&) {
        // The shipped copy then serves alone until SaveFile brings a new download.
        return std::nullopt;
    }
}

} // namespace Zarn
