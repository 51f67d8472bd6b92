#include "zarn/protocol/codec/wire.h"

#include "zarn/protocol/codec/field_table.h"

#include <fmt/format.h>

#include <array>

namespace Zarn {
namespace {

// Reward trees nest, so without a limit a few kilobytes could overflow the stack.
constexpr int MaxDepth = 100;

// Times travel as "scaled ticks": a value and the index of its unit.
constexpr uint32_t ValueTag = 1;
constexpr uint32_t ScaleTag = 2;
constexpr std::array<int64_t, 6> TicksPerUnit{TimeSpan::TicksPerDay,         TimeSpan::TicksPerHour,
                                              TimeSpan::TicksPerMinute,      TimeSpan::TicksPerSecond,
                                              TimeSpan::TicksPerMillisecond, 1};
constexpr int64_t MinMaxScale = 15;
constexpr int64_t LargestSpan = TimeSpan::Max().Ticks;
constexpr int64_t SmallestSpan = TimeSpan::Min().Ticks;

constexpr uint32_t PairFirstTag = 1;
constexpr uint32_t PairSecondTag = 2;

struct ScaledTicks {
    int64_t Value = 0;
    int64_t Scale = 0;
};

ScaledTicks ToScaled(int64_t ticks) {
    if (ticks == LargestSpan || ticks == SmallestSpan) {
        return {ticks > 0 ? 1 : -1, MinMaxScale};
    }
    int scale = 0;
    while (ticks % TicksPerUnit[scale] != 0) {
        ++scale;
    }
    return {ticks / TicksPerUnit[scale], scale};
}

int64_t FromScaled(ScaledTicks scaled) {
    if (scaled.Scale == MinMaxScale && (scaled.Value == 1 || scaled.Value == -1)) {
        return scaled.Value > 0 ? LargestSpan : SmallestSpan;
    }
    int64_t ticks = 0;
    if (scaled.Scale < 0 || scaled.Scale >= std::ssize(TicksPerUnit) ||
        __builtin_mul_overflow(scaled.Value, TicksPerUnit[scaled.Scale], &ticks)) {
        throw DecodeError(fmt::format("The value {} at scale {} is not a time", scaled.Value, scaled.Scale));
    }
    return ticks;
}

// Tags mostly count up from 1, which makes the search a single step.
const MessageField* FindField(const MessageSchema& schema, uint32_t tag) {
    const std::span<const MessageField> fields(schema.Fields);
    for (size_t i = std::min<size_t>(tag, fields.size()); i-- > 0;) {
        if (fields[i].Tag == tag) {
            return &fields[i];
        }
    }
    return nullptr;
}

} // namespace

void WireReader::ReadFields(const MessageSchema& schema, void* body) {
    while (m_reader.next()) {
        if (const MessageField* field = FindField(schema, m_reader.tag())) {
            field->Read(*this, body);
        } else {
            m_reader.skip();
        }
    }
}

void WireReader::Read(float& value) {
    Expect(protozero::pbf_wire_type::fixed32);
    value = m_reader.get_float();
}

void WireReader::Read(double& value) {
    Expect(protozero::pbf_wire_type::fixed64);
    value = m_reader.get_double();
}

void WireReader::Read(std::string& value) {
    value = View().to_string();
}

void WireReader::Read(TimeSpan& value) {
    value = TimeSpan{Embedded().ReadScaledTicks()};
}

void WireReader::Read(DateTime& value) {
    const int64_t span = Embedded().ReadScaledTicks();
    const int64_t epoch = DateTime::UnixEpoch().Ticks;
    if (span == LargestSpan) {
        value = DateTime::Max();
    } else if (span == SmallestSpan) {
        value = DateTime::Min();
    } else if (span >= -epoch && span <= DateTime::Max().Ticks - epoch) {
        value = DateTime{epoch + span};
    } else {
        throw DecodeError(fmt::format("{} ticks from 1970 is not a date", span));
    }
}

void WireReader::Read(IntLongPair& value) {
    WireReader pair = Embedded();
    while (pair.m_reader.next()) {
        switch (pair.m_reader.tag()) {
        case PairFirstTag: pair.Read(value.first); break;
        case PairSecondTag: pair.Read(value.second); break;
        default: pair.m_reader.skip();
        }
    }
}

int64_t WireReader::ReadScaledTicks() {
    ScaledTicks scaled;
    while (m_reader.next()) {
        switch (m_reader.tag()) {
        case ValueTag:
            Expect(protozero::pbf_wire_type::varint);
            scaled.Value = m_reader.get_sint64();
            break;
        case ScaleTag: Read(scaled.Scale); break;
        default: m_reader.skip();
        }
    }
    return FromScaled(scaled);
}

void WireReader::ThrowWrongWireType() const {
    throw DecodeError(
        fmt::format("Tag {} has the wrong wire type {}", m_reader.tag(), static_cast<int>(m_reader.wire_type())));
}

protozero::data_view WireReader::View() {
    Expect(protozero::pbf_wire_type::length_delimited);
    return m_reader.get_view();
}

WireReader WireReader::Embedded() {
    if (m_depth == MaxDepth) {
        throw DecodeError("Messages are nested too deeply");
    }
    return WireReader(View(), m_depth + 1);
}

void WireWriter::WriteFields(const MessageSchema& schema, const void* body) {
    for (const MessageField& field : schema.Fields) {
        field.Write(*this, field.Tag, body);
    }
}

void WireWriter::Write(uint32_t tag, TimeSpan value) {
    WriteScaledTicks(tag, value.Ticks);
}

void WireWriter::Write(uint32_t tag, DateTime value) {
    if (value == DateTime::Max()) {
        WriteScaledTicks(tag, LargestSpan);
    } else if (value == DateTime::Min()) {
        WriteScaledTicks(tag, SmallestSpan);
    } else {
        WriteScaledTicks(tag, (value - DateTime::UnixEpoch()).Ticks);
    }
}

void WireWriter::Write(uint32_t tag, const IntLongPair& value) {
    WriteEmbedded(tag, [&](WireWriter& pair) {
        FieldTable::WriteMember(pair, PairFirstTag, value.first);
        FieldTable::WriteMember(pair, PairSecondTag, value.second);
    });
}

void WireWriter::WriteScaledTicks(uint32_t tag, int64_t ticks) {
    const ScaledTicks scaled = ToScaled(ticks);
    WriteEmbedded(tag, [&](WireWriter& time) {
        FieldTable::WriteMember(time, ValueTag, protozero::encode_zigzag64(scaled.Value));
        FieldTable::WriteMember(time, ScaleTag, scaled.Scale);
    });
}

} // namespace Zarn
