#pragma once

#include "engine/animation/tween.h"
#include "game/data/rows/forward.h"
#include "zarn/core/singleton_behaviour.h"

namespace Zarn {
class TextLocalizer;
}

// Names the battle during its intro. A ranked one has the pre-battle view for that, and shows nothing here.
class LevelBeginOverlay : public SingletonBehaviour<LevelBeginOverlay> {
public:
    Ref<Object> m_content;
    Ref<Object> m_contentCampaign;
    Ref<Zarn::TextLocalizer> m_textCampaignName;
    Ref<Zarn::TextLocalizer> m_textCampaignLevel;
    Ref<Object> m_contentPractice;

    void PrepareCampaign(const CampaignRow& campaign, int level);
    void PreparePractice() { ShowContents(false, true); }
    void PrepareMultiplayer() { ShowContents(false, false); }

protected:
    void OnEnable() override;

private:
    void ShowContents(bool campaign, bool practice);
    void OnIntroStart();

    Tween m_hideTween;
};
