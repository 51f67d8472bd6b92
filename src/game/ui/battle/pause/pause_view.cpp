/*
 * Stops time while the pause view is on the stack and offers the ways out of a battle. Leaving a
 * multiplayer battle goes through a confirmation dialog that the matchmaking view also uses; other
 * modes leave at once. The end of the level closes both the dialog and the view.
 */
#include "game/ui/battle/pause/pause_view.h"

#include "engine/async/time.h"
#include "game/battle/game_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "zarn/ui/view_manager.h"

GenericDialog& ConfirmForfeit(CustomizableButton::Color color, Action giveUp) {
    auto& dialog = GenericDialog::Create("MI_INGAME_EXIT_CONFIRM_TITLE", "MI_INGAME_EXIT_CONFIRM_DESC", true, "Views");
    const auto confirm = [&dialog, giveUp = std::move(giveUp)] {
        dialog.Close();
        giveUp();
    };
    dialog.AddButton("MI_CONFIRM", confirm, color);
    dialog.Show();
    return dialog;
}

void PauseView::Prepare() {
    m_buttonRestart->SetActive(GameManager::Instance->CanRestart());
}

void PauseView::Exit() {
    if (GameManager::Instance->GameMode() != GameManager::Mode::Multiplayer) {
        ExitNoConfirmation();
        return;
    }
    m_confirmation = ConfirmForfeit(CustomizableButton::Color::Red, Bind(this, [this] {
                                        HandleInput(false);
                                        Close();
                                        GameManager::Instance->Forfeit();
                                    }));
}

// Close comes before PopTopmost, which acts on whichever view is then on top.
void PauseView::ExitNoConfirmation() {
    Close();
    // A tutorial that waits for something in this battle would wait for ever.
    TutorialManager::Instance->EndTutorial();
    GameManager::Instance->Clear();
    GetViewManager().PopTopmost();
}

void PauseView::OnDestroy() {
    // Popped sets the scale back too. This covers a view destroyed with time still stopped, and
    // leaves a scale other than zero alone.
    if (Time::Scale() == 0) {
        Time::SetScale(1);
    }
    View::OnDestroy();
}

void PauseView::Pushed() {
    View::Pushed();
    Time::SetScale(0);
    HandleInput(true);
    GameManager::OnLevelEnd.Subscribe(this, &PauseView::OnLevelEnd);
}

void PauseView::Popped() {
    View::Popped();
    Time::SetScale(1);
    GameManager::OnLevelEnd.Unsubscribe(this);
    m_confirmation = nullptr;
}

void PauseView::OnLevelEnd() {
    // The battle is over, so the question whether to give it up must not stay open.
    if (m_confirmation) {
        m_confirmation->Close();
    }
    Close();
}
