#pragma once

#include "game/ui/common/buttons/customizable_button.h"
#include "zarn/ui/view.h"

class GenericDialog;

// Asks whether to give up a ranked battle. Confirming closes the dialog, and then runs `giveUp`.
GenericDialog& ConfirmForfeit(CustomizableButton::Color color, Action giveUp);

// Stops game time for as long as it is on the stack.
class PauseView : public Zarn::View {
public:
    Ref<Object> m_buttonRestart;

    void Prepare();
    void Exit();
    void ExitNoConfirmation();

protected:
    void OnEnable() override { Prepare(); }
    void OnDestroy() override;
    void Pushed() override;
    void Popped() override;

private:
    // The server ends a ranked battle whether or not it is paused, and its result takes game time to show.
    void OnLevelEnd();

    Ref<GenericDialog> m_confirmation;
};
