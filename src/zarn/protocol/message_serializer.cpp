/*
 * Keeps two maps of the registered types, one by schema address for writing and one by opcode for
 * reading. Registration fills both and has to be finished before threads share the serializer,
 * since the maps have no lock. A frame is built by looking up the type's opcode, writing it and
 * appending the body. Reading takes the opcode off, finds the type and has the codec fill a new
 * body.
 */
#include "zarn/protocol/message_serializer.h"

#include "zarn/protocol/connection.h"
#include "zarn/protocol/framework_messages.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

constexpr size_t OpcodeSize = 2;

// The high byte goes first: module 250 with message 3 has the opcode 64003, written as the bytes
// 250 and 3.
void SerializeOpcode(Bytes& out, uint16_t opcode) {
    out += static_cast<char>(opcode >> 8);
    out += static_cast<char>(opcode & 255);
}

// Needs at least two bytes, which the caller checks. The casts matter where char is signed: the
// byte 250 would otherwise widen to -6 and spoil the result.
uint16_t DeserializeOpcode(std::string_view frame) {
    return static_cast<uint16_t>(static_cast<uint8_t>(frame[0]) << 8 | static_cast<uint8_t>(frame[1]));
}

const OpcodeAttribute& AttributeOf(const MessageSchema& type) {
    if (!type.Attribute) {
        throw std::logic_error(fmt::format("'{}' has no opcode", type.Class.FullName));
    }
    return *type.Attribute;
}

} // namespace

void MessageSerializer::RegisterTypesWithOpcode(bool registerDebug, MessageSet gameMessages) {
    for (const MessageSet messages : {Protocol::FrameworkMessages(), gameMessages}) {
        for (const MessageSchema* type : messages) {
            // A debug message left out here is unknown in both directions: serializing it throws,
            // and a frame with its opcode gives no message.
            if (registerDebug || !AttributeOf(*type).Debug) {
                RegisterType(*type);
            }
        }
    }
}

// Unlike RegisterTypesWithOpcode, this does not filter out debug messages.
void MessageSerializer::RegisterTypesInAssembly(MessageSet messages) {
    for (const MessageSchema* type : messages) {
        RegisterType(*type);
    }
}

ParserEntry MessageSerializer::RegisterType(const MessageSchema& type, std::optional<uint16_t> opcode) {
    const ParserEntry entry{opcode ? *opcode : AttributeOf(type).Opcode, &type};
    if (const auto taken = m_entriesByOpcode.find(entry.Opcode); taken != m_entriesByOpcode.end()) {
        // Registering the same type again under its opcode is harmless and changes nothing.
        if (taken->second.Type == &type) {
            return entry;
        }
        throw std::logic_error(
            fmt::format("Can not register opcode '{}' for '{}' because it is already registered for '{}'", entry.Opcode,
                        type.Class.FullName, taken->second.Type->Class.FullName));
    }
    // The type goes in first. If it is already there under another opcode, this throws before the
    // opcode map is touched, so the two maps stay in step.
    if (!m_entriesByType.emplace(&type, entry).second) {
        throw std::logic_error(fmt::format("'{}' is already registered under another opcode", type.Class.FullName));
    }
    m_entriesByOpcode.emplace(entry.Opcode, entry);
    return entry;
}

Bytes MessageSerializer::Serialize(const MessageSchema& type, const void* body) const {
    const auto entry = m_entriesByType.find(&type);
    if (entry == m_entriesByType.end()) {
        throw std::out_of_range(fmt::format("'{}' is not a registered message", type.Class.FullName));
    }
    // Each thread has its own buffer, which keeps its capacity between calls. The return copies
    // it, so the next call can't alter a frame already handed out.
    thread_local Bytes buffer;
    buffer.clear();
    SerializeOpcode(buffer, entry->second.Opcode);
    ProtoBuf::AppendBody(type, body, buffer);
    return buffer;
}

Bytes MessageSerializer::SerializeAsMessageBundle(std::span<const Message> messages) const {
    Protocol::MessageBundle bundle;
    for (const Message& message : messages) {
        // Each element is a complete frame with its own opcode. An empty or unregistered message
        // throws and no bundle is made.
        bundle.Messages.push_back(Serialize(message));
    }
    return Serialize(bundle);
}

Message MessageSerializer::Deserialize(std::string_view frame) const {
    if (frame.size() < OpcodeSize) {
        throw DecodeError("Failed to deserialize message because of missing opcode");
    }
    const auto entry = m_entriesByOpcode.find(DeserializeOpcode(frame));
    if (entry == m_entriesByOpcode.end()) {
        return {};
    }
    const MessageSchema& type = *entry->second.Type;
    // The body starts with the struct's default values, which remain for fields that the frame
    // leaves out.
    std::shared_ptr<void> body = type.Class.Create();
    ProtoBuf::ReadBody(type, frame.substr(OpcodeSize), body.get());
    return {type, std::move(body)};
}

} // namespace Zarn
