#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/record_system.h"
#include "protocol/item_generators.h"

// An item that the server refills over time. The client only works out when.
struct ItemGenerator {
    // The last tick up to `now` of a generator that ticked at `timestamp`.
    static DateTime LastUpdate(DateTime timestamp, TimeSpan interval, DateTime now);

    // Throws for a type that the game data lacks.
    explicit ItemGenerator(const Protocol::ItemGenerator& message);
    void Update(const Protocol::ItemGeneratorChanged& message);

    // When the player will hold the most that it refills to. Absent when that is so already.
    std::optional<DateTime> TryGetFullTime() const;

    int64_t GeneratorID;
    int TypeID;
    DateTime LastTimestamp;
    Ptr<const ItemGeneratorRow> Data;
};

// The player's item generators.
class ItemGenerators : public RecordSystem<ItemGenerators, ItemGenerator> {
public:
    using ItemGeneratorDelegate = RecordDelegate;

    using RecordSystem::Get;

private:
    void AddListeners() override;

    void OnItemGeneratorsHandler(const Protocol::ItemGenerators& message);
    void OnItemGeneratorHandler(const Protocol::ItemGenerator& message);
    void OnItemGeneratorChangedHandler(const Protocol::ItemGeneratorChanged& message);
    void OnRemoveItemGeneratorHandler(const Protocol::RemoveItemGenerator& message);
};
