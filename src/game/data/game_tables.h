#pragma once

#include "game/data/rows/forward.h"
#include "zarn/data/data_loader.h"
#include "zarn/data/well_known_rows.h"

namespace Zarn {
class Localization;
}

// One complete load of the game data. It shares nothing with GameData or with another load, so a thread may load and
// keep its own. Copies share the rows.
struct GameTables {
    // Faults in cells go to `logError`. Throws when the data cannot be used, as when a well-known row is missing.
    // Resolving assets needs the main thread.
    static GameTables Load(const Zarn::AssetLoader& sheets, const Zarn::ErrorLogger& logError,
                           Zarn::AssetColumns assets);

#define GAME_TABLE(Type, Name, ...) Type Name;
#include "game/data/table_list.inl"
#undef GAME_TABLE

    // The rows of all item tables.
    Zarn::TableByID<ItemRow> Items;
    Zarn::WellKnownRows WellKnown;
    Shared<const Zarn::RowArena> Storage;
};
