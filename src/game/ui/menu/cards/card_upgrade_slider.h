#pragma once

#include "engine/animation/animation_clip.h"

class Animation;
class Card;
class Slider;
class Text;
struct InventoryItem;

// The copies of a card that the player holds, against those that its next level takes.
class CardUpgradeSlider : public Component {
public:
    Ref<Object> m_contentInsufficientCount;
    Ref<Object> m_contentSufficientCount;
    Ref<Object> m_contentMaxLevel;
    Ref<Slider> m_countSlider;
    std::vector<Ref<Text>> m_countTexts;
    Ref<Animation> m_animation;
    AnimationClip m_clipNudge;

    // `item` may be empty.
    void Prepare(Shared<InventoryItem> item);
    void Refresh();
    // Whether the card is at its last level.
    bool RefreshMaxLevel();
    // Shows `value` in place of the copies held.
    void Override(int value);

    // Counts up in a second, and then refreshes, unless the inventory does not hold the copies yet: then it stays at
    // `to`.
    void AnimateCount(int from, int to, int target, float startDelay, bool refreshAtEnd = true);
    // Drains the `from` copies that a level took, in a second.
    void AnimateUpgrade(int from, float startDelay);
    void SkipUpgradeSequence();

private:
    void ShowCount(int count, int target);
    void ShowSufficient(bool sufficient);
    void HideCountContents();
    void SetTexts(const std::string& text);
    void CompleteUpgrade();

    Routine CountSequence(int from, int to, int target, float startDelay, bool refreshAtEnd);
    Routine UpgradeSequence(int from, float startDelay);

    Shared<InventoryItem> m_item;
    int m_upgradeFromDupecount = 0;
    RoutineHandle m_upgradeSequence;
    RoutineHandle m_countSequence;
};

// The part of a card that only an owned one has.
class CardStateInfo : public Component {
public:
    Ref<CardUpgradeSlider> m_upgradeSlider;

    CardUpgradeSlider& UpgradeSlider() const { return *m_upgradeSlider; }

    void Prepare(const Card& card);
    void Prepare(Shared<InventoryItem> item);
};
