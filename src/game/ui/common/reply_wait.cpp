/*
 * Marks a view as waiting by attaching a component to it, and undoes this when the wait ends.
 */
#include "game/ui/common/reply_wait.h"

#include "game/systems/instance_system.h"
#include "zarn/ui/view_manager.h"

void ReplyWait::Begin(Zarn::View& view, Indicator indicator, Action onLost) {
    // Ends an earlier wait first, so a view holds one at most and its loading indicator is
    // switched off before another starts.
    End(view);
    ReplyWait& wait = view.Owner().Add<ReplyWait>();
    wait.m_indicator = indicator;
    wait.m_onLost = std::move(onLost);
    InstanceSystem::OnInstanceJoined.Subscribe(&wait, &ReplyWait::OnInstanceJoined);
    view.HandleInput(false);
    if (indicator == Indicator::Loading) {
        view.GetViewManager().ShowLoading(true);
    }
}

void ReplyWait::End(Zarn::View& view) {
    if (ReplyWait* wait = view.Owner().Find<ReplyWait>()) {
        if (wait->m_indicator == Indicator::Loading) {
            view.GetViewManager().ShowLoading(false);
        }
        wait->RemoveNow();
    }
    view.HandleInput(true);
}

void ReplyWait::OnInstanceJoined() {
    // Moved to a local because End removes this component, and its members with it.
    const Action onLost = std::move(m_onLost);
    End(Owner().Get<Zarn::View>());
    if (onLost) {
        onLost();
    }
}
