#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace Zarn {

// Reports the presses and releases of one key. A press of the back key goes only to the first that reacts to it.
class KeyTrigger : public Component {
public:
    Key m_key = Key::None;
    Signal<> m_onKeyDown;
    Signal<> m_onKeyUp;

private:
    void OnFrame() override {
        if (m_key == Key::None) {
            return;
        }
        if (m_key == Key::Escape ? Input::ConsumeKey(m_key) : Input::WasPressed(m_key)) {
            m_onKeyDown.Raise();
        }
        if (Input::WasReleased(m_key)) {
            m_onKeyUp.Raise();
        }
    }
};

} // namespace Zarn
