/*
 * Parses the text of cells into numbers, dates, time spans, colors and enum values. Integers and
 * reals all pass through ParseNumber, which trims the text and insists that all of it is used;
 * dates and time spans build on those results. Range checks come before the arithmetic or the
 * narrowing that could overflow. Bad input ends in std::invalid_argument, whose message CellReader
 * logs as the reason.
 */
#include "zarn/data/sheets/cell_text.h"

#include "base/strings.h"
#include "platform/text/unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Zarn::CellText {
namespace {

constexpr std::string_view ArrayDelimiters = ";\n";
constexpr const char* OutOfRange = "The number is out of range";

constexpr std::size_t FractionDigits = 7;
// One day less than the whole days that fit, so that adding up to 23:59:59 and a fraction to the
// largest day count cannot overflow.
constexpr std::int64_t MaxSpanDays = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerDay - 1;
// The day that a cell holding 0 stands for.
constexpr DateTime SpreadsheetEpoch{693'593 * TimeSpan::TicksPerDay};

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

template <class T>
T ParseNumber(std::string_view text) {
    text = Unicode::Trim(text);
    // std::from_chars accepts no leading plus, so one is removed. In "+-5" it stays, which makes
    // the text fail instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw std::invalid_argument(OutOfRange);
    }
    // std::from_chars stops at the first character that does not fit, so "12abc" yields 12 without
    // an error. Only the comparison of the end rejects it.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(std::integral<T> ? "Expected an integer" : "Expected a number");
    }
    return value;
}

template <std::floating_point T>
T ParseReal(std::string_view text) {
    std::string ungrouped;
    const std::size_t wholeEnd = text.find_first_of(".eE");
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A comma is dropped only after a digit and before the point or exponent: "1,234.5"
        // becomes 1234.5, while ",5" and "1.5,0" keep theirs and fail in ParseNumber.
        const bool groups = text[i] == ',' && i < wholeEnd && !ungrouped.empty() && IsDigit(ungrouped.back());
        if (!groups) {
            ungrouped += text[i];
        }
    }
    const T value = ParseNumber<T>(ungrouped);
    // std::from_chars also reads "inf" and "nan", which no cell may hold.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("Expected a number");
    }
    return value;
}

std::int64_t ParseTimePart(std::string_view digits, std::int64_t max) {
    // ParseSigned alone would let signs and spaces through, as in "1:-30" or "1: 30".
    if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) {
        throw std::invalid_argument("Expected days or [days.]hours:minutes[:seconds[.fraction]]");
    }
    return ParseSigned(digits, 0, max);
}

std::int64_t ParseSecondTicks(std::string_view text) {
    const std::size_t dot = text.find('.');
    std::int64_t ticks = ParseTimePart(text.substr(0, dot), 59) * TimeSpan::TicksPerSecond;
    if (dot != std::string_view::npos) {
        std::string fraction(text.substr(dot + 1));
        // Padding makes the digits a count of ticks: "5.25" gives "2500000" after the point.
        // Digits beyond the seventh are cut off, not rounded.
        fraction.resize(FractionDigits, '0');
        ticks += ParseTimePart(fraction, TimeSpan::TicksPerSecond - 1);
    }
    return ticks;
}

std::int64_t ParseSpanTicks(std::string_view text) {
    const auto parts = Strings::Split(text, ':');
    if (parts.size() != 2 && parts.size() != 3) {
        // "36" is 36 days. "1.5" and "1:2:3:4" also come here, and fail because they are not all
        // digits.
        return ParseTimePart(text, MaxSpanDays) * TimeSpan::TicksPerDay;
    }

    std::int64_t ticks = parts.size() == 3 ? ParseSecondTicks(parts[2]) : 0;
    std::string_view hours = parts[0];
    // In "2.03:30" the hours part is "2.03", which gives 2 days and 3 hours. With days or without,
    // the hours end at 23.
    if (const std::size_t dot = hours.find('.'); dot != std::string_view::npos) {
        ticks += ParseTimePart(hours.substr(0, dot), MaxSpanDays) * TimeSpan::TicksPerDay;
        hours.remove_prefix(dot + 1);
    }
    return ticks + ParseTimePart(hours, 23) * TimeSpan::TicksPerHour +
           ParseTimePart(parts[1], 59) * TimeSpan::TicksPerMinute;
}

} // namespace

