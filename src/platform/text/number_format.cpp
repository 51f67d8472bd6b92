/*
 * Writes integers and reals through one decimal form. Integer and Real turn the value into a
 * Decimal, and ParseStandard tells a letter specifier from a picture of digits. FormatStandard or
 * FormatCustom then scales and rounds its own copy before asking for the sign and the digits. That
 * order matters, since rounding can turn a negative number into zero, which has no sign. A picture
 * gives text for any number; a letter that does not suit gives nothing.
 */
#include "platform/text/number_format.h"

#include "platform/text/culture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace NumberFormat {
namespace {

constexpr int DefaultDecimals = 2;

// A number as decimal digits, so that rounding acts on what the reader sees: 0.Digits times ten to the Exponent.
class Decimal {
public:
    // 1234 is "1234" with exponent 4, and 0.05 is "5" with exponent -1. Digits must not start with
    // a zero unless the number is zero, because Round and Whole count positions from the first
    // digit.
    Decimal(bool negative, std::string digits, int exponent)
        : m_negative(negative), m_digits(std::move(digits)), m_exponent(exponent) {
        TrimZeros();
    }

    bool IsZero() const { return m_digits.empty(); }
    // Zero has no sign, so -0.001 rounded to two decimals is written "0.00".
    bool IsNegative() const { return m_negative && !IsZero(); }
    int DecimalCount() const { return std::max(0, Length() - m_exponent); }

    // Zero keeps exponent 0; a shifted one would make Whole write extra zeros.
    void Shift(int powerOfTen) { m_exponent += IsZero() ? 0 : powerOfTen; }

    // Halves go away from zero.
    void Round(int decimals) {
        // Index of the first digit to drop. For 1.25 and one decimal it is 2, the digit there is
        // 5, and "12" goes up to "13", hence 1.3. For 0.05 it is 0: no digits are left and
        // Increment makes 0.1. Below 0 the number is less than half a unit and becomes zero.
        const int kept = m_exponent + decimals;
        if (kept >= Length()) {
            return;
        }
        const bool up = kept >= 0 && m_digits[kept] >= '5';
        m_digits.resize(std::max(kept, 0));
        if (up) {
            Increment();
        }
        TrimZeros();
    }

    // Positions count from the first stored digit, and those outside the digits read as zero. 5
    // with three digits runs from -2 to 1 and gives "005"; "12" with exponent 4 gives "1200". With
    // a minimum of 0, a number below one has an empty whole part.
    std::string Whole(int minDigits) const { return DigitsBetween(std::min(0, m_exponent - minDigits), m_exponent); }
    std::string Fraction(int minDigits) const {
        // For 0.05 this runs from -1 to 1 and gives "05", so the zeros after the point are kept.
        return DigitsBetween(m_exponent, m_exponent + std::max(minDigits, DecimalCount()));
    }

private:
    int Length() const { return static_cast<int>(m_digits.size()); }

    std::string DigitsBetween(int begin, int end) const {
        std::string digits;
        for (int i = begin; i < end; ++i) {
            digits += i >= 0 && i < Length() ? m_digits[i] : '0';
        }
        return digits;
    }

    void Increment() {
        // Trailing nines would turn into zeros, which are not stored, so they are dropped and the
        // digit before them goes up: "1299" becomes "13". If nothing is left, as for 9.99, the
        // number becomes "1" with an exponent one higher, which is 10.
        m_digits.erase(m_digits.find_last_not_of('9') + 1);
        if (m_digits.empty()) {
            m_digits = "1";
            ++m_exponent;
        } else {
            ++m_digits.back();
        }
    }

    void TrimZeros() {
        // For digits that are all zeros npos + 1 wraps to 0 and clears them; with the exponent
        // reset, zero has a single form.
        m_digits.erase(m_digits.find_last_not_of('0') + 1);
        if (IsZero()) {
            m_exponent = 0;
        }
    }

