/*
 * Writes a message's fields into a buffer reused between calls and returns a copy. An empty
 * message throws.
 */
#include "zarn/protocol/protocol_text_serializer.h"

#include "zarn/protocol/codec/text_writer.h"

namespace Zarn {

std::string ProtocolTextSerializer::Serialize(const Message& message, const Settings& settings) {
    m_buffer.clear();
    TextWriter(m_buffer, settings).SerializeFields(message.Schema(), message.Body());
    return m_buffer;
}

} // namespace Zarn
