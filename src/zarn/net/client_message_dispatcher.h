#pragma once

#include "base/signal.h"
#include "zarn/protocol/message.h"

#include <unordered_map>

namespace Zarn {

// Routes each message to the handlers of its type, in the order of their registration. A handler may add and remove
// handlers and dispatch again: a dispatch calls those that were registered when it began, except for destroyed ones.
// Main thread only.
class ClientMessageDispatcher {
public:
    template <class T>
    using MessageDelegate = std::function<void(const T&)>;

    void Listen(const MessageSchema& type, const Tracked* context, MessageDelegate<Message> listener);
    // Removes all of the context's handlers for the type.
    void RemoveListener(const MessageSchema& type, const Tracked* context);
    void RemoveListeners(const Tracked* context);

    // What a handler throws skips the remaining ones and reaches the caller.
    void Dispatch(const Message& message);

private:
    std::unordered_map<const MessageSchema*, Signal<const Message&>> m_listeners;
};

} // namespace Zarn
