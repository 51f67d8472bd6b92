#pragma once

#include "zarn/protocol/codec/text_writer.h"
#include "zarn/protocol/codec/wire.h"

namespace Zarn {

// What a field holds, as a Protocol Buffers declaration would name it.
struct FieldType {
    // A scalar type, or the name of a message that the codec itself defines ("ScaledTicks", "IntLongPair"). Empty for
    // a sub-structure, which Nested names.
    std::string_view Name;
    const MessageSchema* Nested = nullptr;
    bool Repeated = false;
};

// One row of a struct's field table. The functions take the struct that owns the field.
struct MessageField {
    uint32_t Tag;
    std::string_view Name;
    void (*Read)(WireReader& reader, void* owner);
    void (*Write)(WireWriter& writer, uint32_t tag, const void* owner);
    void (*Print)(TextWriter& writer, const void* owner);
    FieldType Type;
    // For a plain integer or enumeration, its size, which lets the decoder store it without a call; otherwise 0. The
    // same for an optional 32-bit or 64-bit integer, with OptionalInteger set.
    uint8_t IntegerSize = 0;
    bool OptionalInteger = false;
    // Where the field is in its struct. Not a constant, so asked for once.
    size_t (*Offset)() = nullptr;
    // For a list of sub-structures (Type.Nested names theirs): makes room for the entries as Read does, and adds one
    // for the decoder to fill in place.
    void* (*Append)(WireReader& reader, void* owner) = nullptr;
};

// What a .cpp file needs to define a MessageSchema. Fields are listed by ascending tag.
namespace FieldTable {

template <class T>
void ReadMember(WireReader& reader, T& value) {
    reader.Read(value);
}

template <class T>
void ReadMember(WireReader& reader, std::optional<T>& value) {
    reader.Read(value.emplace());
}

// A sub-structure that occurs twice is merged, as Protocol Buffers asks.
template <class T>
void ReadMember(WireReader& reader, Shared<T>& value) {
    if (!value) {
        value = MakeShared<T>();
    }
    reader.Read(*value);
}

template <ProtocolStruct T>
T& AppendMember(WireReader& reader, std::vector<T>& values) {
    if (values.empty()) {
        values.reserve(reader.CountRemaining());
    }
    return values.emplace_back();
}

template <class T>
void ReadMember(WireReader& reader, std::vector<T>& values) {
    if constexpr (Varint<T>) {
        if (reader.IsLengthDelimited()) {
            reader.ReadPacked(values);
            return;
        }
    }
    if constexpr (ProtocolStruct<T>) {
        reader.Read(AppendMember(reader, values));
    } else {
        reader.Read(values.emplace_back());
    }
}

template <class T>
constexpr bool IsStructList = false;

template <ProtocolStruct T>
constexpr bool IsStructList<std::vector<T>> = true;

template <class T>
void WriteMember(WireWriter& writer, uint32_t tag, const T& value) {
    if (value != T{} || std::is_same_v<T, DateTime>) {
        writer.Write(tag, value);
    }
}

template <class T>
void WriteMember(WireWriter& writer, uint32_t tag, const std::optional<T>& value) {
    if (value) {
        writer.Write(tag, *value);
    }
}

template <class T>
void WriteMember(WireWriter& writer, uint32_t tag, const Shared<T>& value) {
    if (value) {
        writer.Write(tag, *value);
    }
}

template <class T>
void WriteMember(WireWriter& writer, uint32_t tag, const std::vector<T>& values) {
    for (const T& value : values) {
        writer.Write(tag, value);
    }
}

template <class T>
constexpr FieldType TypeOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return {"bool"};
    } else if constexpr (std::is_enum_v<T>) {
        return TypeOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_integral_v<T>) {
        return {sizeof(T) == 8 ? (std::is_signed_v<T> ? "int64" : "uint64")
                               : (std::is_signed_v<T> || sizeof(T) < 4 ? "int32" : "uint32")};
    } else if constexpr (std::is_same_v<T, float>) {
        return {"float"};
    } else if constexpr (std::is_same_v<T, double>) {
        return {"double"};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {"string"};
    } else if constexpr (std::is_same_v<T, TimeSpan> || std::is_same_v<T, DateTime>) {
        return {"ScaledTicks"};
    } else if constexpr (std::is_same_v<T, IntLongPair>) {
        return {"IntLongPair"};
    } else {
        return {"", &T::Schema};
    }
}

