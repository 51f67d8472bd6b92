#pragma once

#include "zarn/protocol/proto_buf.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include <type_traits>

namespace Zarn {

// Integers, booleans and enumerations.
template <class T>
concept Varint = std::is_integral_v<T> || std::is_enum_v<T>;

using IntLongPair = std::pair<int32_t, int64_t>;

// Reads the fields of one body. Each Read takes the current field's value and checks its wire type.
class WireReader {
public:
    explicit WireReader(protozero::data_view body, int depth = 0) : m_reader(body), m_depth(depth) {}

    void ReadFields(const MessageSchema& schema, void* body);

    template <Varint T>
    void Read(T& value) {
        Expect(protozero::pbf_wire_type::varint);
        value = static_cast<T>(m_reader.get_int64());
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

    bool IsLengthDelimited() const { return m_reader.wire_type() == protozero::pbf_wire_type::length_delimited; }

    template <Varint T>
    void ReadPacked(std::vector<T>& values) {
        for (const int64_t value : m_reader.get_packed_int64()) {
            values.push_back(static_cast<T>(value));
        }
    }

private:
    void Expect(protozero::pbf_wire_type type) const {
        if (m_reader.wire_type() != type) {
            ThrowWrongWireType();
        }
    }
    [[noreturn]] void ThrowWrongWireType() const;
    protozero::data_view View();
    WireReader Embedded();
    int64_t ReadScaledTicks();

    protozero::pbf_reader m_reader;
    int m_depth;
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
