/*
 * Loads sheets by name, from the test's own CSV where it has one and from the shipped data
 * otherwise, and publishes the game tables built from them.
 */
#include "support/sheets.h"

#include "base/log.h"
#include "game/data/game_data.h"
#include "game/data/game_tables.h"
#include "zarn/data/sheets/csv.h"
#include "zarn/data/sheets/google_data_format_provider.h"

Zarn::AssetLoader ShippedSheets(CsvSheets replaced) {
    // The closure owns the map, so the loader stays usable after this function has returned.
    return [replaced = std::move(replaced)](const std::string& name) {
        const auto csv = replaced.find(name);
        if (csv == replaced.end()) {
            return Zarn::GoogleDataFormatProvider::LoadShipped(name);
        }
        return Zarn::GoogleDataFormat(Zarn::GoogleDataFormat::Write(Zarn::ParseCsv(csv->second), 1).Text);
    };
}

void PublishShippedData(CsvSheets replaced) {
    const auto logError = [](const std::string& message) { Log::Error("{}", message); };
    GameData::Publish(GameTables::Load(ShippedSheets(std::move(replaced)), logError, Zarn::AssetColumns::Skip));
}
