/*
 * Tests the block allocator by filling each block with a pattern made from its own address and
 * checking later that the pattern is still there. The tests cover spacing and reuse within one
 * thread, blocks freed by a thread other than the one that allocated them, and the requests that
 * bypass the blocks. InUse and Allocations are compared with values read at the start, so blocks
 * held elsewhere do not disturb the results.
 */
#include "base/small_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <thread>

namespace {

// A block is filled with its own address, so that an overlap or a stray write shows.
void Fill(void* block, size_t bytes) {
    const auto mark = reinterpret_cast<uintptr_t>(block);
    // Only whole words are written. With words of 8 bytes, a block of 100 gets 12 of them, and its
    // last 4 bytes stay unmarked. A block of 1 byte gets none, so Intact is true for it in any
    // case. Using memcpy keeps the access valid whatever the block's alignment.
    for (size_t offset = 0; offset + sizeof(mark) <= bytes; offset += sizeof(mark)) {
        std::memcpy(static_cast<char*>(block) + offset, &mark, sizeof(mark));
    }
}

bool Intact(const void* block, size_t bytes) {
    const auto mark = reinterpret_cast<uintptr_t>(block);
    for (size_t offset = 0; offset + sizeof(mark) <= bytes; offset += sizeof(mark)) {
        uintptr_t read = 0;
        std::memcpy(&read, static_cast<const char*>(block) + offset, sizeof(read));
        if (read != mark) {
            return false;
        }
    }
    return true;
}

TEST(SmallBlocksTest, BlocksOfASizeLieApartAndAreReused) {
    for (const size_t bytes : {size_t(1), size_t(8), size_t(24), size_t(100), size_t(336), SmallBlocks::MaxBytes}) {
        SCOPED_TRACE(bytes);
        const size_t before = SmallBlocks::InUse(bytes);
        const int64_t allocations = SmallBlocks::Allocations();
        // More than one span and one region hold.
        constexpr int Count = 3000;
        std::vector<char*> blocks;
        for (int i = 0; i < Count; ++i) {
            blocks.push_back(static_cast<char*>(SmallBlocks::Allocate(bytes)));
            Fill(blocks.back(), bytes);
        }
        EXPECT_EQ(SmallBlocks::InUse(bytes), before + Count);
        EXPECT_EQ(SmallBlocks::Allocations(), allocations + Count);

        std::vector<char*> sorted = blocks;
        std::ranges::sort(sorted);
        // Rounds up to the next multiple of the alignment: if that were 16, then 100 would give
        // (100 + 15) / 16 * 16 = 112.
        const size_t rounded = (bytes + SmallBlocks::Alignment - 1) / SmallBlocks::Alignment * SmallBlocks::Alignment;
        for (size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(sorted[i]) % SmallBlocks::Alignment, 0u);
            if (i > 0) {
                // In sorted order it is enough to compare neighbours. A block handed out twice
                // would give a distance of 0 and fail too.
                EXPECT_GE(static_cast<size_t>(sorted[i] - sorted[i - 1]), rounded);
            }
        }
        // Checked after every block has been filled, so a write that ran into another block shows
        // up.
        EXPECT_TRUE(std::ranges::all_of(blocks, [&](const char* block) { return Intact(block, bytes); }));

        // Half of them go back, and the next ones of the size take their place before any new memory.
        std::set<char*> freed;
        // Every second block leaves gaps between blocks still in use: 1500 of the 3000 go back.
        for (size_t i = 0; i < blocks.size(); i += 2) {
            SmallBlocks::Free(blocks[i], bytes);
            freed.insert(blocks[i]);
        }
        EXPECT_EQ(SmallBlocks::InUse(bytes), before + Count / 2);
        for (size_t i = 0; i < blocks.size(); i += 2) {
            blocks[i] = static_cast<char*>(SmallBlocks::Allocate(bytes));
            EXPECT_TRUE(freed.contains(blocks[i]));
            Fill(blocks[i], bytes);
        }
        // The blocks that stayed in use must have kept their marks while those around them were
        // freed and filled again.
        EXPECT_TRUE(std::ranges::all_of(blocks, [&](const char* block) { return Intact(block, bytes); }));
        for (char* block : blocks) {
            SmallBlocks::Free(block, bytes);
        }
        EXPECT_EQ(SmallBlocks::InUse(bytes), before);
    }
}

