/*
 * Builds the readable form of a message by walking its schema's field table and calling the Print
 * function of each row, which comes back into the SerializeValue overloads. A sub-structure enters
 * the same walk one indent deeper. All text is appended to one borrowed buffer, and the settings
 * for rich text and indentation take effect in Styled and LineBreak.
 */
#include "zarn/protocol/codec/text_writer.h"

#include "zarn/protocol/codec/field_table.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

constexpr size_t SpacesPerIndent = 4;

// The first characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view text, int count) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes look like 10xxxxxx and are not counted, so a cut never splits a
        // character. With a count of 2, "héy" is cut at byte 3, before the y, because the é takes
        // two bytes.
        const bool startsCharacter = (text[i] & 0xC0) != 0x80;
        if (startsCharacter && count-- <= 0) {
            return text.substr(0, i);
        }
    }
    return text;
}

// "[-][days.]hh:mm:ss[.ticks]"
std::string SpanText(TimeSpan span) {
    // The remainder of a negative span is negative too, so the sign is written once in front and
    // each part is made positive.
    const int64_t fraction = span.Ticks % TimeSpan::TicksPerSecond;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", span.Ticks < 0 ? "-" : "",
                       span.Days() != 0 ? fmt::format("{}.", std::abs(span.Days())) : "", std::abs(span.Hours()),
                       std::abs(span.Minutes()), std::abs(span.Seconds()),
                       fraction != 0 ? fmt::format(".{:07}", std::abs(fraction)) : "");
}

// With as many digits of the milliseconds as are needed.
std::string DateText(DateTime date) {
    std::string fraction = fmt::format(".{:03}", date.Ticks / TimeSpan::TicksPerMillisecond % 1000);
    // ".250" becomes ".25". For ".000" nothing is found, and npos + 1 wraps to 0, so the whole
    // fraction goes, point included.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return date.ToString() + fraction;
}

} // namespace

void TextWriter::SerializeFields(const MessageSchema& schema, const void* body) {
    for (const MessageField& field : schema.Fields) {
        if (&field != schema.Fields.begin()) {
            LineBreak();
        }
        Bold(field.Name);
        m_buffer += '=';
        field.Print(*this, body);
    }
}

void TextWriter::SerializeMasked(bool isSet) {
    isSet ? Italic("***") : SerializeNull();
}

void TextWriter::SerializeBinary(const std::optional<Bytes>& bytes) {
    bytes ? SerializeBytes(*bytes) : SerializeNull();
}

void TextWriter::SerializeBinary(const std::vector<Bytes>& list) {
    list.empty() ? SerializeNull()
                 : SerializeList("Byte[]", list, [this](const Bytes& bytes) { SerializeBytes(bytes); });
}

void TextWriter::SerializeBytes(const Bytes& bytes) {
    // The cast picks the integer overload and keeps the byte unsigned: 0xFF prints as 255.
    SerializeList("Byte", bytes, [this](char byte) { SerializeValue(static_cast<uint8_t>(byte)); });
}

void TextWriter::SerializeValue(bool value) {
    Italic(value ? "true" : "false");
}

void TextWriter::SerializeValue(float value) {
    Italic(fmt::to_string(value));
}

void TextWriter::SerializeValue(double value) {
    Italic(fmt::to_string(value));
}

void TextWriter::SerializeValue(const std::string& value) {
    // The limit counts characters, but the sizes compared below are bytes, so the dots appear
    // exactly when something was cut.
    const std::string_view shown = FirstCharacters(value, m_settings.MaxStringLength);
    Italic(fmt::format("\"{}{}\"", shown, shown.size() < value.size() ? "..." : ""));
}

void TextWriter::SerializeValue(TimeSpan value) {
    Italic(SpanText(value));
}

void TextWriter::SerializeValue(DateTime value) {
    Italic(DateText(value));
}

void TextWriter::SerializeValue(const IntLongPair& value) {
    Italic(fmt::format("({}, {})", value.first, value.second));
}

void TextWriter::SerializeLength(std::string_view elementName, size_t length) {
    m_buffer += fmt::format("{}[{}]", elementName, length);
}

void TextWriter::SerializeStruct(const MessageSchema& schema, const void* body) {
    // Both braces stand at the outer indent, so the depth is raised after the first and lowered
    // before the break that leads to the second.
    LineBreak();
    Bold("{ ");
    ++m_indent;
    LineBreak();
    SerializeFields(schema, body);
    --m_indent;
    LineBreak();
    Bold("}");
}

void TextWriter::Styled(char tag, std::string_view text) {
    if (m_settings.RichText) {
        m_buffer += fmt::format("<{0}>{1}</{0}>", tag, text);
    } else {
        m_buffer += text;
    }
}

void TextWriter::LineBreak() {
    if (m_settings.Indent) {
        m_buffer += '\n';
        m_buffer.append(m_indent * SpacesPerIndent, ' ');
    } else {
        // A space still separates the fields when all is on one line.
        m_buffer += ' ';
    }
}

} // namespace Zarn
