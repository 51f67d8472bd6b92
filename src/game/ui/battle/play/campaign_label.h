#pragma once

#include "engine/animation/animation_clip.h"
#include "game/data/rows/forward.h"

class Animation;
class ButtonBuy;
class CanvasGroup;
class Image;
class LevelLabel;
class NotificationBadge;
class RewardsListButton;
class ShowInfoView;
class Slider;
class Text;
struct Campaign;

namespace Zarn {
class TextLocalizer;
}

// Shows or hides a card's lock. A locked card is dimmed and takes no input.
void SetCardLocked(Object& lock, CanvasGroup* card, bool locked);
// Throws when the data has no such campaign.
Ptr<const CampaignRow> GetCampaignRow(const std::string& idText);

// The flourish of a level that has been rerolled.
class RerollFX : public Component {
public:
    Ref<Animation> m_rerollAnim;
    AnimationClip m_rerollClipPlay;
    AnimationClip m_rerollClipReset;
    Ptr<const SFXParams> m_rerollSFX;

    void PlayEffects();

private:
    void OnEnable() override;
};

// The card of one campaign, with the levels that it now offers.
class CampaignLabel : public Component {
public:
    // Objects that are shown only for levels with these battle parameters.
    struct ParamsSpecificObjects {
        std::string ParamsID;
        std::vector<Ref<Object>> Objects;
    };

    std::vector<Ref<LevelLabel>> m_levelLabels;
    Ref<Object> m_contentLocked;
    Ref<Zarn::TextLocalizer> m_textXPLock;
    Ref<RerollFX> m_rerollFX;
    std::vector<ParamsSpecificObjects> m_paramsObjects;
    // The rest are optional.
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Object> m_content;
    Ref<Object> m_completedContent;
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Zarn::TextLocalizer> m_textLevel;
    Ref<Image> m_themeBG;
    Ref<ShowInfoView> m_infoButton;
    Ref<RewardsListButton> m_rewardsListButton;
    Ref<ButtonBuy> m_rerollButton;
    Ref<NotificationBadge> m_notification;

    const Shared<Campaign>& GetCampaign() const { return m_campaign; }

    void Prepare(Shared<Campaign> campaign);
    void Refresh();

private:
    void OnEnable() override;

    void OnInstanceJoined();
    void OnUpdate(const Shared<Campaign>& campaign);
    void OnReroll(const Shared<Campaign>& campaign);

    void ShowHeading();
    void ShowLevels();
    void ShowRequirement();
    void ShowButtons();
    void SetLocked(bool locked);
    void Reroll();

    Shared<Campaign> m_campaign;
};

// How far the player has come in one standing campaign.
class CampaignCompletionLabel : public Component {
public:
    std::string m_campaignID;
    Ref<Slider> m_slider;
    Ref<Text> m_text;

    void Refresh();
    void Refresh(const Campaign& campaign);

private:
    void OnEnable() override;

    void OnUpdate(const Shared<Campaign>& campaign);
};
