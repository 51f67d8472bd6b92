/*
 * Turns UTF-8 text with optional tags into a flat list of characters, each with its emphasis and
 * byte offset. Parse tries a tag at each position and falls back to decoding one character. The
 * open tags are running state, copied into each character as it is added, so tags need not be
 * closed or properly nested.
 */
#include "engine/render/text/markup.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// Counts both brackets, and bounds how far a stray opening bracket makes the parser look ahead.
constexpr size_t LongestTag = 24;

std::optional<Color> ParseColor(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return Color::Parse(quoted ? value.substr(1, value.size() - 2) : value);
}

// The tags that are open. A closing tag with no opening one is dropped.
class OpenTags {
public:
    // The innermost open colour wins. Bold and italic are counts, so closing an inner bold tag
    // leaves the outer one in force.
    TextEmphasis Emphasis() const {
        return {m_colors.empty() ? std::nullopt : std::optional(m_colors.back()), m_bold > 0, m_italic > 0};
    }

    // False for a tag that is not ours.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            m_bold = std::max(0, m_bold + (tag == "b" ? 1 : -1));
        } else if (tag == "i" || tag == "/i") {
            m_italic = std::max(0, m_italic + (tag == "i" ? 1 : -1));
        } else if (tag == "/color") {
            // With no colour open this erases an empty range, which does nothing.
            m_colors.erase(m_colors.end() - (m_colors.empty() ? 0 : 1), m_colors.end());
        } else if (const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt) {
            m_colors.push_back(*color);
        } else {
            // A colour that cannot be parsed also ends here, and so its tag is shown as text.
            return false;
        }
        return true;
    }

private:
    std::vector<Color> m_colors;
    int m_bold = 0;
    int m_italic = 0;
};

// What stands between the angle brackets that this text starts with, in lower case; empty when there are none.
std::string LeadingTag(std::string_view text) {
    const size_t close = text.starts_with('<') ? text.substr(0, LongestTag).find('>') : std::string_view::npos;
    // For "<b>" the bracket closes at 2, which leaves one character. Empty brackets give an empty
    // tag, which Parse treats as text.
    std::string tag(close == std::string_view::npos ? "" : text.substr(1, close - 1));
    for (char& c : tag) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return tag;
}

} // namespace

std::vector<StyledCharacter> Markup::Parse(std::string_view text, bool readTags) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags open;
    for (uint32_t at = 0; at < text.size();) {
        const uint32_t index = at;
        const std::string tag = readTags ? LeadingTag(text.substr(at)) : "";
        if (tag == "br") {
            characters.push_back({'\n', index, open.Emphasis()});
            // The two extra bytes are the brackets. Lowering the case byte by byte has kept the
            // tag's length.
            at += tag.size() + 2;
        } else if (!tag.empty() && open.Apply(tag)) {
            at += tag.size() + 2;
        } else {
            UChar32 code = 0;
            // Moves `at` past the character, by at least one byte even when it is malformed, so
            // the loop ends.
            U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), at, text.size(), code);
            characters.push_back({static_cast<char32_t>(code), index, open.Emphasis()});
        }
    }
    return characters;
}
