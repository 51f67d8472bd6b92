#pragma once

#include "base/date_time.h"
#include "base/signal.h"
#include "zarn/protocol/message.h"
#include "zarn/ui/view.h"

#include <functional>
#include <typeinfo>

// One request of a view that is out with the server. While it is out the view's input is blocked, or an indicator is
// shown. It ends at the first of the replies it names whose handler takes it, when its view closes, or at the next
// join, since a reconnection swallows lost answers. A later request of the same type from the same view, or from the
// same component inside it, replaces it.
class Asking : public Zarn::ViewAttachment {
public:
    using Handler = std::function<void(const Zarn::Message&)>;

    const std::type_info& RequestType() const { return *m_request; }
    bool BlocksInput() const { return m_blocksInput; }

    // Starts waiting; Until sends once every reply is heard.
    // `owner` is the view or the component inside it whose earlier request of this type this one replaces.
    static Asking& Begin(Zarn::View& view, const Tracked* owner, const std::type_info& request, Ref<Object> indicator,
                         bool blocksInput, bool loading);
    static bool IsOut(const Zarn::View& view, const std::type_info& request);
    // The view itself, or the one that the component lies in.
    static Zarn::View& ViewOf(Component& owner);

    void Listen(const Zarn::MessageSchema& reply, Handler handler);
    void Send(const Zarn::Message& request);
    // Ends the wait, once: nothing more is heard, the indicator goes and the input comes back.
    void End();

    template <class... Args, class Handler>
    void EndAt(Signal<Args...>& signal, Handler handler) {
        signal.Subscribe(this, [this, handler = std::move(handler)](Args... args) {
            if (handler(std::forward<Args>(args)...)) {
                End();
            }
        });
    }

    Action m_atJoin;

private:
    void OnPopped() override { End(); }
    void OnInstanceJoined();

    Zarn::View& GetView() const;

    const std::type_info* m_request = &typeid(void);
    const Tracked* m_owner = nullptr;
    Ref<Object> m_indicator;
    bool m_blocksInput = true;
    bool m_loading = false;
    bool m_ended = false;
};

// Built by Ask; Until sends the request. V is the view, or a component inside it, whose methods hear the answers.
template <std::derived_from<Component> V, Zarn::ProtocolStruct Request>
class [[nodiscard]] AskBuilder {
public:
    AskBuilder(V& owner, Request request) : m_view(owner), m_life(owner.GetLife()), m_request(std::move(request)) {}

    // Shows `indicator` while the request is out, and leaves the view's input on unless BlockInput is asked for.
    AskBuilder& ShowWhileOut(Ref<Object> indicator) {
        m_indicator = std::move(indicator);
        return *this;
    }
    // Blocks the view's input also while an indicator is shown.
    AskBuilder& BlockInput() {
        m_blockInput = true;
        return *this;
    }
    // Shows the layer's loading indicator, which blocks the view's input.
    AskBuilder& ShowLoading() {
        m_loading = true;
        return *this;
    }
    // Also ends the wait when a state system raises `signal`, and the handler, which may leave out the arguments, takes
    // it: one returning bool tells whether the event answers this request.
    template <class... Args, class Method>
        requires std::is_member_function_pointer_v<Method>
    AskBuilder& Or(Signal<Args...>& signal, Method handler) {
        m_signals.push_back([&signal, handler](Asking& asking, V& view, Life life) {
            asking.EndAt(signal, [&view, life, handler](Args... args) {
                return *life && Call(view, handler, std::forward<Args>(args)...);
            });
        });
        return *this;
    }
    // Also ends the wait at any raising of `signal`.
    template <class... Args>
    AskBuilder& Or(Signal<Args...>& signal) {
        m_signals.push_back(
            [&signal](Asking& asking, V&, Life) { asking.EndAt(signal, [](Args...) { return true; }); });
        return *this;
    }
    // Runs when a join ended the wait, to ask again for instance.
    template <class Method>
    AskBuilder& AtJoin(Method handler) {
        m_atJoin = [&view = m_view, life = m_life, handler] {
            if (*life) {
                (view.*handler)();
            }
        };
        return *this;
    }

