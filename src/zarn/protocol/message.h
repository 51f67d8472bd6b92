#pragma once

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ptr.h"

#include <atomic>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zarn {

struct MessageField;

// A string that holds binary data, not text.
using Bytes = std::string;

// The two bytes that start a message's frame.
struct OpcodeAttribute {
    template <class Module>
    constexpr OpcodeAttribute(Module module, int message, bool debug = false)
        : OpcodeAttribute(static_cast<uint16_t>(static_cast<int>(module) * 256 + (message & 255)), debug) {}
    constexpr explicit OpcodeAttribute(uint16_t opcode, bool debug = false) : Opcode(opcode), Debug(debug) {}

    uint16_t Opcode;
    bool Debug; // A developer command.
};

// A struct's name, and the way to make one without knowing its type.
struct MessageClass {
    std::string_view FullName;
    std::shared_ptr<void> (*Create)();
};

// Describes one struct of the protocol. Its address is the struct's identity at run time.
//
// A struct of the protocol is plain data with a static `Schema`, which is defined in a .cpp file (codec/field_table.h).
// What may be absent on the wire is a std::optional, or a Shared<T> for a sub-structure. An absent list is empty.
struct MessageSchema {
    // Without the namespace.
    std::string_view Name() const { return Class.FullName.substr(Class.FullName.rfind('.') + 1); }

    MessageClass Class;
    std::optional<OpcodeAttribute> Attribute; // Sub-structures have none.
    std::initializer_list<MessageField> Fields;
    // The codec's index of the fields by tag, made when the struct is first decoded.
    mutable std::atomic<const struct FieldIndex*> Index = nullptr;
};

template <class T>
concept ProtocolStruct = std::same_as<decltype(T::Schema), const MessageSchema>;

using MessageSet = std::span<const MessageSchema* const>;

// Any one message, or none. Copies share the body, which is not changed again.
class Message {
public:
    Message() = default;
    Message(const MessageSchema& schema, std::shared_ptr<const void> body)
        : m_schema(&schema), m_body(std::move(body)) {}
    template <ProtocolStruct T>
    Message(T body) : Message(T::Schema, std::make_shared<const T>(std::move(body))) {}

    explicit operator bool() const { return m_schema != nullptr; }

    // Throws when there is no message.
    const MessageSchema& Schema() const;
    const void* Body() const { return m_body.get(); }

    template <ProtocolStruct T>
    bool Is() const {
        return m_schema == &T::Schema;
    }

    // Null when the message is of another type.
    template <ProtocolStruct T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(Body()) : nullptr;
    }

private:
    const MessageSchema* m_schema = nullptr;
    std::shared_ptr<const void> m_body;
};

} // namespace Zarn
