#pragma once

#include "engine/scene/object.h"

class ButtonPlay;
class CampaignLabel;
class CanvasGroup;
class Image;

namespace Zarn {
class TextLocalizer;
}

// Fills a campaign card with one of the player's standing campaigns.
class GameModeLabelCampaign : public Component {
public:
    std::string m_campaignID;
    Ref<CampaignLabel> m_campaignLabel;

private:
    void OnEnable() override;
};

// The card of ranked play. It is locked until the player owns enough defenders for a full deck.
class GameModeLabelMultiplayer : public Component {
public:
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Zarn::TextLocalizer> m_textArena;
    Ref<Zarn::TextLocalizer> m_textThemeName;
    Ref<Object> m_rewardParent;
    Ref<Image> m_themeBG;
    Ref<Object> m_contentLocked;
    Ref<ButtonPlay> m_buttonPlay;

    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    void SetLocked(bool locked);
};
