/*
 * Fills numbered placeholders in a text. Expand copies the literal parts and passes what stands
 * between two braces to Fill, which reads the index, width and specifier, has ArgumentWriter write
 * the value and then pads it. A fault at any of these steps throws FormatError. FormatList catches
 * it, so one bad placeholder brings back the whole format string and not a half-filled text.
 */
#include "platform/text/format.h"

#include "base/log.h"
#include "base/strings.h"
#include "platform/text/date_format.h"
#include "platform/text/number_format.h"
#include "platform/text/unicode.h"

#include <charconv>

namespace Formatting {
namespace {

// Significant digits to keep of each type. As a double, 0.1f is 0.10000000149; seven digits bring
// it back to 0.1.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Writes an argument of any kind by one specifier.
struct ArgumentWriter {
    using Result = std::optional<std::string>;

    std::string_view Specifier;
    const Culture& Region;

    Result operator()(int64_t value) const {
        const auto bits = static_cast<uint64_t>(value);
        // The magnitude is taken in unsigned arithmetic, because negating the lowest int64_t would
        // overflow. For -5, bits is 2^64 - 5 and -bits wraps to 5.
        return NumberFormat::Integer(value < 0, value < 0 ? -bits : bits, Specifier, Region);
    }
    Result operator()(uint64_t value) const { return NumberFormat::Integer(false, value, Specifier, Region); }
    Result operator()(float value) const { return NumberFormat::Real(value, FloatDigits, Specifier, Region); }
    Result operator()(double value) const { return NumberFormat::Real(value, DoubleDigits, Specifier, Region); }
    // Text ignores its specifier, so any is accepted.
    Result operator()(const std::string& value) const { return value; }
    Result operator()(DateTime value) const { return DateFormat::Format(value, Specifier, Region); }
};

// Sixteen bits, so that a mistyped width cannot ask for gigabytes of spaces.
int16_t ParseNumber(std::string_view text) {
    text = Strings::Trim(text);
    int16_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "3x" stops early, "40000" does not fit and an empty text has
    // no digits, so each of them throws.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw FormatError(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

// A positive width aligns right, a negative one left.
std::string Align(std::string text, int width) {
    // Width counts UTF-16 units. "abc" gets two spaces in front for 5 and two behind for -5; text
    // wider than the width is left whole.
    const int missing = std::max(0, std::abs(width) - static_cast<int>(Unicode::Utf16Length(text)));
    text.insert(width > 0 ? 0 : text.size(), missing, ' ');
    return text;
}

// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArg> arguments, const Culture& culture) {
    // The first colon ends the head, so a specifier may hold colons and commas: "0,8:HH:mm" splits
    // into "0,8" and "HH:mm".
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    // Without a colon, head is the whole placeholder and head.size() + 1 would lie past its end;
    // the min makes the specifier empty.
    const std::string_view specifier = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const int index = ParseNumber(head.substr(0, comma));
    if (index < 0 || index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("there is no argument {}", index));
    }
    std::optional<std::string> text = std::visit(ArgumentWriter{specifier, culture}, arguments[index].Get());
    if (!text) {
        throw FormatError(fmt::format("\"{}\" does not suit argument {}", specifier, index));
    }
    return comma == head.npos ? *text : Align(std::move(*text), ParseNumber(head.substr(comma + 1)));
}

std::string Expand(std::string_view format, std::span<const FormatArg> arguments, const Culture& culture) {
    std::string text;
    for (std::size_t brace; (brace = format.find_first_of("{}")) != format.npos;) {
        text += format.substr(0, brace);
        format.remove_prefix(brace);
        const std::size_t close = format.find('}');
        // Doubled braces must be tested first, or "{{" would be read as the start of a
        // placeholder. In "{0}}}" the first closing brace ends the placeholder and the other two
        // give one brace.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
        } else if (close == 0 || close == format.npos) {
            throw FormatError("a brace has no partner");
        } else {
            text += Fill(format.substr(1, close - 1), arguments, culture);
            format.remove_prefix(close + 1);
        }
    }
    return text += format;
}

} // namespace

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> arguments) {
    try {
        return Expand(format, arguments, culture);
    } catch (const FormatError& error) {
        Log::Error("Can not format \"{}\": {}", format, error.what());
        return std::string(format);
    }
}

} // namespace Formatting
