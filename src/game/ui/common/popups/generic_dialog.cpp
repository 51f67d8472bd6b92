/*
 * Fills in the dialog of a layer and adds buttons to it on request. Create resets what an earlier
 * use may have left, so AddButton has to come after it.
 */
#include "game/ui/common/popups/generic_dialog.h"

#include "engine/ui/text.h"
#include "zarn/core/utils/extensions.h"

GenericDialog& GenericDialog::Create(std::string title, std::string body, bool closeButton, std::string_view layer) {
    GenericDialog& dialog = GetInstance<GenericDialog>(layer);
    dialog.m_textTitle->SetText(std::move(title));
    dialog.m_textTitle->SetMarkup(true);
    dialog.m_textBody->SetText(std::move(body));
    dialog.m_closeButton->SetActive(closeButton);
    // The button row stays hidden until AddButton turns it on, so a plain notice has none.
    dialog.m_buttonParent->SetActive(false);
    dialog.m_buttonParent->DestroyChildren();
    return dialog;
}

void GenericDialog::AddButton(std::string text, Action onClick, CustomizableButton::Color color,
                              CustomizableButton::Shortcut shortcut) {
    m_buttonParent->SetActive(true);
    CustomizableButton& button = m_buttonPrefab.Instantiate(*m_buttonParent);
    // Named for its text, so that scripts and tutorials can tell the buttons apart.
    button.Owner().SetName(text);
    // Moves the text away, so the naming above has to come first.
    button.Prepare(std::move(text), std::move(onClick), color, std::move(shortcut));
}
