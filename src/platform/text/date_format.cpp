/*
 * Writes a date by a pattern. Format turns a one-letter specifier into one of the culture's
 * patterns and takes anything longer as a pattern itself. Expand then cuts the pattern into quoted
 * pieces and runs of one repeated character, and AppendField writes each run.
 */
#include "platform/text/date_format.h"

#include "platform/text/culture.h"

#include <fmt/format.h>

namespace DateFormat {
namespace {

std::optional<std::string> StandardPattern(char letter, const Culture& culture) {
    switch (letter) {
    case 'd': return culture.ShortDatePattern;
    case 't': return culture.ShortTimePattern;
    case 'T': return culture.LongTimePattern;
    case 'g': return culture.ShortDatePattern + " " + culture.ShortTimePattern;
    case 'G': return culture.ShortDatePattern + " " + culture.LongTimePattern;
    default: return std::nullopt;
    }
}

// The width is a minimum: 7 in two places gives "07", while 2024 in three stays "2024".
std::string Padded(int64_t value, std::size_t width) {
    return fmt::format("{:0{}}", value, width);
}

std::string Fraction(DateTime date, std::size_t digits) {
    // Padding to seven digits keeps the leading zeros, and the cut truncates without rounding: 500
    // ticks are "0000500", of which three digits are "000".
    return Padded(date.Ticks % TimeSpan::TicksPerSecond, 7).substr(0, digits);
}

// A fraction that comes to nothing takes its full stop with it.
void AppendTrimmedFraction(std::string& text, DateTime date, std::size_t digits) {
    std::string fraction = Fraction(date, digits);
    // "050" becomes "05". For "000" the search gives npos, which plus one wraps to 0, so
    // everything is erased.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (fraction.empty() && text.ends_with('.')) {
        text.pop_back();
    }
    text += fraction;
}

// `run` is one character of the pattern, as often as it is repeated there.
void AppendField(std::string& text, std::string_view run, DateTime date, const Culture& culture) {
    const TimeSpan time = date.TimeOfDay();
    const std::size_t count = run.size();
    switch (run.front()) {
    // One or two letters take the year within its century: 2024 is "24" for "yy" and "2024" for
    // "yyyy".
    case 'y': text += Padded(count <= 2 ? date.Year() % 100 : date.Year(), count); break;
    case 'M': text += Padded(date.Month(), count); break;
    case 'd': text += count <= 2 ? Padded(date.Day(), count) : culture.ShortDayNames.at(date.DayOfWeek()); break;
    case 'H': text += Padded(time.Hours(), count); break;
    // Maps 0 to 12, 12 to 12 and 13 to 1, so midnight and noon both read 12.
    case 'h': text += Padded((time.Hours() + 11) % 12 + 1, count); break;
    case 'm': text += Padded(time.Minutes(), count); break;
    case 's': text += Padded(time.Seconds(), count); break;
    case 'f': text += Fraction(date, count); break;
    case 'F': AppendTrimmedFraction(text, date, count); break;
    case 't': text += culture.DayPeriods.at(time.Hours() / 12); break;
    case '/': text += culture.DateSeparator; break;
    default: text += run;
    }
}

std::string Expand(DateTime date, std::string_view pattern, const Culture& culture) {
    std::string text;
    while (!pattern.empty()) {
        std::size_t length = 0;
        if (pattern.front() == '\'') {
            // Without a closing quote the rest of the pattern is taken as literal. `length` then
            // exceeds what is left, which the min below allows for.
            const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
            text += quoted;
            length = quoted.size() + 2;
        } else {
            // This is npos when the run reaches the end of the pattern; substr and the min below
            // both clamp it.
            length = pattern.find_first_not_of(pattern.front());
            AppendField(text, pattern.substr(0, length), date, culture);
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

} // namespace

std::optional<std::string> Format(DateTime date, std::string_view specifier, const Culture& culture) {
    if (specifier.size() > 1) {
        return Expand(date, specifier, culture);
    }
    // An empty specifier means date and time with seconds. A single letter is looked up as a
    // standard one, so "M" alone gives nothing although "MM" is a valid pattern.
    const std::optional<std::string> pattern = StandardPattern(specifier.empty() ? 'G' : specifier.front(), culture);
    return pattern ? std::optional(Expand(date, *pattern, culture)) : std::nullopt;
}

} // namespace DateFormat
