/*
 * Reads and writes message bodies in the Protocol Buffers wire format, guided by a schema's field
 * table. ReadFields takes one key after another: plain integers are stored straight at their
 * offset, lists of sub-structures are filled in place, and other known fields go through their
 * row's Read, which leads back to the overloads here. Nested bodies get a reader of their own,
 * confined to their bytes and one level deeper. Those calls rely on the reader's position, tag and
 * wire type, which must be set first. Malformed input ends in a DecodeError.
 */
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
// Indexed by the scale that is sent, so the order is part of the format. The closing 1 divides
// every tick count, which guarantees that the search in ToScaled ends.
constexpr std::array<int64_t, 6> TicksPerUnit{TimeSpan::TicksPerDay,         TimeSpan::TicksPerHour,
                                              TimeSpan::TicksPerMinute,      TimeSpan::TicksPerSecond,
                                              TimeSpan::TicksPerMillisecond, 1};
// Lies outside the indexes of the units, so it cannot be mistaken for one.
constexpr int64_t MinMaxScale = 15;
constexpr int64_t LargestSpan = TimeSpan::Max().Ticks;
constexpr int64_t SmallestSpan = TimeSpan::Min().Ticks;

constexpr uint32_t PairFirstTag = 1;
constexpr uint32_t PairSecondTag = 2;

struct ScaledTicks {
    int64_t Value = 0;
    // As wide as the number on the wire, so that an absurd scale reaches the check in FromScaled
    // without being narrowed to a valid one.
    int64_t Scale = 0;
};

ScaledTicks ToScaled(int64_t ticks) {
    if (ticks == LargestSpan || ticks == SmallestSpan) {
        return {ticks > 0 ? 1 : -1, MinMaxScale};
    }
    int scale = 0;
    // Finds the largest unit that divides the ticks without remainder. Ninety minutes are no whole
    // number of days or hours, so they become value 90 at scale 2. Zero stops at once with value 0
    // at scale 0.
    while (ticks % TicksPerUnit[scale] != 0) {
        ++scale;
    }
    return {ticks / TicksPerUnit[scale], scale};
}

int64_t FromScaled(ScaledTicks scaled) {
    // Other values at this scale fall through to the range check below and are refused.
    if (scaled.Scale == MinMaxScale && (scaled.Value == 1 || scaled.Value == -1)) {
        return scaled.Value > 0 ? LargestSpan : SmallestSpan;
    }
    int64_t ticks = 0;
    // The scale is checked before it is used as an index. The multiplication reports a product
    // that does not fit in 64 bits instead of wrapping.
    if (scaled.Scale < 0 || scaled.Scale >= std::ssize(TicksPerUnit) ||
        __builtin_mul_overflow(scaled.Value, TicksPerUnit[scaled.Scale], &ticks)) {
        throw DecodeError(fmt::format("The value {} at scale {} is not a time", scaled.Value, scaled.Scale));
    }
    return ticks;
}

// A number read off the wire, and where the bytes after it begin. Returned by value so that the position stays in a
// register across a body's fields.
struct Parsed {
    uint64_t Value;
    const char* Next;
};

[[noreturn]] void ThrowCutShort() {
    throw DecodeError("A number is cut short");
}

[[noreturn]] void ThrowTooLong() {
    throw DecodeError("A number is longer than ten bytes");
}

// With room behind `at` for the longest number, so that no byte needs a bounds check. Bits beyond the 64th are dropped.
[[gnu::always_inline]] inline Parsed ParseRoomyVarint(const char* at) {
    uint64_t value = 0;
    // Ten bytes of seven bits cover 64 bits. The tenth is shifted by 63, so just its lowest bit
    // survives.
    for (int i = 0; i < 10; ++i) {
        const auto byte = static_cast<uint8_t>(at[i]);
        value |= static_cast<uint64_t>(byte & 0x7f) << (7 * i);
        if (byte < 0x80) {
            return {value, at + i + 1};
        }
    }
    ThrowTooLong();
}