    // Sends the request and waits for the first of these replies that its handler takes: a method of the view that
    // takes the reply and returns nothing, or returns false for a reply that answers another request.
    template <class... Methods>
    void Until(Methods... handlers) {
        const bool blocksInput = m_loading || m_blockInput || !m_indicator;
        Asking& asking = Asking::Begin(Asking::ViewOf(m_view), &m_view, typeid(Request), std::move(m_indicator),
                                       blocksInput, m_loading);
        asking.m_atJoin = std::move(m_atJoin);
        (Hear(asking, handlers), ...);
        for (const auto& subscribe : m_signals) {
            subscribe(asking, m_view, m_life);
        }
        asking.Send(Zarn::Message(std::move(m_request)));
    }

private:
    template <class W, class Result, class Reply>
        requires std::derived_from<V, W> && Zarn::ProtocolStruct<Reply>
    void Hear(Asking& asking, Result (W::*handler)(const Reply&)) {
        asking.Listen(Reply::Schema, [&asking, &view = m_view, life = m_life, handler](const Zarn::Message& message) {
            if (!*life) {
                asking.End();
                return;
            }
            if constexpr (std::is_same_v<Result, bool>) {
                if ((view.*handler)(*message.As<Reply>())) {
                    asking.End();
                }
            } else {
                asking.End();
                (view.*handler)(*message.As<Reply>());
            }
        });
    }

    template <class Method, class... Args>
    static bool Call(V& view, Method handler, Args&&... args) {
        if constexpr (std::is_invocable_r_v<bool, Method, V*, Args...>) {
            return (view.*handler)(std::forward<Args>(args)...);
        } else if constexpr (std::is_invocable_r_v<bool, Method, V*>) {
            return (view.*handler)();
        } else if constexpr (std::is_invocable_v<Method, V*, Args...>) {
            (view.*handler)(std::forward<Args>(args)...);
            return true;
        } else {
            (view.*handler)();
            return true;
        }
    }

    V& m_view;
    Life m_life;
    Request m_request;
    Ref<Object> m_indicator;
    bool m_loading = false;
    bool m_blockInput = false;
    Action m_atJoin;
    std::vector<std::function<void(Asking&, V&, Life)>> m_signals;
};

// A view's request that waits for its answer:
//     Ask(*this, Protocol::GetPlayerProfile{userID}).ShowWhileOut(m_loading).Until(&ProfileView::OnProfile);
// `owner` is the view or a component inside it.
template <std::derived_from<Component> V, Zarn::ProtocolStruct Request>
AskBuilder<V, Request> Ask(V& owner, Request request) {
    return {owner, std::move(request)};
}

template <Zarn::ProtocolStruct Request>
bool IsAsking(const Zarn::View& view) {
    return Asking::IsOut(view, typeid(Request));
}

// Hears every `Reply` that the server sends, until StopHearing(owner) or the owner's end: for a component that
// follows a message while it is enabled rather than waiting for one answer.
void HearMessages(const Component& owner, const Zarn::MessageSchema& reply,
                  std::function<void(const Zarn::Message&)> handler);
void StopHearing(const Component& owner);

template <std::derived_from<Component> V, class W, Zarn::ProtocolStruct Reply>
    requires std::derived_from<V, W>
void Hear(V& owner, void (W::*handler)(const Reply&)) {
    HearMessages(owner, Reply::Schema,
                 [&owner, handler](const Zarn::Message& message) { (owner.*handler)(*message.As<Reply>()); });
}

// A wait for something other than the server's messages, such as a sign-in or an account call, with the layer's
// loading indicator. EndOutsideWait ends it, and so do a join and the view's closing.
void BeginOutsideWait(Zarn::View& view);
void EndOutsideWait(Zarn::View& view);

// A request that waits for nothing: the server's change messages reach the state systems, and the screens hear those.
void Tell(const Zarn::Message& request);

// The server's clock, as corrected at sign-in: timers and end times that the server sent are read against it.
DateTime ServerNow();
