#pragma once

#include "engine/scene/object.h"

namespace Zarn {

// Closes the view that it is in.
class ViewCloseButton : public Component {
public:
    // Raised before the view closes.
    Signal<> m_onClose;

    void Close();
};

} // namespace Zarn