// Three bytes and more.
[[gnu::noinline]] Parsed ParseLongVarint(const char* at, const char* end) {
    if (end - at >= 10) {
        return ParseRoomyVarint(at);
    }
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        // Fewer than ten bytes are left here, so a number that does not end within them is
        // reported as cut short.
        if (at == end) {
            ThrowCutShort();
        }
        const auto byte = static_cast<uint8_t>(*at++);
        value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80) {
            return {value, at};
        }
    }
    ThrowTooLong();
}

// Keys and most values take one or two bytes.
inline Parsed ParseVarint(const char* at, const char* end) {
    if (end - at >= 2) {
        const auto first = static_cast<uint8_t>(at[0]);
        if (first < 0x80) {
            return {first, at + 1};
        }
        if (const auto second = static_cast<uint8_t>(at[1]); second < 0x80) {
            // The low seven bits come first: 0xAC 0x02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            return {(first & 0x7fu) | static_cast<uint64_t>(second) << 7, at + 2};
        }
    } else if (at != end && static_cast<uint8_t>(*at) < 0x80) {
        return {static_cast<uint8_t>(*at), at + 1};
    }
    // Also takes empty input and a lone byte that promises more, so that the errors are raised in
    // one place.
    return ParseLongVarint(at, end);
}

// How a plain integer is stored: the low bytes of the 64 bits, as static_cast makes them, or an optional of 32 or 64.
// The values are bits of the size, and one more for an optional.
enum class Store : uint8_t {
    None = 0,
    Byte = 1,
    Short = 2,
    Word = 4,
    Long = 8,
    OptionalWord = 16 | 4,
    OptionalLong = 16 | 8
};

constexpr unsigned OptionalBit = 16;

Store StoreOf(const MessageField& field) {
    if (field.OptionalInteger) {
        return field.IntegerSize == sizeof(int32_t) ? Store::OptionalWord : Store::OptionalLong;
    }
    // A bool has size 0 in the table and ends as None. Its low byte would not do: 256 counts as
    // true, but its low byte is 0.
    switch (field.IntegerSize) {
    case 1: return Store::Byte;
    case 2: return Store::Short;
    case 4: return Store::Word;
    case 8: return Store::Long;
    default: return Store::None;
    }
}

// Tests of bits rather than a switch: a jump table would be an indirect jump per field, which the processor
// mispredicts as the fields change.
void StoreInteger(char* member, Store store, uint64_t value) {
    // Copying from the start of the value takes its low bytes on a little-endian processor. A
    // 32-bit -1 arrives as 64 set bits, and its low four bytes are again -1.
    const auto bits = static_cast<unsigned>(store);
    // Must be tested first, because the optional kinds carry the size bits 8 and 4 as well.
    if (bits & OptionalBit) {
        if (bits & 8) {
            *reinterpret_cast<std::optional<int64_t>*>(member) = static_cast<int64_t>(value);
        } else {
            *reinterpret_cast<std::optional<int32_t>*>(member) = static_cast<int32_t>(value);
        }
    } else if (bits & 8) {
        std::memcpy(member, &value, 8);
    } else if (bits & 4) {
        std::memcpy(member, &value, 4);
    } else if (bits & 2) {
        std::memcpy(member, &value, 2);
    } else if (bits & 1) {
        std::memcpy(member, &value, 1);
    }
}

} // namespace

// A struct's fields by tag, and the plain integers by their one-byte keys, so that most fields are read without a
// call.
struct FieldIndex {
    struct Entry {
        const MessageField* Field = nullptr;
        // Set for a list of sub-structures, which are read in place.
        void* (*Append)(WireReader& reader, void* owner) = nullptr;
        const MessageSchema* Nested = nullptr;
        uint32_t Offset = 0;
        Store Integer = Store::None;
    };