    bool m_negative;
    std::string m_digits;
    int m_exponent;
};

// A letter and at most two digits of precision: "N0", "P".
struct StandardSpecifier {
    char Letter = 'G';
    std::optional<int> Precision;
};

// One of the parts between the semicolons of a custom specifier: "+#,0.0#%".
struct Section {
    std::string Prefix;
    std::string Suffix;
    bool HasDigits = false;
    bool Grouped = false;
    int MinWholeDigits = 0;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    int PowerOfTen = 0;
};

std::string Write(const Decimal& number, int minWholeDigits, int minDecimals, std::string_view groupSeparator,
                  const Culture& culture) {
    std::string text = number.Whole(minWholeDigits);
    // Works from the right, so an insertion does not shift the places still to come: "1234567" is
    // split at 4, then at 1. Stopping at 0 keeps a separator from the front of "123".
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) {
        text.insert(at, groupSeparator);
    }
    const std::string fraction = number.Fraction(minDecimals);
    return fraction.empty() ? text : text + culture.DecimalSeparator + fraction;
}

std::string Sign(const Decimal& number, const Culture& culture) {
    return number.IsNegative() ? culture.NegativeSign : "";
}

std::optional<StandardSpecifier> ParseStandard(std::string_view specifier) {
    if (specifier.empty()) {
        return StandardSpecifier();
    }
    const char letter = specifier.front();
    const std::string_view digits = specifier.substr(1);
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // "N0" and "P" pass. "N100" has three digits and "0.00" no letter, so both are left to be read
    // as pictures. The limit of two also keeps stoi in range.
    if (!isLetter || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return StandardSpecifier{letter, digits.empty() ? std::nullopt : std::optional(std::stoi(std::string(digits)))};
}

std::optional<std::string> FormatStandard(Decimal number, StandardSpecifier specifier, const Culture& culture) {
    const int decimals = specifier.Precision.value_or(DefaultDecimals);
    switch (specifier.Letter) {
    case 'G':
    // Writes the digits as they are; a precision is accepted but has no effect.
    case 'g': return Sign(number, culture) + Write(number, 1, 0, "", culture);
    case 'F':
    case 'f': number.Round(decimals); return Sign(number, culture) + Write(number, 1, decimals, "", culture);
    case 'N':
    case 'n':
        number.Round(decimals);
        return Sign(number, culture) + Write(number, 1, decimals, culture.GroupSeparator, culture);
    case 'P':
    case 'p':
        // Scaling must come before rounding: 0.1234 with "P1" becomes 12.34, then 12.3. Rounded
        // first, it would end as 10.0.
        number.Shift(2);
        number.Round(decimals);
        return Sign(number, culture) + culture.PercentPrefix +
               Write(number, 1, decimals, culture.PercentGroupSeparator, culture) + culture.PercentSuffix;
    default: return std::nullopt;
    }
}

void AddDigit(Section& section, char placeholder, bool inFraction) {
    section.HasDigits = true;
    if (inFraction) {
        ++section.MaxDecimals;
        // A '0' also makes the places between it and the decimal point mandatory. "0.#0" needs two
        // decimals, "0.0#" one of at most two, and "#0#" two whole digits.
        section.MinDecimals = placeholder == '0' ? section.MaxDecimals : section.MinDecimals;
    } else if (placeholder == '0' || section.MinWholeDigits > 0) {
        ++section.MinWholeDigits;
    }
}

std::vector<Section> ParseSections(std::string_view specifier) {
    std::vector<Section> sections(1);
    bool inFraction = false;
    char quote = 0;
    for (std::size_t i = 0; i < specifier.size(); ++i) {
        const char c = specifier[i];
        // Fetched anew for each character, because emplace_back may move the sections.
        Section& section = sections.back();
        // Literals before the first placeholder go to the prefix and later ones to the suffix,
        // even those standing between two placeholders.
        std::string& literal = section.HasDigits ? section.Suffix : section.Prefix;
        // Quotes are tested first, so semicolons, digits and backslashes inside them are plain
        // text. A quote of the other kind is plain text too, and an unclosed one lasts to the end.
        if (quote ? c == quote : c == '\'' || c == '"') {
            quote = quote ? 0 : c;
        } else if (quote) {
            literal += c;
        } else if (c == '\\' && i + 1 < specifier.size()) {
            literal += specifier[++i];
        } else if (c == ';') {
            sections.emplace_back();
            inFraction = false;
        } else if (c == '0' || c == '#') {
            AddDigit(section, c, inFraction);
        } else if (c == '.') {
            inFraction = true;
        } else if (c == ',') {
            // One comma anywhere in the section groups the whole part by threes; its position does
            // not matter.
            section.Grouped = true;
        } else {
            // A percent sign both multiplies by a hundred and appears in the text.
            section.PowerOfTen += c == '%' ? 2 : 0;
            literal += c;
        }
    }
    return sections;
}

// The sections serve positive numbers, negative ones and zero; the first stands in for one that is left out.
std::string FormatCustom(Decimal number, std::string_view specifier, const Culture& culture) {
    const std::vector<Section> sections = ParseSections(specifier);
    const auto sectionAt = [&](std::size_t index) {
        const bool given = index < sections.size() && (sections[index].HasDigits || !sections[index].Prefix.empty());
        return &sections[given ? index : 0];
    };
    // The sign before rounding picks the section whose scale and decimals apply; only then can the
    // result be tested for zero. With "0.0;(0.0);none", -0.001 is rounded by the second section
    // and written as "none".
    const Section* section = sectionAt(number.IsNegative() ? 1 : 0);
    number.Shift(section->PowerOfTen);
    number.Round(section->MaxDecimals);
    if (number.IsZero()) {
        section = sectionAt(2);
    }

    // A negative section brings its own marks, so a sign is added just for the first: -5 is "(5)"
    // with "0;(0)" and "-5" with "0".
    std::string text = (section == &sections.front() ? Sign(number, culture) : "") + section->Prefix;
    if (section->HasDigits) {
        text += Write(number, section->MinWholeDigits, section->MinDecimals,
                      section->Grouped ? culture.GroupSeparator : "", culture);
    }
    return text + section->Suffix;
}

std::optional<std::string> Format(const Decimal& number, std::string_view specifier, const Culture& culture) {
    const std::optional<StandardSpecifier> standard = ParseStandard(specifier);
    return standard ? FormatStandard(number, *standard, culture) : FormatCustom(number, specifier, culture);
}

} // namespace

