/*
 * Tracks the player's generators from the server's messages and predicts when each will have
 * refilled its item. The handlers pass the messages on to the shared record functions, while
 * TryGetFullTime combines a generator's row, its last timestamp and the count held in Inventory.
 */
#include "game/systems/items/item_generators.h"

#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/items/inventory.h"

DateTime ItemGenerator::LastUpdate(DateTime timestamp, TimeSpan interval, DateTime now) {
    if (interval.Ticks == 0) {
        throw std::invalid_argument("An item generator's interval is zero");
    }
    // Integer division drops the unfinished interval: from 100 with an interval of 30, a time of
    // 175 gives 75 / 30 = 2 intervals, so 160.
    return timestamp + TimeSpan{(now - timestamp).Ticks / interval.Ticks * interval.Ticks};
}

ItemGenerator::ItemGenerator(const Protocol::ItemGenerator& message)
    : GeneratorID(message.GeneratorID), TypeID(message.TypeID), LastTimestamp(message.LastTimestamp),
      Data(Zarn::RowWithID(GameData::ItemGenerators, message.TypeID)) {}

void ItemGenerator::Update(const Protocol::ItemGeneratorChanged& message) {
    // TypeID and Data stay as they were constructed.
    GeneratorID = message.GeneratorID;
    LastTimestamp = message.LastTimestamp;
}

std::optional<DateTime> ItemGenerator::TryGetFullTime() const {
    const int64_t missing = int64_t{Data->MaxCount} - Inventory::Instance->Count(Data->Item);
    // Holding more than the maximum counts as full too.
    if (missing <= 0) {
        return std::nullopt;
    }
    const TimeSpan interval = TimeSpan::FromSeconds(Data->Interval);
    // A partly needed tick must still be waited for in full: 7 missing at 3 per tick takes 3
    // ticks.
    const float ticks = std::ceil(static_cast<float>(missing) / static_cast<float>(Data->Count));
    // Counting starts at the latest tick, not at the current time, so the progress of the running
    // interval is kept.
    return LastUpdate(LastTimestamp, interval, Zarn::Connection::UtcNow()) + interval * ticks;
}

void ItemGenerators::AddListeners() {
    Listen(&ItemGenerators::OnItemGeneratorsHandler);
    Listen(&ItemGenerators::OnItemGeneratorHandler);
    Listen(&ItemGenerators::OnItemGeneratorChangedHandler);
    Listen(&ItemGenerators::OnRemoveItemGeneratorHandler);
}

void ItemGenerators::OnItemGeneratorsHandler(const Protocol::ItemGenerators& message) {
    ResetRecords(message.AllGenerators, &Protocol::ItemGenerator::GeneratorID);
}

void ItemGenerators::OnItemGeneratorHandler(const Protocol::ItemGenerator& message) {
    PutRecord(message.GeneratorID, MakeShared<ItemGenerator>(message));
}

void ItemGenerators::OnItemGeneratorChangedHandler(const Protocol::ItemGeneratorChanged& message) {
    UpdateRecord(message.GeneratorID, [&](ItemGenerator& generator) { generator.Update(message); });
}

void ItemGenerators::OnRemoveItemGeneratorHandler(const Protocol::RemoveItemGenerator& message) {
    RemoveRecord(message.GeneratorID);
}
