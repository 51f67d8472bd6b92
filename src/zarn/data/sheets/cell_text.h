#pragma once

#include "base/color.h"
#include "base/date_time.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

// The syntax of cells, the same in every locale. A parser throws std::invalid_argument with its reason.
namespace Zarn::CellText {

struct EnumConstant {
    std::string_view Name;
    int Value;
};

bool IsBlank(std::string_view text);
// Splits at ';' and at line breaks, and drops empty pieces.
std::vector<std::string_view> SplitArray(std::string_view text);

std::int64_t ParseSigned(std::string_view text, std::int64_t min, std::int64_t max);
std::uint64_t ParseUnsigned(std::string_view text, std::uint64_t max);

template <std::integral T>
T ParseInteger(std::string_view text) {
    using Limits = std::numeric_limits<T>;
    if constexpr (Limits::is_signed) {
        return static_cast<T>(ParseSigned(text, Limits::min(), Limits::max()));
    } else {
        return static_cast<T>(ParseUnsigned(text, Limits::max()));
    }
}

// A comma groups digits, so "1,5" is 15.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);
char32_t ParseCharacter(std::string_view text);
// Days since 1899-12-30, as spreadsheets count them.
DateTime ParseDate(std::string_view text);
// Whole days, or [-][days.]hours:minutes[:seconds[.fraction]].
TimeSpan ParseTimeSpan(std::string_view text);
Color ParseColor(std::string_view text);
// A number, or names separated by commas, whose values are combined.
int ParseEnum(std::string_view text, std::span<const EnumConstant> constants);

} // namespace Zarn::CellText