// A shared handle may be dropped on any thread while the main one keeps making and dropping blocks of the same size.
TEST(SmallBlocksTest, ThreadsFreeWhatAnotherAllocated) {
    constexpr size_t Bytes = 48;
    constexpr int Threads = 4;
    constexpr int PerThread = 4000;
    const size_t before = SmallBlocks::InUse(Bytes);

    std::vector<std::vector<void*>> handed(Threads);
    // All blocks are made and marked before a thread starts. Each thread then gets a list of its
    // own, so the lists need no lock.
    for (auto& blocks : handed) {
        for (int i = 0; i < PerThread; ++i) {
            blocks.push_back(SmallBlocks::Allocate(Bytes));
            Fill(blocks.back(), Bytes);
        }
    }
    // Atomic because the workers and the main thread all add to it. Each failed check adds 1.
    std::atomic<int> damaged = 0;
    std::vector<std::thread> threads;
    for (auto& blocks : handed) {
        threads.emplace_back([&blocks, &damaged] {
            for (void* block : blocks) {
                // Taken while the handed block is still in use, so if the two overlapped, filling
                // this one would spoil the other's mark. The check after the first Free shows
                // whether giving one back touches the other.
                void* own = SmallBlocks::Allocate(Bytes);
                Fill(own, Bytes);
                damaged += !Intact(block, Bytes);
                SmallBlocks::Free(block, Bytes);
                damaged += !Intact(own, Bytes);
                SmallBlocks::Free(own, Bytes);
            }
        });
    }
    // The main thread makes 4 * 4000 = 16000 rounds of its own meanwhile, so allocating and
    // freeing of this size overlap across threads.
    for (int i = 0; i < Threads * PerThread; ++i) {
        void* block = SmallBlocks::Allocate(Bytes);
        Fill(block, Bytes);
        damaged += !Intact(block, Bytes);
        SmallBlocks::Free(block, Bytes);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(damaged, 0);
    // Read after the joins, when every handed block and every temporary one has been given back.
    EXPECT_EQ(SmallBlocks::InUse(Bytes), before);
}

TEST(SmallBlocksTest, SharedRecordsTakeOneBlockWithTheirCountsAndOddBlocksComeFromNew) {
    struct Record {
        std::string Name;
        int Value = 0;
    };
    const int64_t allocations = SmallBlocks::Allocations();
    std::weak_ptr<Record> watcher;
    {
        const std::shared_ptr<Record> record = MakeSmallShared<Record>("short", 7);
        // One allocation must hold both the record and its reference counts.
        EXPECT_EQ(SmallBlocks::Allocations(), allocations + 1);
        EXPECT_EQ(record->Value, 7);
        watcher = record;
    }
    // The record is destroyed with its last shared pointer, although the weak one still needs the
    // counts.
    EXPECT_TRUE(watcher.expired());
    // A record aligned beyond what the blocks promise comes from `new`.
    struct alignas(64) Wide {
        char Bytes[64];
    };
    const std::shared_ptr<Wide> wide = MakeSmallShared<Wide>();
    EXPECT_EQ(reinterpret_cast<uintptr_t>(wide.get()) % 64, 0u);
    // So does one larger than the largest size.
    constexpr size_t Large = SmallBlocks::MaxBytes + 1;
    void* large = SmallBlocks::Allocate(Large);
    Fill(large, Large);
    EXPECT_TRUE(Intact(large, Large));
    // Free is told the size here as well, the same one that was passed to Allocate.
    SmallBlocks::Free(large, Large);
    // Still just the one from the first record: neither the wide record nor the large block was
    // counted.
    EXPECT_EQ(SmallBlocks::Allocations(), allocations + 1);
}

} // namespace