    // A key of one byte that is a plain integer with the varint wire type.
    struct Slot {
        Store Integer = Store::None;
        uint32_t Offset = 0;
    };

    // Tags beyond this are looked for among the fields.
    static constexpr uint32_t MaxIndexedTag = 64;
    // A key is the tag times 8 plus the wire type, so one byte holds tags up to 15.
    static constexpr uint32_t OneByteKeys = 128;

    explicit FieldIndex(const MessageSchema& schema) {
        for (const MessageField& field : schema.Fields) {
            // Keeps one large tag from blowing up the table; Find searches the schema for such
            // fields.
            if (field.Tag >= MaxIndexedTag) {
                continue;
            }
            const Entry entry{&field, field.Type.Nested ? field.Append : nullptr, field.Type.Nested,
                              static_cast<uint32_t>(field.Offset()), StoreOf(field)};
            // Tags that no field uses keep an empty entry, which Find returns as unknown. The max
            // keeps the table from shrinking.
            Entries.resize(std::max<size_t>(Entries.size(), field.Tag + 1));
            Entries[field.Tag] = entry;
            // The varint wire type is 0, so the shifted tag is already the whole key. Tag 15 gives
            // 120 and fits; tag 16 gives 128 and needs a second byte.
            if (const uint32_t key = field.Tag << 3; key < OneByteKeys) {
                ByKey[key] = {entry.Integer, entry.Offset};
            }
        }
    }

    // Built on first use and kept in the schema, so later calls cost one atomic load. Acquire
    // makes the finished contents visible along with the pointer.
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
        // The failed exchange has put the winner's pointer here, and the index made in vain is
        // freed on return.
        return *expected;
    }

    Entry Find(const MessageSchema& schema, uint32_t tag) const {
        if (tag < Entries.size()) {
            return Entries[tag];
        }
        for (const MessageField& field : schema.Fields) {
            if (field.Tag == tag) {
                // Without an Integer or Append the caller goes through the field's Read, which is
                // slower but gives the same result.
                return {&field};
            }
        }
        return {};
    }

    std::array<Slot, OneByteKeys> ByKey{};
    std::vector<Entry> Entries;
};

// The position is kept in locals while the fields are plain integers, and handed over to the reader only for a field
// that needs a call.
void WireReader::ReadFields(const MessageSchema& schema, void* body) {
    const FieldIndex& index = FieldIndex::Of(schema);
    char* const base = static_cast<char*>(body);
    const char* at = m_at;
    const char* const end = m_end;
    while (at != end) {
        if (const auto first = static_cast<uint8_t>(*at); first < FieldIndex::OneByteKeys) {
            // The slot stands for tag and wire type together. Byte 0x08 is tag 1 as a varint and
            // may match; 0x0A is the same tag with a length, and takes the general path below.
            if (const FieldIndex::Slot slot = index.ByKey[first]; slot.Integer != Store::None) {
                const Parsed value = ParseVarint(at + 1, end);
                at = value.Next;
                StoreInteger(base + slot.Offset, slot.Integer, value.Value);
                continue;
            }
        }
        const Parsed key = ParseVarint(at, end);
        at = key.Next;
        const auto key32 = static_cast<uint32_t>(key.Value);
        const uint32_t tag = key32 >> 3;
        const uint32_t wireType = key32 & 7;
        // KnownWireTypes is a set of bits, one for each type that Skip can handle.
        if (tag == 0 || (tag >= FirstReservedTag && tag <= LastReservedTag) || !(KnownWireTypes >> wireType & 1)) {
            m_tag = tag;
            ThrowBadKey(key32);
        }
        const FieldIndex::Entry entry = index.Find(schema, tag);
        // Reached by integers whose key takes two bytes, such as tag 16. The key was not matched
        // as a whole, so the wire type needs its own test.
        if (entry.Integer != Store::None && wireType == static_cast<uint32_t>(WireType::Varint)) {
            const Parsed value = ParseVarint(at, end);
            at = value.Next;
            StoreInteger(base + entry.Offset, entry.Integer, value.Value);
            continue;
        }
        // Read, Skip and CountRemaining work from these members, so they must be current before
        // any of them is called.
        m_at = at;
        m_tag = tag;
        m_wireType = static_cast<WireType>(wireType);
        if (entry.Append && m_wireType == WireType::LengthDelimited) {
            // As Read would: the list makes room first, then the entry is checked and read.
            void* element = entry.Append(*this, body);
            if (m_depth == MaxDepth) {
                ThrowTooDeep();
            }
            const Parsed length = ParseVarint(at, end);
            // The length is compared with what is left before it is added to the pointer, so a
            // huge one cannot move the position past the end.
            if (length.Value > static_cast<uint64_t>(end - length.Next)) {
                ThrowTooLongField();
            }
            at = length.Next + length.Value;
            // The new reader ends where this body ends, so a faulty entry cannot run into its
            // neighbours.
            WireReader(length.Next, at, m_depth + 1).ReadFields(*entry.Nested, element);
            continue;
        } else if (!entry.Field) {
            // Unknown tags are passed over, so a sender may add fields that this side does not
            // know yet.
            Skip();
        } else {
            entry.Field->Read(*this, body);
        }
        // The call has moved the reader, and the local position must catch up.
        at = m_at;
    }
    m_at = at;
}

