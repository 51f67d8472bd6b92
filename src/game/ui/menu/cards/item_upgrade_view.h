#pragma once

#include "engine/animation/tween.h"
#include "game/ui/common/labels/stat_label.h"
#include "zarn/ui/view.h"

class AudioSource;
class CardUpgradeSlider;
class CardVisuals;
class ItemParticleEmitter;
struct InventoryItem;

// Celebrates a card's new level. The first tap skips to the end, and the next closes the view.
class ItemUpgradeView : public Zarn::View {
public:
    Ref<Animation> m_animator;
    AnimationClip m_clipAppear;
    Ref<Object> m_cardStartPos;
    Ref<Object> m_cardEndPos;
    Ref<Zarn::TextLocalizer> m_textCardName;
    Ref<CardUpgradeSlider> m_cardUpgradeSlider;
    Ref<Object> m_statsParent;
    Ref<CardVisuals> m_cardVisuals;
    Ref<AudioSource> m_bgAudio;
    Ptr<const SFXParams> m_sfxCardImpact;
    Ref<ItemParticleEmitter> m_particleEmitter;

    // Starts over when the view is showing already. Without an old level, it is the one below the new.
    void Prepare(Shared<InventoryItem> item, std::optional<int> oldLevel);
    void OnClick();
    void Skip();
    void OnComplete();

private:
    void OnEnable() override { Restart(); }

    void Restart();
    Routine Sequence();
    void BringInCard();
    void FadeBackground(float from, float to, float seconds);
    std::vector<Ref<StatLabel>> CreateStats(bool showUpgrade);

    Shared<InventoryItem> m_item;
    bool m_inputAllowed = false;
    int m_oldLevel = 0;
    int m_newLevel = 0;
    RoutineHandle m_upgradeSequence;
    Tween m_fade;
};
