#pragma once

#include "game/data/game_tables.h"
#include "zarn/data/sheets/manifest.h"

namespace Server {

// The server's game data: the sheets as clients get them, and its own tables loaded from those, without assets.
class Sheets {
public:
    using FileMap = std::map<std::string, Zarn::GoogleDataFormat, Zarn::Manifest::NameOrder>;

    // Loads the shipped sheets. Throws when they cannot be used.
    Sheets();

    const GameTables& Tables() const { return m_tables; }
    const FileMap& Files() const { return m_files; }
    std::string CombinedHash() const;

    // Publishes a new version of a sheet. Throws, changing nothing, when the tables cannot be loaded with it.
    void Replace(const std::string& name, Zarn::GoogleDataFormat sheet);

private:
    void Load(FileMap files);

    FileMap m_files;
    GameTables m_tables;
};

} // namespace Server
