#include "zarn/debug/debug_connection_listener.h"

#include "base/log.h"
#include "zarn/net/connection.h"
#include "zarn/protocol/connection.h"
#include "zarn/protocol/protocol_text_serializer.h"

namespace Zarn {
namespace {

// Runs on several threads, so each line has a serializer of its own.
void LogTraffic(std::string_view prefix, const Message& message) {
    Log::Info("{}{}\n{}", prefix, message.Schema().Name(), ProtocolTextSerializer().Serialize(message, {}));
}

} // namespace

void DebugConnectionListener::OnStart() {
    if (m_logInBuild) {
        Connection::OnSend.Subscribe(this, [](const Message& message) { LogTraffic("[SEND]: ", message); });
        Connection::OnReceive.Subscribe(this, [](const Message& message, auto) { LogTraffic("[RECEIVE]: ", message); });
    }
    Connection::Listen(this, &DebugConnectionListener::OnDebugMessageHandler);
}

void DebugConnectionListener::OnDestroy() {
    Connection::RemoveListeners(this);
}

void DebugConnectionListener::OnDebugMessageHandler(const Protocol::DebugMessage& message) {
    Log::Error("{}", message.Message.value_or(""));
}

} // namespace Zarn
