/*
 * Pins down how the small value types behave at their limits: results beyond a range are expected
 * to clamp, and impossible dates or colour texts to give an empty optional.
 */
#include "base/color.h"
#include "base/date_time.h"
#include "base/math.h"

#include <gmock/gmock.h>

namespace {

TEST(DateTime, CountsFromYearOneAndStopsAtTheEnds) {
    EXPECT_EQ(DateTime::From(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::Min().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31 23:59:59");
    // 29 February 2024 was a Thursday, so Monday counts as 1.
    EXPECT_EQ(DateTime::From(2024, 2, 29)->DayOfWeek(), 4);
    EXPECT_EQ(DateTime::From(2023, 2, 29), std::nullopt);

    EXPECT_EQ(DateTime::UnixEpoch() + TimeSpan::Max(), DateTime::Max());
    EXPECT_EQ(DateTime::UnixEpoch() - TimeSpan::Max(), DateTime::Min());
    EXPECT_EQ(-TimeSpan::Min(), TimeSpan::Max());
}

TEST(Math, ConversionsSaturate) {
    EXPECT_EQ(Math::Saturate(1e20), INT32_MAX);
    EXPECT_EQ(Math::Saturate<int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(Math::Saturate(std::nan("")), 0);
    // Ties go to the even neighbour: 2.5 gives 2, where ordinary rounding would give 3.
    EXPECT_EQ(Math::RoundToEven(2.5), 2);
    EXPECT_EQ(Math::RoundToEven(3.5), 4);
}

TEST(Color, ParsesEveryNotationAndNothingElse) {
    EXPECT_EQ(Color::Parse("#6c4cf0"), Color::Hex(0x6c4cf0));
    // In the short form each digit is doubled and the fourth is alpha: f, 0, 0, 8 become FF, 00,
    // 00, 88.
    EXPECT_EQ(Color::Parse("#f008")->ToHex(), "FF000088");
    EXPECT_EQ(Color::Parse("white"), Color::White());
    for (const char* text : {"", "#", "#12", "#12345", "#12345g", "#123456789a", "6c4cf0"}) {
        EXPECT_EQ(Color::Parse(text), std::nullopt) << text;
    }
}

} // namespace
