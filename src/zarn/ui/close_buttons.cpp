#include "zarn/ui/close_buttons.h"

#include "zarn/ui/view_manager.h"

namespace Zarn {

void ViewCloseButton::Close() {
    m_onClose.Raise();
    if (View* view = Owner().FindInParents<View>()) {
        view->Close();
    }
}

} // namespace Zarn
