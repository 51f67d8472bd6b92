#include "zarn/debug/debug_button.h"

#include "engine/ui/text.h"

namespace Zarn {

void DebugButton::Prepare(std::string text, Action onClick) {
    Owner().SetName(text);
    m_text->SetText(std::move(text));
    m_onClick = std::move(onClick);
}

void DebugButton::OnClick() const {
    if (const Action onClick = m_onClick) {
        onClick();
    }
}

} // namespace Zarn
