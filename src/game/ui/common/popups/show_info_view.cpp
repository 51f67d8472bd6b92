/*
 * Keeps a title and a description until a click opens them in a tooltip or a dialog.
 */
#include "game/ui/common/popups/show_info_view.h"

#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/common/popups/tooltip.h"

void ShowInfoView::Prepare(std::string title, std::string description) {
    m_textIDTitle = std::move(title);
    m_textIDDescription = std::move(description);
}

void ShowInfoView::OnClick() {
    if (m_type == Type::Tooltip) {
        GenericTooltip::Create(m_textIDTitle, m_textIDDescription, Owner()).Show(Owner().Position());
    } else {
        // The dialog gets no buttons here, so its close button is switched on.
        GenericDialog::Create(m_textIDTitle, m_textIDDescription, true, "Views").Show();
    }
}