void WireReader::ThrowBadKey(uint32_t key) const {
    // The same test as the caller's, repeated to choose the message.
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
    // Works on a copy, so the reader stays at the current value. The list can then reserve once
    // instead of growing entry by entry, at the price of one pass over the rest of the body.
    WireReader ahead = *this;
    // The current field's value comes first; its key has been read already.
    size_t count = 1;
    ahead.Skip();
    const char* at = ahead.m_at;
    const char* const end = m_end;
    while (at != end) {
        const Parsed key = ParseVarint(at, end);
        at = key.Next;
        const auto key32 = static_cast<uint32_t>(key.Value);
        const uint32_t tag = key32 >> 3;
        const auto wireType = static_cast<WireType>(key32 & 7);
        // Compared with this reader's tag, which stays that of the list while the copy's changes.
        count += tag == m_tag;
        // Most are entries of the list itself, with their length.
        if (wireType == WireType::LengthDelimited && tag != 0 && tag < FirstReservedTag) {
            const Parsed length = ParseVarint(at, end);
            if (length.Value > static_cast<uint64_t>(end - length.Next)) {
                ahead.m_tag = tag;
                ahead.ThrowTooLongField();
            }
            at = length.Next + length.Value;
            continue;
        }
        ahead.m_at = at;
        ahead.m_end = end;
        ahead.m_tag = tag;
        if (tag == 0 || (tag >= FirstReservedTag && tag <= LastReservedTag) || !(KnownWireTypes >> (key32 & 7) & 1)) {
            ahead.ThrowBadKey(key32);
        }
        ahead.m_wireType = wireType;
        ahead.Skip();
        at = ahead.m_at;
    }
    return count;
}

uint64_t WireReader::ReadLongVarint() {
    const Parsed parsed = ParseLongVarint(m_at, m_end);
    m_at = parsed.Next;
    return parsed.Value;
}

template <class T>
T WireReader::ReadFixed() {
    if (m_end - m_at < static_cast<ptrdiff_t>(sizeof(T))) {
        throw DecodeError("A number is cut short");
    }
    T value;
    // The number may lie at any address, so it is copied rather than read through a cast pointer.
    // The wire is little-endian, and so must the processor be.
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
    // The view points into the input; the assignment copies the bytes, so the string may outlive
    // it.
    value = View();
}

void WireReader::Read(TimeSpan& value) {
    value = TimeSpan{Embedded().ReadScaledTicks()};
}

