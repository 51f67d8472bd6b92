/*
 * Resolves a path and an asset kind to an untyped pointer, which the header's templates cast back.
 * A listed entry settles the request. Otherwise the folders are asked in the order they were
 * added, until one returns an asset.
 */
#include "zarn/data/loadable_assets.h"

#include "base/log.h"
#include "base/strings.h"
#include "platform/files.h"

#include <algorithm>
#include <stdexcept>

namespace Zarn {

LoadableAssetsConfig& LoadableAssetsConfig::Instance() {
    static LoadableAssetsConfig config;
    return config;
}

void LoadableAssetsConfig::AddEntry(std::string path, Entry entry) {
    if (const auto [stored, added] = m_entries.emplace(std::move(path), entry); !added) {
        Log::Error("Duplicate LoadableAsset '{}'", stored->first);
    }
}

const void* LoadableAssetsConfig::Find(Kind type, std::string_view path) const {
    if (const auto entry = m_entries.find(path); entry != m_entries.end()) {
        if (entry->second.Type != type) {
            throw std::logic_error(fmt::format("The LoadableAsset '{}' is of another type", path));
        }
        return entry->second.Value;
    }

    // Paths arrive from the server, and must not lead out of their folder.
    if (!std::ranges::all_of(Strings::Split(path, '/'), Files::IsPlainName)) {
        return nullptr;
    }
    for (const Folder& folder : m_folders) {
        if (folder.Type != type || !path.starts_with(folder.Prefix)) {
            continue;
        }
        // With the folder Icons and the source ui/icons, the path Icons/Sword is requested as
        // ui/icons/Sword. A null answer lets a later matching folder try.
        if (const void* asset = folder.Find(folder.SourcePrefix + std::string(path.substr(folder.Prefix.size())))) {
            return asset;
        }
    }
    return nullptr;
}

} // namespace Zarn
