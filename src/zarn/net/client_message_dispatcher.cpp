/*
 * Keeps one signal for each message type, keyed by the address of its schema, so Dispatch reaches
 * only handlers registered under that same schema object.
 */
#include "zarn/net/client_message_dispatcher.h"

#include "base/log.h"

namespace Zarn {

void ClientMessageDispatcher::Listen(const MessageSchema& type, const Tracked* context,
                                     MessageDelegate<Message> listener) {
    // Without a context neither way of removing listeners could find the handler again, so the
    // registration is logged and dropped.
    if (!context) {
        Log::Error("Target is null when {} is registering listener for {}. Is method static?",
                   TypeName(listener.target_type()), type.Name());
        return;
    }
    m_listeners[&type].Subscribe(context, std::move(listener));
}

void ClientMessageDispatcher::RemoveListener(const MessageSchema& type, const Tracked* context) {
    m_listeners[&type].Unsubscribe(context);
}

void ClientMessageDispatcher::RemoveListeners(const Tracked* context) {
    for (auto& [type, listeners] : m_listeners) {
        listeners.Unsubscribe(context);
    }
}

void ClientMessageDispatcher::Dispatch(const Message& message) {
    m_listeners[&message.Schema()].Raise(message);
}

} // namespace Zarn
