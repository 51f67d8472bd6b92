#pragma once

#include "zarn/protocol/message.h"
#include "zarn/protocol/proto_buf.h"

#include <unordered_map>

namespace Zarn {

// One registered message type.
struct ParserEntry {
    uint16_t Opcode = 0;
    const MessageSchema* Type = nullptr;
};

// Turns messages into frames (two opcode bytes, then the body) and back.
// Once the types are registered, any number of threads may use it at once.
class MessageSerializer {
public:
    // Registers the framework's messages and then the game's, which this layer cannot name.
    void RegisterTypesWithOpcode(bool registerDebug, MessageSet gameMessages = {});
    void RegisterTypesInAssembly(MessageSet messages);

    // Throws when the opcode belongs to another type, or the type has another opcode.
    ParserEntry RegisterType(const MessageSchema& type, std::optional<uint16_t> opcode = std::nullopt);
    template <ProtocolStruct T>
    ParserEntry RegisterType(std::optional<uint16_t> opcode = std::nullopt) {
        return RegisterType(T::Schema, opcode);
    }

    // Throws std::out_of_range for a type that is not registered.
    Bytes Serialize(const Message& message) const { return Serialize(message.Schema(), message.Body()); }
    template <ProtocolStruct T>
    Bytes Serialize(const T& message) const {
        return Serialize(T::Schema, &message);
    }
    Bytes SerializeAsMessageBundle(std::span<const Message> messages) const;

    // An opcode that is not registered gives no message. Throws DecodeError.
    Message Deserialize(std::string_view frame) const;

private:
    Bytes Serialize(const MessageSchema& type, const void* body) const;

    std::unordered_map<const MessageSchema*, ParserEntry> m_entriesByType;
    std::unordered_map<uint16_t, ParserEntry> m_entriesByOpcode;
};

} // namespace Zarn
