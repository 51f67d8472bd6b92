#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Strings {

// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);

// Without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// These three fold ASCII letters only; they are for identifiers, not for what players read.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace Strings
