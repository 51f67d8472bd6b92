#pragma once

#include "protocol/account.h"
#include "zarn/ui/view.h"

class CanvasGroup;
class InputField;

namespace Zarn {
class TextLocalizer;
}

// Asks for the player's name, which the server has the last word on. A player without one cannot close it.
class InsertNameDialog : public Zarn::View {
public:
    Ref<InputField> m_inputField;
    Ref<Object> m_loadingIndicator;
    Ref<Zarn::TextLocalizer> m_textWarning;
    Ref<CanvasGroup> m_buttonApply;
    Ref<Object> m_closeButton;

    void Apply();
    void OnStartEdit() { SetValidity(Status::Success); }
    // The last check's outcome: the field's own, or the server's.
    bool ValidName() const { return m_validName; }

protected:
    void OnEnable() override;
    void Popped() override;

private:
    using Status = Protocol::SetUserNameResponse::ValidationStatus;

    void OnSetUserNameResponseHandler(const Protocol::SetUserNameResponse& response);
    void SetValidity(Status status);
    void SetApplyEnabled(bool enabled);

    bool m_validName = false;
};
