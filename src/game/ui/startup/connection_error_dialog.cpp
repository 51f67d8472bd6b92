/*
 * Fills the dialog for one notice and resets its texts, buttons, timer and community part, so an
 * instance that was used before shows none of the earlier ones. The caller adds buttons after
 * Create, which removes those already there.
 */
#include "game/ui/startup/connection_error_dialog.h"

#include "engine/ui/text.h"
#include "zarn/ui/time/countdowns.h"

ConnectionErrorDialog& ConnectionErrorDialog::Create(std::string title, std::string body,
                                                     std::optional<DateTime> endTime, bool showCommunityCTA) {
    auto& dialog = GetInstance<ConnectionErrorDialog>();
    dialog.m_textTitle->SetText(std::move(title));
    dialog.m_textBody->SetText(std::move(body));
    // Stays hidden until AddButton, so a notice without a remedy leaves no empty button area.
    dialog.m_buttonParent->SetActive(false);
    dialog.m_buttonParent->DestroyChildren();
    dialog.m_timerContent->SetActive(endTime.has_value());
    if (endTime) {
        dialog.m_timer->Prepare(*endTime, Zarn::UIUtils::TimeFormat::DoubleStamp, nullptr);
    }
    dialog.m_communityContent->SetActive(showCommunityCTA);
    return dialog;
}

void ConnectionErrorDialog::AddButton(std::string text, Action onClick, CustomizableButton::Color color,
                                      std::function<bool()> shortcut) {
    m_buttonParent->SetActive(true);
    m_buttonPrefab.Instantiate(*m_buttonParent)
        .Prepare(std::move(text), std::move(onClick), color, std::move(shortcut));
}
