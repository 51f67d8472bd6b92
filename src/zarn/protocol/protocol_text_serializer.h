#pragma once

#include "zarn/protocol/message.h"

namespace Zarn {

// Writes a message as readable text, with its secrets masked. Not for use by two threads at once.
class ProtocolTextSerializer {
public:
    struct Settings {
        bool RichText = false;
        bool Indent = false;
        int MaxStringLength = 100; // Also the longest list whose elements are written.
    };

    std::string Serialize(const Message& message, const Settings& settings);

private:
    std::string m_buffer;
};

} // namespace Zarn
