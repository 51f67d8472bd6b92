#pragma once

#include "engine/scene/template.h"
#include "game/ui/common/buttons/customizable_button.h"
#include "zarn/ui/view.h"

// A question or a notice, with the buttons that its caller adds. All texts are identifiers.
class GenericDialog : public Zarn::View {
public:
    Ref<Text> m_textTitle;
    Ref<Text> m_textBody;
    Ref<Object> m_buttonParent;
    Template<CustomizableButton> m_buttonPrefab;
    Ref<Object> m_closeButton;

    // The layer's dialog, without buttons and not yet shown.
    static GenericDialog& Create(std::string title, std::string body, bool closeButton, std::string_view layer);

    // Closing the dialog is up to `onClick`.
    void AddButton(std::string text, Action onClick, CustomizableButton::Color color,
                   CustomizableButton::Shortcut shortcut = nullptr);
};
