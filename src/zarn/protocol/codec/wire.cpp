#include "zarn/protocol/codec/wire.h"

#include "zarn/protocol/codec/field_table.h"

#include <fmt/format.h>

#include <array>
#include <cstring>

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

// What static_cast makes of the 64 bits: their low bytes.
void StoreLowBytes(char* member, uint64_t value, int size) {
    switch (size) {
    case 1: std::memcpy(member, &value, 1); break;
    case 2: std::memcpy(member, &value, 2); break;
    case 4: std::memcpy(member, &value, 4); break;
    default: std::memcpy(member, &value, 8); break;
    }
}

} // namespace

// A struct's fields by tag, with the place of each plain integer, so that most fields are read without a call.
struct FieldIndex {
    struct Entry {
        const MessageField* Field = nullptr;
        uint32_t Offset = 0;
        uint8_t IntegerSize = 0;
        bool OptionalInteger = false;
    };

    // Tags beyond this are looked for among the fields.
    static constexpr uint32_t MaxIndexedTag = 64;

    explicit FieldIndex(const MessageSchema& schema) {
        for (const MessageField& field : schema.Fields) {
            if (field.Tag < MaxIndexedTag) {
                Entries.resize(std::max<size_t>(Entries.size(), field.Tag + 1));
                Entries[field.Tag] = {&field, static_cast<uint32_t>(field.Offset()), field.IntegerSize,
                                      field.OptionalInteger};
            }
        }
    }

    static const FieldIndex& Of(const MessageSchema& schema) {
        if (const FieldIndex* index = schema.Index.load(std::memory_order_acquire)) {
            return *index;
        }
        // Two threads may both make one; the first to be stored stays for good.
        auto made = std::make_unique<FieldIndex>(schema);
        const FieldIndex* expected = nullptr;
        if (schema.Index.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel)) {
            return *made.release();
        }
        return *expected;
    }

    Entry Find(const MessageSchema& schema, uint32_t tag) const {
        if (tag < Entries.size()) {
            return Entries[tag];
        }
        for (const MessageField& field : schema.Fields) {
            if (field.Tag == tag) {
                return {&field};
            }
        }
        return {};
    }

    std::vector<Entry> Entries;
};

void WireReader::ReadFields(const MessageSchema& schema, void* body) {
    const FieldIndex& index = FieldIndex::Of(schema);
    while (Next()) {
        const FieldIndex::Entry entry = index.Find(schema, m_tag);
        if (!entry.Field) {
            Skip();
        } else if (entry.IntegerSize > 0 && m_wireType == WireType::Varint) {
            const uint64_t value = ReadVarint();
            char* member = static_cast<char*>(body) + entry.Offset;
            if (!entry.OptionalInteger) {
                StoreLowBytes(member, value, entry.IntegerSize);
            } else if (entry.IntegerSize == sizeof(int32_t)) {
                *reinterpret_cast<std::optional<int32_t>*>(member) = static_cast<int32_t>(value);
            } else {
                *reinterpret_cast<std::optional<int64_t>*>(member) = static_cast<int64_t>(value);
            }
        } else {
            entry.Field->Read(*this, body);
        }
    }
}

void WireReader::ThrowBadKey(uint32_t key) const {
    if (m_tag == 0 || (m_tag >= FirstReservedTag && m_tag <= LastReservedTag)) {
        throw DecodeError(fmt::format("Tag {} is not allowed", m_tag));
    }
    throw DecodeError(fmt::format("Tag {} has the unknown wire type {}", m_tag, key & 7));
}

void WireReader::Skip() {
    switch (m_wireType) {
    case WireType::Varint: ReadVarint(); break;
    case WireType::Fixed64: ReadFixed<uint64_t>(); break;
    case WireType::LengthDelimited: View(); break;
    case WireType::Fixed32: ReadFixed<uint32_t>(); break;
    }
}

size_t WireReader::CountRemaining() const {
    WireReader ahead = *this;
    // The current field's value comes first; its key has been read already.
    size_t count = 1;
    ahead.Skip();
    while (ahead.Next()) {
        count += ahead.m_tag == m_tag;
        ahead.Skip();
    }
    return count;
}

uint64_t WireReader::ReadLongVarint() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (m_at == m_end) {
            throw DecodeError("A number is cut short");
        }
        const auto byte = static_cast<uint8_t>(*m_at++);
        value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80) {
            return value;
        }
    }
    throw DecodeError("A number is longer than ten bytes");
}

template <class T>
T WireReader::ReadFixed() {
    if (m_end - m_at < static_cast<ptrdiff_t>(sizeof(T))) {
        throw DecodeError("A number is cut short");
    }
    T value;
    std::memcpy(&value, m_at, sizeof(T));
    m_at += sizeof(T);
    return value;
}

void WireReader::Read(float& value) {
    Expect(WireType::Fixed32);
    value = ReadFixed<float>();
}

void WireReader::Read(double& value) {
    Expect(WireType::Fixed64);
    value = ReadFixed<double>();
}

void WireReader::Read(std::string& value) {
    value = View();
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
    while (pair.Next()) {
        switch (pair.m_tag) {
        case PairFirstTag: pair.Read(value.first); break;
        case PairSecondTag: pair.Read(value.second); break;
        default: pair.Skip();
        }
    }
}

int64_t WireReader::ReadScaledTicks() {
    ScaledTicks scaled;
    while (Next()) {
        switch (m_tag) {
        case ValueTag: {
            Expect(WireType::Varint);
            const uint64_t zigzag = ReadVarint();
            scaled.Value = static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
            break;
        }
        case ScaleTag: Read(scaled.Scale); break;
        default: Skip();
        }
    }
    return FromScaled(scaled);
}

void WireReader::ThrowWrongWireType() const {
    throw DecodeError(fmt::format("Tag {} has the wrong wire type {}", m_tag, static_cast<int>(m_wireType)));
}

std::string_view WireReader::View() {
    Expect(WireType::LengthDelimited);
    const uint64_t length = ReadVarint();
    if (length > static_cast<uint64_t>(m_end - m_at)) {
        throw DecodeError(fmt::format("Tag {} is longer than what is left", m_tag));
    }
    const std::string_view view(m_at, length);
    m_at += length;
    return view;
}

WireReader WireReader::Embedded() {
    if (m_depth == MaxDepth) {
        throw DecodeError("Messages are nested too deeply");
    }
    const std::string_view body = View();
    return WireReader(body.data(), body.data() + body.size(), m_depth + 1);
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
