#pragma once

#include "engine/ui/widgets/control.h"

class Text;
struct HostEvent;

// One line of text that the player edits. Positions are byte offsets into the text.
class InputField : public Control {
public:
    // Left-aligned and not wrapping; it slides sideways in its parent to keep the caret in sight.
    Ref<Text> m_text;
    // A child of the text, and what is shown while the field is empty. Both optional.
    Ref<RectTransform> m_caret;
    Ref<Object> m_placeholder;
    // In UTF-16 code units; 0 is no limit.
    int m_characterLimit = 0;
    // Given the text, the caret and a typed or pasted character, it returns the character to insert, or 0 for none.
    std::function<char32_t(const std::string& text, size_t caret, char32_t added)> m_validator;

    Signal<const std::string&> OnValueChanged;
    Signal<> OnStartEdit;
    // The focus was lost in any way.
    Signal<const std::string&> OnEndEdit;
    // Enter was pressed.
    Signal<const std::string&> OnSubmit;

    static bool AnyHasFocus() { return static_cast<bool>(sm_focused); }

    const std::string& GetText() const { return m_value; }
    // Cut to the limit. The caret moves to the end.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    size_t CaretPosition() const { return m_caretPosition; }
    void SetCaretPosition(size_t position);

    bool HasFocus() const { return sm_focused == this; }
    void Activate();
    void Deactivate();

    void OnPointerDown(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void OnAnyPress(const Ref<Object>& hit);
    void OnKeyboard(const HostEvent& event);
    void Insert(std::string_view typed);
    void Replace(size_t from, size_t to, std::string_view text);
    // The start of the neighbouring character, in the direction -1 or 1.
    size_t Neighbour(int direction) const;
    void ShowText();
    void ShowCaret();

    static inline Ref<InputField> sm_focused;

    std::string m_value;
    size_t m_caretPosition = 0;
    double m_blinkStart = 0;
};
