#pragma once

#include "engine/animation/animation_clip.h"
#include "game/data/rows/forward.h"

#include <optional>

class Animation;
class CanvasGroup;
class Image;
class Text;

namespace Zarn {
class TextLocalizer;
}

// The look of a card. Each setter changes only its own parts.
class CardVisuals : public Component {
public:
    enum class AppearStyle { Simple, Fancy };

    std::vector<Ref<Image>> m_icons;
    Ref<Object> m_contentFound;
    Ref<Object> m_contentNotFound;
    std::vector<Ref<Image>> m_frames;
    std::vector<Ref<Image>> m_backCovers;
    // The plate that holds the level and the count.
    Ref<Object> m_labelContent;
    Ref<Image> m_labelBG;
    Ref<Zarn::TextLocalizer> m_textLevel;
    Ref<Text> m_textCount;
    Ref<Object> m_lockedArenaContent;
    Ref<Zarn::TextLocalizer> m_textUnlockArena;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Animation> m_animator;
    AnimationClip m_clipAppearAsReward;
    AnimationClip m_clipAppearSimple;
    AnimationClip m_clipReset;
    AnimationClip m_clipUpgradeFlash;
    Curve m_moveSpeedCurve;
    Ptr<const SFXParams> m_sfxAppearSimple;

    void Prepare(Ptr<const ItemRow> data);
    void SetIcon(Ptr<const Sprite> icon);
    void SetRarity(Ptr<const RarityRow> rarity);
    void SetLevel(std::optional<int> level);
    // False changes nothing.
    void SetMaxLevel(bool maxLevel);
    void SetCount(std::optional<int> count);
    void SetFound(bool found);
    void SetLockedContentEnabled(bool enabled);
    void SetUnlockArena(std::string textID);
    void SetBlockRaycasts(bool block);

    void Appear(AppearStyle style);
    void ResetAnimations();
    void UpgradeFlash();
    // Between world positions, in half a second.
    void Move(Vec3 from, Vec3 to) { StartRoutine(MoveSequence(from, to)); }

private:
    Routine MoveSequence(Vec3 from, Vec3 to);
};

// A number of cards of one rarity.
class CardCountLabel : public Component {
public:
    Ref<Image> m_icon;
    Ref<Text> m_textCount;
    Ref<Zarn::TextLocalizer> m_textRarity;

    void Prepare(Ptr<const RarityRow> rarity, int count);
};
