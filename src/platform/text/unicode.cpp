/*
 * Handles UTF-8 text by whole characters with the help of ICU. Apart from IsValid, which reports
 * malformed bytes, the decoding here goes through ReadCharacter, which replaces them with U+FFFD
 * and moves the offset on. Case mapping decodes, maps and encodes again. Utf16Prefix and Trim
 * return views into the caller's text, which must outlive them.
 */
#include "platform/text/unicode.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace Unicode {
namespace {

// `offset` must be below the size of the text. It moves by at least one byte, even on malformed
// input, so the loops over it end.
char32_t ReadCharacter(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return static_cast<char32_t>(character);
}

// Maps one character to one character, so "ß" stays "ß" in upper case and does not become "SS".
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) {
        character = map(character);
    }
    return Encode(characters);
}

std::unique_ptr<icu::Collator> CreateCaselessCollator() {
    UErrorCode status = U_ZERO_ERROR;
    // The root rules give the same order whatever the language of the device.
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Can not load the collation rules: ") + u_errorName(status));
    }
    // Secondary strength compares letters and accents but not case: "a" equals "A" and differs
    // from "á".
    collator->setStrength(icu::Collator::SECONDARY);
    return collator;
}

} // namespace

bool IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 character = 0;
        // Unlike the macro in ReadCharacter, this one gives a negative value for a malformed
        // sequence, so a real U+FFFD in the text counts as valid.
        U8_NEXT(text.data(), offset, text.size(), character);
        if (character < 0) {
            return false;
        }
    }
    return true;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        characters += ReadCharacter(text, offset);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                  static_cast<std::int32_t>(characters.size()))
        .toUTF8String(text);
    return text;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        // Characters above U+FFFF take two units: "a" followed by U+1F600 has length 3.
        length += U16_LENGTH(ReadCharacter(text, offset));
    }
    return length;
}

std::string_view Utf16Prefix(std::string_view text, std::size_t maxLength) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        length += U16_LENGTH(ReadCharacter(text, offset));
        if (length > maxLength) {
            // Cuts before the character that goes over the limit, so none is split: "a" followed
            // by U+1F600 with a limit of 2 gives "a".
            return text.substr(0, start);
        }
    }
    return text;
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(character)));
}

char32_t ToUpper(char32_t character) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, ToUpper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Compares character by character without collation, so it can disagree with
    // CompareIgnoreCase: a single "é" and an "e" with a combining accent differ here but rank as
    // equal there.
    return ToUpper(a) == ToUpper(b);
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    // Created on the first call and then shared. If creation throws, the next call tries again.
    static const std::unique_ptr<icu::Collator> collator = CreateCaselessCollator();
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status);
}

bool IsWhiteSpace(char32_t character) {
    // Follows the Unicode White_Space property, which includes the no-break space, so Trim removes
    // that as well.
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsLetterOrDigit(char32_t character) {
    return u_isalnum(static_cast<UChar32>(character));
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        // `end` follows the last character that is not blank, and `begin` moves just while none
        // has been seen. For "  ab " they stop at 4 and 2; a blank text leaves `end` at 0 and
        // gives an empty view.
        if (!IsWhiteSpace(ReadCharacter(text, offset))) {
            end = offset;
        } else if (end == 0) {
            begin = offset;
        }
    }
    return end == 0 ? std::string_view() : text.substr(begin, end - begin);
}

} // namespace Unicode
