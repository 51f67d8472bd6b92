#pragma once

#include "engine/animation/animation_clip.h"
#include "game/data/rows/forward.h"

class Animation;
class CardUpgradeSlider;
struct InventoryItem;

namespace Zarn {
class TextLocalizer;
}

// What a chest's card is: new to the player, or more copies of one they know, counted up on its slider.
class CardDetails : public Component {
public:
    Ref<Object> m_contentCardDetail;
    Ref<Animation> m_cardDetailAnimator;
    AnimationClip m_clipInfoAppear;
    AnimationClip m_clipInfoDisappear;
    Ref<Object> m_newCardContent;
    Ref<Zarn::TextLocalizer> m_textCardName;
    Ref<Zarn::TextLocalizer> m_textCardType;
    Ref<Zarn::TextLocalizer> m_textCardRarity;
    Ref<Zarn::TextLocalizer> m_textExtraInfo;
    Ref<Object> m_sliderContent;
    Ref<CardUpgradeSlider> m_cardUpgradeSlider;

    // Whether the copies of a chest make the card new: none was owned, or all of them came from it, unseen.
    static bool IsNew(const InventoryItem* item, const ItemRow& data, int bundleCount);

    void Init();
    void Appear();
    void Disappear();
    // `item` is empty when the player has no stack of the card. The copies are counted in the inventory already, unless
    // `received` is false: a choice of a selection chest is shown before the server has given it.
    void Prepare(Shared<InventoryItem> item, Ptr<const ItemRow> data, int bundleCount, bool received = true);
};
