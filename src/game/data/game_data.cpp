/*
 * Holds the tables in force and replaces them as a whole when a load is published. Register hands
 * the framework LoadAndPublish, which builds a complete set before Publish touches anything. The
 * GameData members are references into the one `published` object, so assigning to it updates them
 * all.
 */
#include "game/data/game_data.h"

#include "base/log.h"
#include "game/data/game_tables.h"
#include "game/data/rows/level_rows.h"
#include "zarn/data/localization.h"

#include <stdexcept>

namespace {

GameTables published;
// Screens still point into the rows of earlier loads.
std::vector<Shared<const Zarn::RowArena>> keptRows;

void LoadAndPublish(const Zarn::AssetLoader& sheets) {
    const auto logError = [](const std::string& message) { Log::Write(Log::Severity::Error, message); };
    GameData::Publish(GameTables::Load(sheets, logError, Zarn::AssetColumns::Resolve));
}

} // namespace

#define GAME_TABLE(Type, Name, ...) const Type& GameData::Name = published.Name;
#include "game/data/table_list.inl"
#undef GAME_TABLE

const Zarn::TableByID<ItemRow>& GameData::Items = published.Items;

void GameData::Register() {
    Zarn::DataLoader::SetRoot(LoadAndPublish);
}

void GameData::Publish(const GameTables& tables) {
    // Comes before the assignment, which drops the previous set's own hold on its rows.
    keptRows.push_back(tables.Storage);
    published = tables;
    tables.WellKnown.Publish();
    Zarn::DataLoader::Provide(tables.Settings);
    Zarn::DataLoader::Provide(tables.IAPs);
    // Last, because whoever listens for new texts may read any table.
    Zarn::Localization::Activate(tables.Localization);
}

Ptr<const ArenaRow> ArenaRow::Trainer() {
    for (const auto arena : GameData::Arenas) {
        if (arena->ID == TrainerID) {
            return arena;
        }
    }
    throw std::runtime_error("The game data has no trainer arena");
}

// Searches from the end, so it relies on the arenas standing in rising order. With requirements 0,
// 100 and 300, a rating of 250 gives the second. Arenas without a requirement are passed over, and
// null means that none fits.
Ptr<const ArenaRow> ArenaRow::ForRating(float rating) {
    for (const Ptr<const ArenaRow> arena : GameData::Arenas | std::views::reverse) {
        if (arena->TrophyRequirement && static_cast<float>(*arena->TrophyRequirement) <= rating) {
            return arena;
        }
    }
    return nullptr;
}
