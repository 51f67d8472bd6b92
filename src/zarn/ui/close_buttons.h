#pragma once

#include "engine/input/pointer_event.h"

namespace Zarn {

// Closes the view that it is in: on a click, on a click of the dimming, and on the back key while that view is in front
// of all layers.
class ViewCloseButton : public Component, public IPointerClickHandler {
public:
    // Turns the back key off for every close button. Whoever clears it sets it again.
    static inline bool KeyInputEnabled = true;

    // Raised before the view closes.
    Signal<> m_onClose;

    void Close();

    void OnPointerClick(PointerEvent&) override { Close(); }

private:
    void OnFrame() override;
};

// Runs an action on a click and on the back key. Inside a view, it takes the key only while that view is in front of
// all layers.
class EscapeButton : public Component, public IPointerClickHandler {
public:
    // Turns the back key off for every escape button. Whoever clears it sets it again.
    static inline bool KeyInputEnabled = true;

    bool m_handleClicks = true;
    Signal<> OnClick;

    void OnPointerClick(PointerEvent& event) override;

private:
    void OnFrame() override;
};

} // namespace Zarn
