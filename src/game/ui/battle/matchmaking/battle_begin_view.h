#pragma once

#include "zarn/ui/view.h"

class Animation;
class ArenaBuffLabel;
class ButtonBuy;
class GenericDialog;
class PlayerBattlePreviewLabel;
class Text;

namespace Protocol {
struct BattleState;
struct OpponentFound;
} // namespace Protocol

namespace Zarn {
class CountdownSlider;
class CountdownTimer;
} // namespace Zarn

// Finds an opponent for a ranked battle and presents them, with their field built behind it, until the server starts
// the battle.
class BattleBeginView : public Zarn::View {
public:
    // Set while the view is on the stack.
    static inline Ref<BattleBeginView> Instance;

    // Its object holds all that needs an opponent.
    Ref<Animation> m_contentAppearAnimation;
    Ref<PlayerBattlePreviewLabel> m_opponentLabel;
    Ref<ButtonBuy> m_buttonNext;
    Ref<Object> m_buttonForfeit;
    Ref<Object> m_buttonRetreat;
    Ref<Zarn::CountdownTimer> m_countdownTimer;
    Ref<Zarn::CountdownSlider> m_countdownSlider;
    Ref<Text> m_textDeltaWin;
    Ref<Text> m_textDeltaLose;
    Ref<Object> m_buffContent;
    Ref<ArenaBuffLabel> m_buffLabel;
    // The open question whether to give up, if any.
    Ref<GenericDialog> m_abandonDialog;

    void Attack();
    void NextOpponent();
    // Calls the search off.
    void Retreat();
    void Forfeit();
    // The back key does what the red button in sight does.
    void Back();

protected:
    void OnEnable() override;
    void Pushed() override;
    void Popped() override;

private:
    void Prepare();
    void PrepareNextButton();
    void ShowOpponent(bool show);
    void OnOpponentFound(const Protocol::OpponentFound& msg);
    void OnBattleState(const Protocol::BattleState& msg);
    void OnMatchmakingCancelled();
    void OnInstanceJoined();
    void CloseDialogs();
};
