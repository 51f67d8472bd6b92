#include "game/ui/menu/cards/card_visuals.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/ui/canvas_group.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/labels/sprite_utils.h"
#include "zarn/data/text_localizer.h"

namespace {

constexpr float MoveSeconds = 0.5f;

void SetSprites(const std::vector<Ref<Image>>& images, Ptr<const Sprite> sprite) {
    for (const Ref<Image>& image : images) {
        SpriteUtils::Show(*image, sprite);
    }
}

} // namespace

void CardVisuals::Prepare(Ptr<const ItemRow> data) {
    SetIcon(data->Illustration);
    if (data->Rarity) {
        SetRarity(data->Rarity);
    }
}

void CardVisuals::SetIcon(Ptr<const Sprite> icon) {
    SetSprites(m_icons, icon);
}

void CardVisuals::SetRarity(Ptr<const RarityRow> rarity) {
    m_textLevel->GetText().SetColor(rarity->Color);
    m_labelBG->SetColor(rarity->Color * 0.3f);
    SetSprites(m_frames, rarity->Frame);
    SetSprites(m_backCovers, rarity->BackCover);
}

void CardVisuals::SetLevel(std::optional<int> level) {
    m_textLevel->Owner().SetActive(level.has_value());
    if (level) {
        m_textLevel->SetTextAndArguments("MI_LEVEL_X", *level);
        m_labelContent->SetActive(true);
    }
}

void CardVisuals::SetMaxLevel(bool maxLevel) {
    if (maxLevel) {
        m_textLevel->Owner().SetActive(true);
        m_textLevel->SetTextID("MI_MAX_LEVEL");
        m_labelContent->SetActive(true);
    }
}

void CardVisuals::SetCount(std::optional<int> count) {
    m_textCount->Owner().SetActive(count.has_value());
    if (count) {
        m_textCount->SetText(Formatting::Format("x{0}", *count));
        m_labelContent->SetActive(true);
    }
}

void CardVisuals::SetFound(bool found) {
    m_contentFound->SetActive(found);
    m_contentNotFound->SetActive(!found);
}

void CardVisuals::SetLockedContentEnabled(bool enabled) {
    m_lockedArenaContent->SetActive(enabled);
}

void CardVisuals::SetUnlockArena(std::string textID) {
    m_textUnlockArena->SetTextID(std::move(textID));
}

void CardVisuals::SetBlockRaycasts(bool block) {
    m_canvasGroup->SetBlocksRaycasts(block);
}

void CardVisuals::Appear(AppearStyle style) {
    m_animator->Play(style == AppearStyle::Fancy ? m_clipAppearAsReward : m_clipAppearSimple);
    if (style == AppearStyle::Simple && m_sfxAppearSimple) {
        m_sfxAppearSimple->Play();
    }
}

void CardVisuals::ResetAnimations() {
    StopRoutines();
    m_animator->Restart(m_clipReset);
}

void CardVisuals::UpgradeFlash() {
    m_animator->Restart(m_clipUpgradeFlash);
}

Routine CardVisuals::MoveSequence(Vec3 from, Vec3 to) {
    for (float t = 0; t < 1; t += Time::Delta() / MoveSeconds) {
        Owner().SetPosition(Math::Lerp(from, to, m_moveSpeedCurve.Evaluate(t)));
        co_await NextFrame();
    }
    Owner().SetPosition(to);
}

void CardCountLabel::Prepare(Ptr<const RarityRow> rarity, int count) {
    m_textRarity->SetTextID(rarity->Name);
    SpriteUtils::Show(*m_icon, rarity->CountIcon);
    m_textCount->SetText(Formatting::Format("x{0}", count));
    m_textCount->SetColor(rarity->Color);
}
