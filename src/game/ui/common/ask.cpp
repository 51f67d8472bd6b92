/*
 * Tracks requests that are out with the server as Asking components on the view's object. Begin
 * ends a matching earlier request, then switches on the indicator, input hold and loading display
 * as asked; End undoes them and drops the listeners. A reply, a join or the view's closing can
 * each lead to End, which acts only once. The free functions pass messages straight to the
 * connection or reuse Asking for waits without a request.
 */
#include "game/ui/common/ask.h"

#include "game/systems/instance_system.h"
#include "zarn/net/connection.h"
#include "zarn/ui/view_manager.h"

Asking& Asking::Begin(Zarn::View& view, const Tracked* owner, const std::type_info& request, Ref<Object> indicator,
                      bool blocksInput, bool loading) {
    for (Asking* earlier : view.Owner().FindAll<Asking>()) {
        // Type and owner must both match, so two components of one view can have the same kind of
        // request out side by side.
        if (*earlier->m_request == request && earlier->m_owner == owner) {
            earlier->End();
        }
    }
    Asking& asking = view.Owner().Add<Asking>();
    asking.m_request = &request;
    asking.m_owner = owner;
    asking.m_indicator = std::move(indicator);
    asking.m_loading = loading;
    asking.m_blocksInput = blocksInput;
    InstanceSystem::OnInstanceJoined.Subscribe(&asking, &Asking::OnInstanceJoined);
    if (asking.m_indicator) {
        asking.m_indicator->SetActive(true);
    }
    if (asking.m_blocksInput) {
        view.HoldInput(true);
    }
    if (loading) {
        view.GetViewManager().ShowLoading(true);
    }
    return asking;
}

// Ignores the owner: a request from any component of the view counts.
bool Asking::IsOut(const Zarn::View& view, const std::type_info& request) {
    const auto asks = view.Owner().FindAll<Asking>();
    return std::ranges::any_of(asks,
                               [&](const Asking* asking) { return !asking->m_ended && *asking->m_request == request; });
}

Zarn::View& Asking::ViewOf(Component& owner) {
    if (auto* view = dynamic_cast<Zarn::View*>(&owner)) {
        return *view;
    }
    return *Ptr(owner.Owner().FindInParents<Zarn::View>());
}

void Asking::Listen(const Zarn::MessageSchema& reply, Handler handler) {
    Zarn::Connection::Listen(reply, this, std::move(handler));
}

void Asking::Send(const Zarn::Message& request) {
    Zarn::Connection::Send(request);
}

void Asking::End() {
    // Several events can end the same wait, so later calls must change nothing.
    if (std::exchange(m_ended, true)) {
        return;
    }
    Zarn::Connection::RemoveListeners(this);
    InstanceSystem::OnInstanceJoined.Unsubscribe(this);
    Zarn::View& view = GetView();
    if (m_indicator) {
        m_indicator->SetActive(false);
    }
    if (m_loading) {
        view.GetViewManager().ShowLoading(false);
    }
    RemoveNow();
    if (m_blocksInput) {
        view.HoldInput(false);
    }
}

void Asking::OnInstanceJoined() {
    // Taken out first because End removes this component, and the action has to outlive it.
    const Action atJoin = std::move(m_atJoin);
    End();
    if (atJoin) {
        atJoin();
    }
}

Zarn::View& Asking::GetView() const {
    return Owner().Get<Zarn::View>();
}

namespace {
// Never sent; its type only marks these waits among the view's requests.
struct OutsideWait {};
} // namespace

void BeginOutsideWait(Zarn::View& view) {
    // With the view itself as owner, a second call replaces the first wait instead of adding
    // another.
    Asking::Begin(view, &view, typeid(OutsideWait), nullptr, true, true);
}

void EndOutsideWait(Zarn::View& view) {
    for (Asking* asking : view.Owner().FindAll<Asking>()) {
        if (asking->RequestType() == typeid(OutsideWait)) {
            asking->End();
        }
    }
}

void HearMessages(const Component& owner, const Zarn::MessageSchema& reply,
                  std::function<void(const Zarn::Message&)> handler) {
    Zarn::Connection::Listen(reply, &owner, std::move(handler));
}

void StopHearing(const Component& owner) {
    Zarn::Connection::RemoveListeners(&owner);
}

void Tell(const Zarn::Message& request) {
    Zarn::Connection::Send(request);
}

DateTime ServerNow() {
    return Zarn::Connection::UtcNow();
}