void WireReader::Read(DateTime& value) {
    const int64_t span = Embedded().ReadScaledTicks();
    const int64_t epoch = DateTime::UnixEpoch().Ticks;
    // The two extreme spans stand for the ends of the calendar and are not offsets from 1970, so
    // they are dealt with before the range check. That check moves the epoch to the side of the
    // limits, because adding it to an arbitrary span could overflow.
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
    // The halves may come in any order, and one that is absent keeps the value it had.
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
            // Undoes zigzag, where the lowest bit is the sign: 3 gives 1 ^ -1 = -2, and 4 gives 2.
            scaled.Value = static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
            break;
        }
        case ScaleTag: Read(scaled.Scale); break;
        default: Skip();
        }
    }
    // Converted after the loop, since the scale may follow the value. An empty body leaves both at
    // 0 and means a span of zero.
    return FromScaled(scaled);
}

void WireReader::ThrowTooDeep() {
    throw DecodeError("Messages are nested too deeply");
}

void WireReader::ThrowTooLongField() const {
    throw DecodeError(fmt::format("Tag {} is longer than what is left", m_tag));
}

void WireReader::ThrowWrongWireType() const {
    throw DecodeError(fmt::format("Tag {} has the wrong wire type {}", m_tag, static_cast<int>(m_wireType)));
}

std::string_view WireReader::View() {
    Expect(WireType::LengthDelimited);
    const uint64_t length = ReadVarint();
    if (length > static_cast<uint64_t>(m_end - m_at)) {
        ThrowTooLongField();
    }
    const std::string_view view(m_at, length);
    m_at += length;
    return view;
}

WireReader WireReader::Embedded() {
    // Times and pairs count as a level too, as they are bodies of their own.
    if (m_depth == MaxDepth) {
        ThrowTooDeep();
    }
    const std::string_view body = View();
    return WireReader(body.data(), body.data() + body.size(), m_depth + 1);
}

void WireWriter::WriteFields(const MessageSchema& schema, const void* body) {
    for (const MessageField& field : schema.Fields) {
        // Goes in table order. Whether a default or absent value is left out is decided by the
        // member's own write function.
        field.Write(*this, field.Tag, body);
    }
}

void WireWriter::Write(uint32_t tag, TimeSpan value) {
    WriteScaledTicks(tag, value.Ticks);
}

void WireWriter::Write(uint32_t tag, DateTime value) {
    // The counterpart of reading a DateTime: the ends of the calendar travel as the extreme spans,
    // so they come back exactly.
    if (value == DateTime::Max()) {
        WriteScaledTicks(tag, LargestSpan);
    } else if (value == DateTime::Min()) {
        WriteScaledTicks(tag, SmallestSpan);
    } else {
        WriteScaledTicks(tag, (value - DateTime::UnixEpoch()).Ticks);
    }
}

void WireWriter::Write(uint32_t tag, const IntLongPair& value) {
    // A half that is zero is left out. The pair (0, 0) becomes an empty body, but its key and
    // length are still written, so a list keeps its entry.
    WriteEmbedded(tag, [&](WireWriter& pair) {
        FieldTable::WriteMember(pair, PairFirstTag, value.first);
        FieldTable::WriteMember(pair, PairSecondTag, value.second);
    });
}

void WireWriter::WriteScaledTicks(uint32_t tag, int64_t ticks) {
    const ScaledTicks scaled = ToScaled(ticks);
    WriteEmbedded(tag, [&](WireWriter& time) {
        // Zigzag keeps small negative values short: -1 becomes 1 and takes one byte instead of
        // ten. Ninety minutes are written as value 180 and scale 2.
        FieldTable::WriteMember(time, ValueTag, protozero::encode_zigzag64(scaled.Value));
        FieldTable::WriteMember(time, ScaleTag, scaled.Scale);
    });
}

} // namespace Zarn
