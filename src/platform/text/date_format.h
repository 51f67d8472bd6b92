#pragma once

#include "base/date_time.h"

#include <string_view>

struct Culture;

// The date half of Formatting.
namespace DateFormat {

// Nothing for a specifier that it does not know.
std::optional<std::string> Format(DateTime date, std::string_view specifier, const Culture& culture);

} // namespace DateFormat
