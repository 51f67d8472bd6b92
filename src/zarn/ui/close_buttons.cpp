/*
 * Handles the back key and clicks for two kinds of button, one that closes its view and one that
 * only raises a signal.
 */
#include "zarn/ui/close_buttons.h"

#include "engine/input/input.h"
#include "zarn/ui/view_manager.h"

namespace Zarn {

void ViewCloseButton::Close() {
    m_onClose.Raise();
    // Outside a view, only the signal is raised.
    if (View* view = Owner().FindInParents<View>()) {
        view->Close();
    }
}

// The press is consumed, or the view that this one uncovers would react to it too.
void ViewCloseButton::OnFrame() {
    if (!KeyInputEnabled || !Input::WasPressed(Key::Escape)) {
        return;
    }
    const View* view = Owner().FindInParents<View>();
    // Consuming comes last, so a view that is not in front leaves the key to others.
    if (view && ViewManager::IsTopmostAll(*view) && Input::ConsumeKey(Key::Escape)) {
        Close();
    }
}

void EscapeButton::OnPointerClick(PointerEvent&) {
    if (m_handleClicks) {
        OnClick.Raise();
    }
}

void EscapeButton::OnFrame() {
    if (!KeyInputEnabled || !Input::WasPressed(Key::Escape)) {
        return;
    }
    const View* view = Owner().FindInParents<View>();
    // Without a view around it, the button takes the key whatever is open. m_handleClicks does not
    // affect this.
    if ((!view || ViewManager::IsTopmostAll(*view)) && Input::ConsumeKey(Key::Escape)) {
        OnClick.Raise();
    }
}

} // namespace Zarn
