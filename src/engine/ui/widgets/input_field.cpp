/*
 * Edits one line of UTF-8 text with a caret counted in bytes. At most one field has the focus,
 * held in a shared static, and only that field acts on keyboard events. Typing, pasting and
 * deleting all go through Replace, which updates the value, the caret and the shown text before it
 * tells listeners. Scrolling and the caret's blinking are brought up to date in the late frame.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/async/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/text/unicode.h"
#include "platform/window.h"

namespace {

bool IsContinuationByte(char byte) {
    // In UTF-8, bytes of the form 10xxxxxx continue a character and never start one.
    return (byte & 0xc0) == 0x80;
}

bool IsControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

} // namespace

void InputField::SetText(std::string_view text) {
    const std::string before = m_value;
    SetTextWithoutNotify(text);
    // Compared after the character limit is applied, so text that is cut back to the old value
    // raises nothing.
    if (m_value != before) {
        OnValueChanged.Raise(std::string(m_value));
    }
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    m_value = std::string(m_characterLimit > 0 ? Unicode::Utf16Prefix(text, m_characterLimit) : text);
    SetCaretPosition(m_value.size());
    ShowText();
}

void InputField::SetCaretPosition(size_t position) {
    m_caretPosition = std::min(position, m_value.size());
    // Moves back to the start of a character: position 1 inside a two-byte character becomes 0. At
    // the end of the string the index reads the terminating null, which stops the loop.
    while (m_caretPosition > 0 && IsContinuationByte(m_value[m_caretPosition])) {
        --m_caretPosition;
    }
    // Restarts the blink, so the caret is visible right after it moves.
    m_blinkStart = Time::UnscaledNow();
}

void InputField::Activate() {
    if (HasFocus() || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (sm_focused) {
        // The old field raises OnEndEdit before this one takes the focus and raises OnStartEdit.
        sm_focused->Deactivate();
    }
    sm_focused = this;
    OnStartEdit.Raise();
}

void InputField::Deactivate() {
    if (HasFocus()) {
        // Cleared before the signal, so a listener that calls Deactivate again does not end the
        // edit twice.
        sm_focused = nullptr;
        OnEndEdit.Raise(std::string(m_value));
    }
}

void InputField::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    SetCaretPosition(m_text->GetLayout().IndexAt(m_text->GetRect().FromScreen(event.Position)));
    Activate();
}

void InputField::OnEnable() {
    Observe(Input::OnKeyboard, &InputField::OnKeyboard);
    Observe(EventSystem::OnPress, &InputField::OnAnyPress);
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Deactivate();
}

void InputField::OnLateFrame() {
    // A canvas group can switch off interaction without calling this field, so it is checked here.
    if (HasFocus() && !IsInteractable()) {
        Deactivate();
    }
    ShowCaret();
}

void InputField::OnAnyPress(const Ref<Object>& hit) {
    // A press on this object or anything below it keeps the focus.
    if (!hit || !hit->IsWithin(Owner())) {
        Deactivate();
    }
}

void InputField::OnKeyboard(const HostEvent& event) {
    if (!HasFocus()) {
        return;
    }
    if (event.type == HostEvent::Type::Text) {
        Insert(event.text);
        return;
    }
    // While typing, only Tab is still a shortcut.
    if (event.key != Key::Tab) {
        Input::ConsumeKey(event.key);
    }
    switch (event.key) {
    case Key::Backspace: Replace(Neighbour(-1), m_caretPosition, {}); break;
    case Key::Delete: Replace(m_caretPosition, Neighbour(1), {}); break;
    case Key::Left: SetCaretPosition(Neighbour(-1)); break;
    case Key::Right: SetCaretPosition(Neighbour(1)); break;
    case Key::Home: SetCaretPosition(0); break;
    case Key::End: SetCaretPosition(m_value.size()); break;
    case Key::V:
        if (event.control) {
            Insert(Clipboard::Text());
        }
        break;
    case Key::Enter:
        // Listeners get OnSubmit first, then OnEndEdit from Deactivate.
        OnSubmit.Raise(std::string(m_value));
        Deactivate();
        break;
    // Ends the edit but keeps what was typed.
    case Key::Escape: Deactivate(); break;
    default: break;
    }
}

void InputField::Insert(std::string_view typed) {
    // Works on a copy, so the validator sees the characters accepted so far, and a whole paste
    // raises OnValueChanged once.
    std::string text = m_value;
    size_t caret = m_caretPosition;
    for (char32_t character : Unicode::Decode(typed)) {
        if (m_validator) {
            character = m_validator(text, caret, character);
        }
        // Tested after the validator, which can therefore return 0 to drop a character.
        if (IsControlCharacter(character)) {
            continue;
        }
        const std::string encoded = Unicode::Encode({&character, 1});
        if (m_characterLimit > 0 && Unicode::Utf16Length(text + encoded) > static_cast<size_t>(m_characterLimit)) {
            // Keeps what fits: with a limit of 5, pasting "xyz" at the end of "abc" gives "abcxy".
            break;
        }
        text.insert(caret, encoded);
        caret += encoded.size();
    }
    Replace(m_caretPosition, m_caretPosition, text.substr(m_caretPosition, caret - m_caretPosition));
}

void InputField::Replace(size_t from, size_t to, std::string_view text) {
    // Covers Backspace at the start and Delete at the end, where Neighbour returns the caret
    // itself.
    if (from == to && text.empty()) {
        return;
    }
    m_value.replace(from, to - from, text);
    SetCaretPosition(from + text.size());
    ShowText();
    OnValueChanged.Raise(std::string(m_value));
}

// Steps over whole characters. In an "a" followed by a two-byte character, going left from 3 skips
// the continuation byte at 2 and stops at 1.
size_t InputField::Neighbour(int direction) const {
    size_t position = m_caretPosition;
    const size_t end = direction < 0 ? 0 : m_value.size();
    while (position != end) {
        position = direction < 0 ? position - 1 : position + 1;
        if (!IsContinuationByte(m_value[position])) {
            break;
        }
    }
    return position;
}

void InputField::ShowText() {
    // Typed tags must appear as plain characters, so markup is turned off each time.
    m_text->SetMarkup(false);
    m_text->SetText(m_value);
    if (m_placeholder) {
        m_placeholder->SetActive(m_value.empty());
    }
}

void InputField::ShowCaret() {
    RectTransform& line = m_text->GetRect();
    const Rect caret = m_text->GetLayout().CaretAt(HasFocus() ? m_caretPosition : 0);
    // Shifts the line left by as much as the caret passes its right edge: a caret reaching 230 in
    // a line ending at 200 moves it by -30. Without focus, position 0 is used, which brings back
    // the start of the text.
    const float hidden = std::max(caret.Min.x - line.LocalRect().Max.x, 0.0f);
    line.SetAnchoredPosition({-hidden, 0});
    if (m_caret) {
        // Visible for the first 0.6 of each second since the caret last moved.
        m_caret->Owner().SetActive(HasFocus() && std::fmod(Time::UnscaledNow() - m_blinkStart, 1.0) < 0.6);
        m_caret->Owner().SetLocalPosition(caret.Center());
    }
}
