#pragma once

#include "zarn/ui/view.h"

class BattleTimerLabel;
class CountryFlag;
class Flash;
class GameManager;
class ProgressIndicator;
class Text;
class TrophyLabel;

namespace Zarn {
class TextLocalizer;
}

// The header and the controls that lie over a battle.
class IngameView : public Zarn::View {
public:
    static inline Signal<> OnInspect;
    // Set while the view is on the stack.
    static inline Ref<IngameView> Instance;

    Ref<Object> m_content;
    // The controls for while a volley is in flight, and for while the player aims.
    Ref<Object> m_contentDuringTurn;
    Ref<Object> m_contentDuringNonTurn;
    Ref<BattleTimerLabel> m_battleTimerLabel;
    Ref<Object> m_progressIndicatorParent;
    Ref<Flash> m_takeDamageOverlay;
    Ref<Object> m_deckContent;
    Ref<Object> m_deckParent;

    Ref<Object> m_contentMultiplayer;
    Ref<Text> m_textOpponentName;
    Ref<Text> m_textOpponentGuildName;
    Ref<TrophyLabel> m_opponentTrophies;
    Ref<CountryFlag> m_opponentFlag;
    Ref<Object> m_contentCampaign;
    Ref<Zarn::TextLocalizer> m_textCampaignName;
    Ref<Zarn::TextLocalizer> m_textLevel;
    Ref<Object> m_contentPractice;

    // The content stays hidden until Appear.
    void Prepare(const GameManager& game);
    void Appear() { m_content->SetActive(true); }

    void EndTurn();
    // Shows or hides the volley's cards, and with them the blocks' damage.
    void Inspect();
    void Pause();

protected:
    void Pushed() override;
    void Popped() override;
    void OnApplicationPause(bool paused) override;

private:
    void PrepareOpponent();
    void ShowControls(bool aiming, bool inFlight);
    void FillDeck();

    Ref<ProgressIndicator> m_progressIndicator;
    // Owns its subscriptions, which last for as long as it is on the stack, covered or not.
    std::unique_ptr<Tracked> m_onStack;
};
