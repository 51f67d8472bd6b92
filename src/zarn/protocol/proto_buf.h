#pragma once

#include "zarn/protocol/message.h"

#include <stdexcept>

namespace Zarn {

// Bytes that are not a well-formed frame or body.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Protocol Buffers bodies, without the opcode of a frame.
namespace ProtoBuf {

void AppendBody(const MessageSchema& schema, const void* body, Bytes& out);
// Fields that are absent keep their values. Throws DecodeError.
void ReadBody(const MessageSchema& schema, std::string_view bytes, void* body);

template <ProtocolStruct T>
Bytes Encode(const T& body) {
    Bytes out;
    AppendBody(T::Schema, &body, out);
    return out;
}

// Throws DecodeError.
template <ProtocolStruct T>
T Decode(std::string_view bytes) {
    T body;
    ReadBody(T::Schema, bytes, &body);
    return body;
}

} // namespace ProtoBuf
} // namespace Zarn
