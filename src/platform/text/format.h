#pragma once

#include "base/date_time.h"
#include "platform/text/culture.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A number, text or date for a numbered placeholder. It owns its value, so it can be kept until the next redraw.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, std::string, DateTime>;

    FormatArg(std::signed_integral auto value) : m_value(static_cast<std::int64_t>(value)) {}
    FormatArg(std::unsigned_integral auto value) : m_value(static_cast<std::uint64_t>(value)) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(std::string value) : m_value(std::move(value)) {}
    FormatArg(std::string_view value) : m_value(std::string(value)) {}
    FormatArg(const char* value) : m_value(std::string(value)) {}
    FormatArg(DateTime value) : m_value(value) {}

    const Value& Get() const { return m_value; }
    bool operator==(const FormatArg&) const = default;

private:
    Value m_value;
};

using FormatArgs = std::vector<FormatArg>;

// The formatter of every text that a player reads. A placeholder is {index[,width][:specifier]}; "{{" and "}}" are
// braces.
//   numbers  N, F, P, D with a precision ("N0"), or a picture of 0 # . , % in up to three sections ("+0.#;-0.#").
//            Halves round away from zero.
//   dates    d (date), t (time), g (both), G (with seconds), or a picture of yyyy MM dd ddd HH hh mm ss fff FFF tt /.
//            A date is shown as given, never moved to local time.
// Formats come from sheets, so a faulty one is logged and comes back unformatted.
namespace Formatting {

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... arguments) {
    return FormatList(culture, format, FormatArgs{FormatArg(arguments)...});
}

// In the device's culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return Format(Culture::Current(), format, arguments...);
}

} // namespace Formatting
