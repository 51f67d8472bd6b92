/*
 * Gives access to a message's schema and refuses the empty message.
 */
#include "zarn/protocol/message.h"

#include <stdexcept>

namespace Zarn {

const MessageSchema& Message::Schema() const {
    if (!m_schema) {
        throw std::logic_error("The message is empty");
    }
    return *m_schema;
}

} // namespace Zarn
