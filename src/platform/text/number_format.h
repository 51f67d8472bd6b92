#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Culture;

// The number half of Formatting. Each gives nothing for a specifier that does not suit the value.
namespace NumberFormat {

std::optional<std::string> Integer(bool negative, std::uint64_t magnitude, std::string_view specifier,
                                   const Culture& culture);
// Only the first significantDigits count, which keeps binary noise (0.70000005) out of both text and rounding.
std::optional<std::string> Real(double value, int significantDigits, std::string_view specifier,
                                const Culture& culture);

} // namespace NumberFormat
