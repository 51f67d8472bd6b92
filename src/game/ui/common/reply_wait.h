#pragma once

#include "zarn/ui/view.h"

// Blocks a view's input while the server's answer is due. An answer that a reconnection has swallowed never comes, so
// the next join ends the wait too, and so does the view's closing, by the back key for one. Every screen that waits for
// the server does it through this.
class ReplyWait : public Zarn::ViewAttachment {
public:
    enum class Indicator { None, Loading };

    // `onLost` runs when a join ends the wait, for whatever else the view shows while it waits.
    static void Begin(Zarn::View& view, Indicator indicator = Indicator::None, Action onLost = nullptr);
    static void End(Zarn::View& view);

private:
    void OnPopped() override { End(Owner().Get<Zarn::View>()); }
    void OnInstanceJoined();

    Indicator m_indicator = Indicator::None;
    Action m_onLost;
};
