#include "platform/picture.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {

// How many of the whole system pages within the bitmap's pixels are in memory, and how many there are.
std::pair<int, int> ResidentPages(const Bitmap& bitmap) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(bitmap.Pixels.data());
    const uintptr_t first = (begin + page - 1) / page * page;
    const uintptr_t last = (begin + bitmap.Pixels.size() * sizeof(Pixel)) / page * page;
    if (last <= first) {
        return {0, 0};
    }
    std::vector<unsigned char> resident((last - first) / page);
    EXPECT_EQ(mincore(reinterpret_cast<void*>(first), last - first, resident.data()), 0);
    return {static_cast<int>(std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; })),
            static_cast<int>(resident.size())};
}

TEST(Bitmap, ClearingLeavesEveryPixelClearAndGivesTheMemoryBack) {
    constexpr Pixel Paint = {10, 20, 30, 255};
    // Sizes whose pixels start and end inside a system page, and one that lies within a page.
    for (const auto& [width, height] : {std::pair(1021, 1003), std::pair(3, 5)}) {
        Bitmap bitmap(width, height, Paint);
        const auto [residentBefore, pages] = ResidentPages(bitmap);
        EXPECT_EQ(residentBefore, pages) << width;

        bitmap.Clear();
        // Reading maps the system's shared page of zeros, which mincore would count, so this comes first.
        EXPECT_EQ(ResidentPages(bitmap).first, 0) << width;
        EXPECT_TRUE(std::ranges::all_of(bitmap.Pixels, [](const Pixel& pixel) { return pixel == Pixel(); })) << width;

        bitmap.At(width - 1, height - 1) = Paint;
        EXPECT_EQ(bitmap.At(width - 1, height - 1), Paint);
        EXPECT_EQ(bitmap.At(0, 0), Pixel());
    }
    Bitmap().Clear();
}

} // namespace
