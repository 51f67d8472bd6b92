/*
 * Dresses a button with text, a coloured background and an action, and lets a shortcut press it.
 * The shortcut raises the same signal as a click, so both reach the same action.
 */
#include "game/ui/common/buttons/customizable_button.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "zarn/ui/view_manager.h"

bool CustomizableButton::BackKey() {
    return Input::ConsumeKey(Key::Escape);
}

void CustomizableButton::Prepare(std::string text, Action onClick, Color color, Shortcut shortcut) {
    m_shortcut = std::move(shortcut);
    m_text->SetText(std::move(text));
    m_buttonBG->SetSprite(SpriteOf(color));
    if (onClick) {
        Owner().Get<Button>().OnClick.Subscribe(this, std::move(onClick));
    }
}

void CustomizableButton::OnFrame() {
    // The shortcut is asked last because asking may consume the key, which a covered button would
    // take from the view in front.
    if (m_shortcut && IsInFront() && m_shortcut()) {
        Owner().Get<Button>().OnClick.Raise();
    }
}

bool CustomizableButton::IsInFront() const {
    const auto* view = Owner().FindInParents<Zarn::View>();
    // A button outside any view counts as in front.
    return !view || Zarn::ViewManager::IsTopmostAll(*view);
}

Ptr<const Sprite> CustomizableButton::SpriteOf(Color color) const {
    switch (color) {
    case Color::Blue: return m_buttonSpriteBlue;
    case Color::Green: return m_buttonSpriteGreen;
    case Color::Orange: return m_buttonSpriteOrange;
    case Color::Red: return m_buttonSpriteRed;
    }
    return m_buttonBG->GetSprite();
}
