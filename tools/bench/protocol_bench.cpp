#include "zarn/protocol/inventory.h"
#include "zarn/protocol/message_serializer.h"

#include <benchmark/benchmark.h>

#include <chrono>

#ifdef PELLMOOR_PROTOBUF_PEER
#include <peer.pb.h>
#endif

namespace {

constexpr int OpcodeSize = 2;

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

Zarn::Bytes FrameOf1000Items() {
    Zarn::MessageSerializer serializer;
    serializer.RegisterTypesWithOpcode(false);
    return serializer.Serialize(InventoryOf(1000));
}

// The seconds of one `decode`, averaged over a round and the best of a few rounds: what is least disturbed by the
// other work of a shared machine.
template <class Decode>
double BestSeconds(Decode decode) {
    using Clock = std::chrono::steady_clock;
    constexpr int Rounds = 9;
    constexpr int Decodings = 200;
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < Rounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < Decodings; ++i) {
            decode();
        }
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / Decodings);
    }
    return best;
}

// Decodes into a new message each time, as the client does. "per_peer" is the time of this codec over that of the
// Protocol Buffers library decoding the same bytes into a message that it keeps: under 1 is faster.
void DecodeInventoryOf1000Items(benchmark::State& state) {
    Zarn::MessageSerializer serializer;
    serializer.RegisterTypesWithOpcode(false);
    const Zarn::Bytes frame = FrameOf1000Items();
    const auto decode = [&] { benchmark::DoNotOptimize(serializer.Deserialize(frame)); };
    for (auto _ : state) {
        decode();
    }
    state.counters["bytes"] = static_cast<double>(frame.size());
#ifdef PELLMOOR_PROTOBUF_PEER
    peer::Inventory message;
    const double peer = BestSeconds([&] {
        message.ParseFromArray(frame.data() + OpcodeSize, static_cast<int>(frame.size() - OpcodeSize));
        benchmark::DoNotOptimize(message);
    });
    state.counters["per_peer"] = BestSeconds(decode) / peer;
#endif
}
BENCHMARK(DecodeInventoryOf1000Items)->Unit(benchmark::kMicrosecond);

#ifdef PELLMOOR_PROTOBUF_PEER

void PeerDecodesInventoryOf1000Items(benchmark::State& state, bool reuse) {
    const Zarn::Bytes frame = FrameOf1000Items();
    peer::Inventory kept;
    for (auto _ : state) {
        peer::Inventory fresh;
        peer::Inventory& message = reuse ? kept : fresh;
        if (!message.ParseFromArray(frame.data() + OpcodeSize, static_cast<int>(frame.size() - OpcodeSize))) {
            state.SkipWithError("The peer could not read the frame");
            return;
        }
        benchmark::DoNotOptimize(message);
    }
    // The peer must have read the same thing.
    if (reuse && (kept.items_size() != 1000 || kept.items(10).timer().scale() != 3)) {
        state.SkipWithError("The peer read something else");
    }
}
BENCHMARK_CAPTURE(PeerDecodesInventoryOf1000Items, NewMessage, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PeerDecodesInventoryOf1000Items, ReusedMessage, true)->Unit(benchmark::kMicrosecond);

#endif

} // namespace