std::optional<std::string> Integer(bool negative, std::uint64_t magnitude, std::string_view specifier,
                                   const Culture& culture) {
    const std::string digits = std::to_string(magnitude);
    // A whole number has its point after the last digit, so the exponent is the digit count.
    const Decimal number(negative, digits, static_cast<int>(digits.size()));
    const std::optional<StandardSpecifier> standard = ParseStandard(specifier);
    if (standard && (standard->Letter == 'D' || standard->Letter == 'd')) {
        // "D3" writes -7 as "-007". At least one digit is asked for, or "D0" would write zero as
        // nothing. D is handled here alone, so a real number gets nothing for it.
        return Sign(number, culture) + number.Whole(std::max(1, standard->Precision.value_or(1)));
    }
    return Format(number, specifier, culture);
}

std::optional<std::string> Real(double value, int significantDigits, std::string_view specifier,
                                const Culture& culture) {
    // NaN and infinity have no digits to take apart, so they leave before the specifier is looked
    // at.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return (value < 0 ? culture.NegativeSign : "") + "Infinity";
    }
    // 1234.5 with seven digits is "1.234500e+03". Without the point that is "1234500", and since
    // Decimal puts the point before the first digit, the exponent 3 becomes 4.
    std::string digits = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = digits.find('e');
    const int exponent = std::stoi(digits.substr(exponentAt + 1));
    digits.erase(exponentAt);
    std::erase(digits, '.');
    return Format(Decimal(value < 0, digits, exponent + 1), specifier, culture);
}

} // namespace NumberFormat
