/*
 * Connects a schema and an untyped body to the wire reader and writer. The body must point to the
 * struct that the schema describes, as nothing here can check it.
 */
#include "zarn/protocol/proto_buf.h"

#include "zarn/protocol/codec/wire.h"

#include <fmt/format.h>

namespace Zarn::ProtoBuf {
namespace {

[[noreturn]] void ThrowMalformed(const MessageSchema& schema, const std::exception& cause) {
    throw DecodeError(fmt::format("Malformed {}: {}", schema.Class.FullName, cause.what()));
}

} // namespace

void AppendBody(const MessageSchema& schema, const void* body, Bytes& out) {
    WireWriter(out).WriteFields(schema, body);
}

void ReadBody(const MessageSchema& schema, std::string_view bytes, void* body) {
    try {
        WireReader(bytes.data(), bytes.data() + bytes.size()).ReadFields(schema, body);
    } catch (const DecodeError& error) {
        // The error is thrown again with the struct's name in front. Exceptions of other kinds
        // pass through unchanged.
        ThrowMalformed(schema, error);
    }
}

} // namespace Zarn::ProtoBuf