bool IsBlank(std::string_view text) {
    return Unicode::Trim(text).empty();
}

// The pieces are views into the text and are not trimmed: "a; b" gives "a" and " b".
std::vector<std::string_view> SplitArray(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while ((start = text.find_first_not_of(ArrayDelimiters, start)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(ArrayDelimiters, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

// The number is read with 64 bits and then compared with the limits, so ParseInteger can narrow it
// without loss: 200 for a signed 8-bit type throws here.
std::int64_t ParseSigned(std::string_view text, std::int64_t min, std::int64_t max) {
    const auto value = ParseNumber<std::int64_t>(text);
    if (value < min || value > max) {
        throw std::invalid_argument(OutOfRange);
    }
    return value;
}

std::uint64_t ParseUnsigned(std::string_view text, std::uint64_t max) {
    const auto value = ParseNumber<std::uint64_t>(text);
    if (value > max) {
        throw std::invalid_argument(OutOfRange);
    }
    return value;
}

float ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

double ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

bool ParseBool(std::string_view text) {
    text = Unicode::Trim(text);
    if (Strings::EqualsIgnoringCase(text, "True")) {
        return true;
    }
    if (Strings::EqualsIgnoringCase(text, "False")) {
        return false;
    }
    throw std::invalid_argument("Expected True or False");
}

// The text is not trimmed, because a space may be the character that is meant. Code points are
// counted, so a letter followed by a combining mark is two.
char32_t ParseCharacter(std::string_view text) {
    const std::u32string characters = Unicode::Decode(text);
    if (characters.size() != 1) {
        throw std::invalid_argument("Expected exactly one character");
    }
    return characters.front();
}

DateTime ParseDate(std::string_view text) {
    const TimeSpan offset = TimeSpan::FromDays(ParseDouble(text));
    // The offset is checked before the addition, which could otherwise leave the range of
    // DateTime. As an example, 1.5 is noon on 1899-12-31.
    if (offset < DateTime::Min() - SpreadsheetEpoch || offset > DateTime::Max() - SpreadsheetEpoch) {
        throw std::invalid_argument("The date is out of range");
    }
    return SpreadsheetEpoch + offset;
}

TimeSpan ParseTimeSpan(std::string_view text) {
    text = Unicode::Trim(text);
    // The sign applies to the whole span: "-1.12:00" is minus 36 hours, not minus one day plus 12
    // hours.
    return {text.starts_with('-') ? -ParseSpanTicks(text.substr(1)) : ParseSpanTicks(text)};
}

Color ParseColor(std::string_view text) {
    if (const auto color = Color::Parse(text)) {
        return *color;
    }
    throw std::invalid_argument(fmt::format("Failed to parse '{}' as Color. Valid format is #RRGGBB.", text));
}

int ParseEnum(std::string_view text, std::span<const EnumConstant> constants) {
    text = Unicode::Trim(text);
    // A number is taken as it is, whether or not a constant has that value.
    if (!text.empty() && (IsDigit(text.front()) || text.front() == '-' || text.front() == '+')) {
        return ParseInteger<int>(text);
    }

    int value = 0;
    for (const std::string& name : Strings::Split(text, ',')) {
        const auto constant = std::ranges::find(constants, Unicode::Trim(name), &EnumConstant::Name);
        if (constant == constants.end()) {
            throw std::invalid_argument(fmt::format("There is no constant named '{}'", name));
        }
        // With A = 1 and C = 4, "A, C" gives 5. Names must match in case.
        value |= constant->Value;
    }
    return value;
}

} // namespace Zarn::CellText
