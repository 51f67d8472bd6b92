/*
 * Turns typed values into text, with the form chosen at compile time by overload. A field's Print
 * function passes its member to SerializeValue; optional, Shared and vector each peel off one
 * layer and call it again, until a scalar or a struct is left. A struct goes back through its
 * Schema to SerializeFields, which closes the circle.
 */
#pragma once

#include "zarn/protocol/codec/wire.h"
#include "zarn/protocol/protocol_text_serializer.h"

namespace Zarn {

// Appends the text form of fields and their values to a buffer.
class TextWriter {
public:
    // The buffer is borrowed and must outlive the writer, while the settings are copied.
    TextWriter(std::string& buffer, const ProtocolTextSerializer::Settings& settings)
        : m_buffer(buffer), m_settings(settings) {}

    void SerializeFields(const MessageSchema& schema, const void* body);
    void SerializeMasked(bool isSet);
    void SerializeBinary(const std::optional<Bytes>& bytes);
    void SerializeBinary(const std::vector<Bytes>& list);

    // On an equally good match a plain overload beats a template, so a bool prints as a word and
    // not as a number.
    void SerializeValue(bool value);
    void SerializeValue(float value);
    void SerializeValue(double value);
    void SerializeValue(const std::string& value);
    void SerializeValue(TimeSpan value);
    void SerializeValue(DateTime value);
    void SerializeValue(const IntLongPair& value);

    template <Varint T>
    void SerializeValue(T value) {
        if constexpr (std::is_enum_v<T>) {
            Italic(EnumName(value));
        } else {
            Italic(std::to_string(value));
        }
    }

    template <ProtocolStruct T>
    void SerializeValue(const T& value) {
        SerializeStruct(T::Schema, &value);
    }

    template <class T>
    void SerializeValue(const std::optional<T>& value) {
        // An absent string prints as null, a present but empty one as a pair of quotes.
        value ? SerializeValue(*value) : SerializeNull();
    }

    template <class T>
    void SerializeValue(const Shared<T>& value) {
        value ? SerializeValue(*value) : SerializeNull();
    }

    // The wire cannot tell an empty list from an absent one.
    template <class T>
    void SerializeValue(const std::vector<T>& values) {
        values.empty() ? SerializeNull()
                       : SerializeList(ElementName<T>(), values, [this](const T& value) { SerializeValue(value); });
    }

private:
    template <class T>
    static std::string ElementName() {
        if constexpr (ProtocolStruct<T>) {
            return std::string(T::Schema.Name());
        } else if constexpr (std::is_same_v<T, IntLongPair>) {
            return "Pair";
        } else {
            // Signedness is not shown: int32_t and uint32_t both give "Int32".
            return "Int" + std::to_string(sizeof(T) * 8);
        }
    }

    template <class List, class SerializeElement>
    void SerializeList(std::string_view elementName, const List& values, SerializeElement serializeElement) {
        Bold("[ ");
        // The string limit also bounds lists. With a limit of 20, a list of 20 numbers is written
        // out, and one of 21 int32_t shrinks to "[ Int32[21] ]".
        if (std::ssize(values) > m_settings.MaxStringLength) {
            SerializeLength(elementName, values.size());
        } else {
            const char* separator = "";
            for (const auto& value : values) {
                // Yields nothing before the first element and a comma before the others.
                m_buffer += std::exchange(separator, ", ");
                serializeElement(value);
            }
        }
        Bold(" ]");
    }

    void SerializeBytes(const Bytes& bytes);
    void SerializeLength(std::string_view elementName, size_t length);
    void SerializeStruct(const MessageSchema& schema, const void* body);
    void SerializeNull() { Italic("null"); }
    void Bold(std::string_view text) { Styled('b', text); }
    void Italic(std::string_view text) { Styled('i', text); }
    void Styled(char tag, std::string_view text);
    void LineBreak();

    std::string& m_buffer;
    ProtocolTextSerializer::Settings m_settings;
    // Counts levels of nesting, not spaces.
    int m_indent = 0;
};

} // namespace Zarn
