/*
 * Lets the player enter a name, checks its length locally and leaves the remaining checks to the
 * server. Apply either reports a bad length, closes on an unchanged name, or sends the new one.
 * Local and server verdicts both go through SetValidity, which sets the warning and the apply
 * button together.
 */
#include "game/ui/social/settings/insert_name_dialog.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/input_field.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/systems/account.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/ask.h"
#include "platform/text/unicode.h"
#include "zarn/data/text_localizer.h"

namespace {

using Status = Protocol::SetUserNameResponse::ValidationStatus;

const char* WarningFor(Status status) {
    switch (status) {
    case Status::FailedLength: return "NAME_ERROR_LENGTH";
    case Status::FailedTrim: return "NAME_ERROR_TRIM";
    case Status::FailedCharacters: return "NAME_ERROR_CHARACTER";
    // Also reached for Success, where the text doesn't matter because SetValidity hides the
    // warning.
    default: return "NAME_ERROR_CONTENT";
    }
}

// Filters each typed character: one found in the configured set is kept, and 0 is returned for any
// other.
char32_t KeepIfAllowed(const std::string&, size_t, char32_t added) {
    return Unicode::Decode(GameData::Config->AllowedCharacters).find(added) != std::u32string::npos ? added : 0;
}

} // namespace

void InsertNameDialog::Apply() {
    const std::string name(Unicode::Trim(m_inputField->GetText()));
    m_inputField->SetTextWithoutNotify(name);
    // Measured after trimming and in UTF-16 units, so a character beyond the basic plane, such as
    // most emoji, counts as two.
    const int length = static_cast<int>(Unicode::Utf16Length(name));
    if (length < GameData::Config->NameLengthMin || length > GameData::Config->NameLengthMax) {
        SetValidity(Status::FailedLength);
    } else if (name == Account::Instance->Profile()->UserName) {
        Close();
    } else {
        // Stays disabled while the request is out, and SetValidity sets it anew from the response.
        SetApplyEnabled(false);
        Ask(*this, Protocol::SetUserName{name})
            .ShowWhileOut(m_loadingIndicator)
            .BlockInput()
            .AtJoin(&InsertNameDialog::OnStartEdit)
            .Until(&InsertNameDialog::OnSetUserNameResponseHandler);
    }
}

void InsertNameDialog::OnEnable() {
    const std::optional<std::string>& name = Account::Instance->Profile()->UserName;
    m_inputField->m_characterLimit = GameData::Config->NameLengthMax;
    m_inputField->m_validator = KeepIfAllowed;
    m_inputField->SetTextWithoutNotify(name ? *name : TutorialManager::RandomName());
    // A player who has no name yet gets a random suggestion and no close button.
    m_closeButton->SetActive(name.has_value());
    m_loadingIndicator->SetActive(false);
    SetValidity(Status::Success);
}

void InsertNameDialog::Popped() {
    View::Popped();
    // Runs on every pop, whether or not the name was changed.
    TutorialManager::OnTrigger(TutorialManager::Trigger::OnExitNameDialog, false);
}

void InsertNameDialog::OnSetUserNameResponseHandler(const Protocol::SetUserNameResponse& response) {
    SetValidity(response.Status);
    if (response.Status == Status::Success) {
        // The name in the response takes precedence, and the field's text is used only when the
        // response carries none.
        Account::Instance->SetUserName(response.UserName.value_or(m_inputField->GetText()));
        Close();
    }
}

void InsertNameDialog::SetValidity(Status status) {
    const bool valid = status == Status::Success;
    m_validName = valid;
    SetApplyEnabled(valid);
    m_textWarning->Owner().SetActive(!valid);
    // Both limits are passed for every status, though only some of the texts may use them.
    m_textWarning->SetTextAndArguments(WarningFor(status), GameData::Config->NameLengthMin,
                                       GameData::Config->NameLengthMax);
}

void InsertNameDialog::SetApplyEnabled(bool enabled) {
    m_buttonApply->SetInteractable(enabled);
    m_buttonApply->SetAlpha(enabled ? 1 : 0.4f);
}
