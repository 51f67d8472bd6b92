#pragma once

#include "zarn/protocol/proto_buf.h"

#include <protozero/pbf_writer.hpp>

#include <type_traits>

namespace Zarn {

// Integers, booleans and enumerations.
template <class T>
concept Varint = std::is_integral_v<T> || std::is_enum_v<T>;

using IntLongPair = std::pair<int32_t, int64_t>;

// Reads the fields of one body. Each Read takes the current field's value and checks its wire type. It walks the bytes
// itself, with the common cases first, since decoding a large state is most of what a join costs the client.
class WireReader {
public:
    enum class WireType : uint8_t { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

    WireReader(const char* begin, const char* end, int depth = 0) : m_at(begin), m_end(end), m_depth(depth) {}

    void ReadFields(const MessageSchema& schema, void* body);

    template <Varint T>
    void Read(T& value) {
        Expect(WireType::Varint);
        value = static_cast<T>(static_cast<int64_t>(ReadVarint()));
    }
    template <ProtocolStruct T>
    void Read(T& value) {
        Embedded().ReadFields(T::Schema, &value);
    }
    void Read(float& value);
    void Read(double& value);
    void Read(std::string& value);
    void Read(TimeSpan& value);
    void Read(DateTime& value);
    void Read(IntLongPair& value);

    bool IsLengthDelimited() const { return m_wireType == WireType::LengthDelimited; }

    template <Varint T>
    void ReadPacked(std::vector<T>& values) {
        WireReader packed = Embedded();
        while (packed.m_at != packed.m_end) {
            values.push_back(static_cast<T>(static_cast<int64_t>(packed.ReadVarint())));
        }
    }

    // How many fields with the current tag are left in this body, the current one included. Lets a list make room for
    // all of its entries at once.
    size_t CountRemaining() const;

private:
    // Set aside by Protocol Buffers.
    static constexpr uint32_t FirstReservedTag = 19000;
    static constexpr uint32_t LastReservedTag = 19999;
    // The wire types 0, 1, 2 and 5.
    static constexpr uint32_t KnownWireTypes = 0b100111;

    bool Next() {
        if (m_at == m_end) {
            return false;
        }
        const auto key = static_cast<uint32_t>(ReadVarint());
        m_tag = key >> 3;
        if (m_tag == 0 || (m_tag >= FirstReservedTag && m_tag <= LastReservedTag) ||
            !(KnownWireTypes >> (key & 7) & 1)) {
            ThrowBadKey(key);
        }
        m_wireType = static_cast<WireType>(key & 7);
        return true;
    }
    [[noreturn]] void ThrowBadKey(uint32_t key) const;
    void Skip();
    void Expect(WireType type) const {
        if (m_wireType != type) {
            ThrowWrongWireType();
        }
    }
    uint64_t ReadVarint() {
        if (m_end - m_at >= 2) {
            const auto first = static_cast<uint8_t>(m_at[0]);
            if (first < 0x80) {
                ++m_at;
                return first;
            }
            if (const auto second = static_cast<uint8_t>(m_at[1]); second < 0x80) {
                m_at += 2;
                return (first & 0x7fu) | static_cast<uint64_t>(second) << 7;
            }
        } else if (m_at != m_end && static_cast<uint8_t>(*m_at) < 0x80) {
            return static_cast<uint8_t>(*m_at++);
        }
        return ReadLongVarint();
    }
    uint64_t ReadLongVarint();
    [[noreturn]] void ThrowWrongWireType() const;
    [[noreturn]] void ThrowTooLongField() const;
    [[noreturn]] static void ThrowTooDeep();
    std::string_view View();
    WireReader Embedded();
    int64_t ReadScaledTicks();
    template <class T>
    T ReadFixed();

    const char* m_at;
    const char* m_end;
    int m_depth;
    uint32_t m_tag = 0;
    WireType m_wireType = WireType::Varint;
};

// Appends fields to one body. Each Write writes its value, zero or not.
class WireWriter {
public:
    explicit WireWriter(std::string& out) : m_writer(out) {}

    void WriteFields(const MessageSchema& schema, const void* body);

    template <Varint T>
    void Write(uint32_t tag, T value) {
        m_writer.add_int64(tag, static_cast<int64_t>(value));
    }
    template <ProtocolStruct T>
    void Write(uint32_t tag, const T& value) {
        WriteEmbedded(tag, [&](WireWriter& inner) { inner.WriteFields(T::Schema, &value); });
    }
    void Write(uint32_t tag, float value) { m_writer.add_float(tag, value); }
    void Write(uint32_t tag, double value) { m_writer.add_double(tag, value); }
    void Write(uint32_t tag, const std::string& value) { m_writer.add_string(tag, value); }
    void Write(uint32_t tag, TimeSpan value);
    void Write(uint32_t tag, DateTime value);
    void Write(uint32_t tag, const IntLongPair& value);

private:
    // Not protozero's own nested writer, which drops an embedded message that turns out empty.
    template <class Fill>
    void WriteEmbedded(uint32_t tag, Fill fill) {
        std::string body;
        WireWriter inner(body);
        fill(inner);
        m_writer.add_message(tag, body);
    }
    void WriteScaledTicks(uint32_t tag, int64_t ticks);

    protozero::pbf_writer m_writer;
};

} // namespace Zarn
