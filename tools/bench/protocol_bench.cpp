#include "zarn/protocol/inventory.h"
#include "zarn/protocol/message_serializer.h"

#include <benchmark/benchmark.h>

namespace {

// Every stack is a card with a level, and every tenth has a timer running.
Zarn::Protocol::Inventory InventoryOf(int count) {
    Zarn::Protocol::Inventory inventory;
    for (int i = 0; i < count; ++i) {
        Zarn::Protocol::Item& item = inventory.Items.emplace_back();
        item.ItemID = 5'000'000'000 + i;
        item.TypeID = 1000 + i;
        item.Context = 1 + i % 12;
        item.Index = i / 12;
        item.Count = 1 + i * 7;
        item.Level = 1 + i % 14;
        item.Flags = Zarn::Protocol::ItemFlags::Seen;
        if (i % 10 == 0) {
            item.Timer = DateTime::UnixEpoch() + TimeSpan::FromSeconds(1'800'000'000 + i);
        }
    }
    return inventory;
}

void DecodeInventoryOf1000Items(benchmark::State& state) {
    Zarn::MessageSerializer serializer;
    serializer.RegisterTypesWithOpcode(false);
    const Zarn::Bytes frame = serializer.Serialize(InventoryOf(1000));
    for (auto _ : state) {
        benchmark::DoNotOptimize(serializer.Deserialize(frame));
    }
}
BENCHMARK(DecodeInventoryOf1000Items)->Unit(benchmark::kMicrosecond);

} // namespace
