#pragma once

#include "game/data/rows/forward.h"
#include "zarn/data/table.h"

struct GameTables;

namespace Zarn {
class Localization;
}

// The tables that are in force, such as GameData::Arenas; table_list.inl names them all. Main thread only.
class GameData {
public:
    // Makes these tables the ones that the framework loads.
    static void Register();

    // Puts a load in force, with its well-known rows and its texts. The rows of earlier loads stay valid.
    static void Publish(const GameTables& tables);

#define GAME_TABLE(Type, Name, ...) static const Type& Name;
#include "game/data/table_list.inl"
#undef GAME_TABLE

    // The rows of all item tables.
    static const Zarn::TableByID<ItemRow>& Items;
};
