#pragma once

#include "zarn/data/sheets/google_data_format.h"
#include "zarn/data/sheets/manifest.h"

#include <filesystem>
#include <map>
#include <optional>

namespace Zarn {

// Keeps the shipped and the downloaded copy of every sheet that was asked for, and chooses between them.
class GoogleDataFormatProvider {
public:
    // A sheet as the server lists it, with its hash in Base64.
    struct ListedFile {
        std::string Name;
        std::string Hash;
        std::int64_t Timestamp = 0;
    };

    // Uses the application's resources and its persistent data folder.
    GoogleDataFormatProvider();
    GoogleDataFormatProvider(std::filesystem::path resourceFolder, const std::filesystem::path& persistentFolder);

    // The shipped copy alone. Throws when it is missing or damaged.
    static GoogleDataFormat LoadShipped(const std::string& name);

    // The chosen copy. Throws like LoadShipped; a damaged download counts as absent.
    const GoogleDataFormat& LoadFile(const std::string& name);

    // Lets the listed hashes decide between the copies from now on. Returns the sheets that no copy matches.
    std::vector<std::string> Require(const std::vector<ListedFile>& files);

    // The raw digests of the chosen copies, in Manifest::NameOrder.
    std::vector<std::string> IterateLatestHashes() const;
    std::string ComputeCombinedHash() const;

    // Stores a gzip-compressed sheet. Throws, keeping the earlier copy, when the name is not a plain file name,
    // the data is not a sheet, or the file cannot be written.
    void SaveFile(const std::string& name, std::string_view data);

    // Deletes downloads that are no newer than the shipped copy and that the server does not require, and those of
    // sheets never asked for.
    void RemoveOldFiles();
    // Chooses the shipped copies, even if the downloads cannot be deleted. False if no download had been read.
    bool DiscardDownloads();

private:
    struct Entry {
        GoogleDataFormat Bundle;
        std::optional<GoogleDataFormat> Persistent;
        std::optional<std::string> RequiredHash;

        const GoogleDataFormat& GetFile() const;
        bool HasNewerDownload() const;
    };

    std::filesystem::path DownloadPath(const std::string& name) const;
    std::optional<GoogleDataFormat> ReadDownload(const std::string& name) const;

    std::filesystem::path m_resourceFolder;
    std::filesystem::path m_downloadFolder;
    std::map<std::string, Entry, Manifest::NameOrder> m_entries;
    bool m_ignoresStoredFiles = false;
};

} // namespace Zarn
