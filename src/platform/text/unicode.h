#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Operations on UTF-8 text that are the same in every locale. A malformed sequence reads as U+FFFD.
namespace Unicode {

bool IsValid(std::string_view text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// Length limits are agreed with the server in UTF-16 code units, so most emoji count as two.
std::size_t Utf16Length(std::string_view text);
// The longest start of the text within the limit; a character is never split.
std::string_view Utf16Prefix(std::string_view text, std::size_t maxLength);

char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Dictionary order without regard to case: negative, zero or positive.
int CompareIgnoreCase(std::string_view a, std::string_view b);

bool IsWhiteSpace(char32_t character);
bool IsLetterOrDigit(char32_t character);
std::string_view Trim(std::string_view text);

} // namespace Unicode