template <class T>
constexpr FieldType FieldTypeOf(const T*) {
    return TypeOf<T>();
}

template <class T>
constexpr FieldType FieldTypeOf(const std::optional<T>*) {
    return TypeOf<T>();
}

template <class T>
constexpr FieldType FieldTypeOf(const Shared<T>*) {
    return TypeOf<T>();
}

template <class T>
constexpr FieldType FieldTypeOf(const std::vector<T>*) {
    FieldType type = TypeOf<T>();
    type.Repeated = true;
    return type;
}

template <class T>
constexpr uint8_t IntegerSizeOf() {
    if constexpr (std::is_same_v<T, std::optional<int32_t>> || std::is_same_v<T, std::optional<int64_t>>) {
        return sizeof(typename T::value_type);
    } else {
        return Varint<T> && !std::is_same_v<T, bool> ? sizeof(T) : 0;
    }
}

template <class T>
constexpr bool IsOptionalInteger(const T*) {
    return false;
}

template <class T>
constexpr bool IsOptionalInteger(const std::optional<T>*) {
    return IntegerSizeOf<std::optional<T>>() > 0;
}

template <class Owner, class Value>
Owner OwnerOf(Value Owner::*);

template <class Owner, class Value>
Value ValueOf(Value Owner::*);

template <auto Member>
using Owner = decltype(OwnerOf(Member));

template <auto Member>
constexpr MessageField Field(uint32_t tag, std::string_view name) {
    using T = Owner<Member>;
    return {
        tag,
        name,
        [](WireReader& reader, void* owner) { ReadMember(reader, static_cast<T*>(owner)->*Member); },
        [](WireWriter& writer, uint32_t fieldTag, const void* owner) {
            WriteMember(writer, fieldTag, static_cast<const T*>(owner)->*Member);
        },
        [](TextWriter& writer, const void* owner) { writer.SerializeValue(static_cast<const T*>(owner)->*Member); },
        FieldTypeOf(static_cast<const decltype(ValueOf(Member))*>(nullptr)),
        IntegerSizeOf<decltype(ValueOf(Member))>(),
        IsOptionalInteger(static_cast<const decltype(ValueOf(Member))*>(nullptr)),
        [] {
            static const T object{};
            return static_cast<size_t>(reinterpret_cast<const char*>(&(object.*Member)) -
                                       reinterpret_cast<const char*>(&object));
        },
        [] {
            if constexpr (IsStructList<decltype(ValueOf(Member))>) {
                return [](WireReader& reader, void* owner) -> void* {
                    return &AppendMember(reader, static_cast<T*>(owner)->*Member);
                };
            } else {
                return nullptr;
            }
        }(),
    };
}

// A field of bytes, or a list of them. On the wire it is like a string.
template <auto Member>
constexpr MessageField Binary(uint32_t tag, std::string_view name) {
    MessageField field = Field<Member>(tag, name);
    field.Print = [](TextWriter& writer, const void* owner) {
        writer.SerializeBinary(static_cast<const Owner<Member>*>(owner)->*Member);
    };
    field.Type.Name = "bytes";
    return field;
}

// A field whose text form shows only whether it is set.
template <auto Member>
constexpr MessageField Secret(uint32_t tag, std::string_view name) {
    MessageField field = Field<Member>(tag, name);
    field.Print = [](TextWriter& writer, const void* owner) {
        const auto& value = static_cast<const Owner<Member>*>(owner)->*Member;
        writer.SerializeMasked(value != std::remove_cvref_t<decltype(value)>{});
    };
    return field;
}

template <class T>
constexpr MessageClass ClassOf(std::string_view fullName) {
    return {fullName, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }};
}

inline constexpr std::nullopt_t NoOpcode = std::nullopt;
inline constexpr bool Debug = true;

} // namespace FieldTable
} // namespace Zarn
