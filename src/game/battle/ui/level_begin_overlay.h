/*
 * Ties three ways of preparing a battle's title to one timed display. The panels exclude each
 * other, because each Prepare method passes exactly one true flag to ShowContents. Preparing does
 * not touch m_content, so it may come before the intro signal.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/data/rows/forward.h"
#include "zarn/core/singleton_behaviour.h"

class CountryFlag;
class Text;

namespace Zarn {
class TextLocalizer;
}

namespace Protocol {
struct PlayerProfile;
}

// Names the battle during its intro: the campaign and level, practice, or the two players of a ranked battle.
class LevelBeginOverlay : public SingletonBehaviour<LevelBeginOverlay> {
public:
    Ref<Object> m_content;
    Ref<Object> m_contentMultiplayer;
    Ref<Text> m_textOpponentName;
    Ref<CountryFlag> m_flagOpponent;
    Ref<Text> m_textPlayerName;
    Ref<CountryFlag> m_flagPlayer;
    Ref<Object> m_contentCampaign;
    Ref<Zarn::TextLocalizer> m_textCampaignName;
    Ref<Zarn::TextLocalizer> m_textCampaignLevel;
    Ref<Object> m_contentPractice;

    void PrepareCampaign(const CampaignRow& campaign, int level);
    void PreparePractice() { ShowContents(false, true); }
    void PrepareMultiplayer(const Protocol::PlayerProfile& opponent);

protected:
    void OnEnable() override;

private:
    void ShowContents(bool campaign, bool practice, bool multiplayer = false);
    void OnIntroStart();

    // Kept as a member so that a new intro can stop the hide of the last one.
    Tween m_hideTween;
};
