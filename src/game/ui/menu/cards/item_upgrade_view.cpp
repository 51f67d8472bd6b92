#include "game/ui/menu/cards/item_upgrade_view.h"
#include "game/tutorial/tutorial_manager.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/items/inventory_item.h"
#include "game/ui/common/audio/audio_utils.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/items/item_particles.h"
#include "zarn/data/text_localizer.h"

namespace {

constexpr float BackgroundVolume = 0.2f;
constexpr float FlashSeconds = 1.5f;

int DupeCostOf(const ItemRow& data, int level) {
    const auto row = std::ranges::find(data.Levels, level, [](Ptr<const UpgradeLevelRow> row) { return row->Level; });
    return row != data.Levels.end() ? (*row)->DupeCost : 0;
}

} // namespace

void ItemUpgradeView::Prepare(Shared<InventoryItem> item, std::optional<int> oldLevel) {
    m_item = std::move(item);
    m_newLevel = m_item->Level.value_or(1);
    m_oldLevel = oldLevel.value_or(m_newLevel - 1);
    m_inputAllowed = false;

    m_textCardName->SetTextID(m_item->Data->Name);
    m_cardUpgradeSlider->Prepare(m_item);
    m_cardVisuals->Prepare(m_item->Data);
    m_cardVisuals->SetFound(true);
    m_cardVisuals->Owner().SetActive(false);
    m_statsParent->DestroyChildren();
    if (IsActiveAndEnabled()) {
        Restart();
    }
}

void ItemUpgradeView::OnClick() {
    if (!m_upgradeSequence.IsDone()) {
        Skip();
    } else if (m_inputAllowed) {
        Close();
    }
}

void ItemUpgradeView::Skip() {
    m_upgradeSequence.Stop();
    m_cardVisuals->ResetAnimations();
    m_cardVisuals->Owner().SetPosition(m_cardEndPos->Position());
    m_cardUpgradeSlider->SkipUpgradeSequence();
    CreateStats(true);
    OnComplete();
}

void ItemUpgradeView::OnComplete() {
    m_cardVisuals->SetLevel(m_newLevel);
    FadeBackground(BackgroundVolume, 0, 5);
    m_inputAllowed = true;
    m_upgradeSequence = {};
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnItemUpgradeFlowEnded, false);
}

void ItemUpgradeView::Restart() {
    m_cardEndPos->SetActive(false);
    m_upgradeSequence.Stop();
    m_upgradeSequence = StartRoutine(Sequence());
}

Routine ItemUpgradeView::Sequence() {
    BringInCard();
    co_await WaitSeconds(0.5f);

    m_cardVisuals->UpgradeFlash();
    AudioUtils::DelaySFX(FlashSeconds, m_sfxCardImpact);
    co_await WaitSeconds(FlashSeconds);

    m_cardVisuals->SetLevel(m_newLevel);
    const std::vector<Ref<StatLabel>> stats = CreateStats(false);
    for (const Ref<StatLabel>& stat : stats) {
        stat->Owner().SetActive(false);
    }
    for (const Ref<StatLabel>& stat : stats) {
        stat->Owner().SetActive(true);
        co_await WaitSeconds(0.5f);
        stat->Animate();
        co_await WaitSeconds(0.3f);
    }
    OnComplete();
}

void ItemUpgradeView::BringInCard() {
    m_particleEmitter->Emit({{CurrencyItemRow::Xp, ItemParticleEmitter::MaxCount}});
    FadeBackground(0, BackgroundVolume, 1);
    m_animator->Restart(m_clipAppear);
    m_cardUpgradeSlider->AnimateUpgrade(DupeCostOf(*m_item->Data, m_newLevel), 1);

    m_cardVisuals->Owner().SetActive(true);
    m_cardVisuals->SetLevel(m_newLevel - 1);
    m_cardVisuals->Move(m_cardStartPos->Position(), m_cardEndPos->Position());
    m_cardVisuals->Appear(CardVisuals::AppearStyle::Fancy);
}

void ItemUpgradeView::FadeBackground(float from, float to, float seconds) {
    m_fade.Stop();
    m_fade = AudioUtils::Fade(*m_bgAudio, from, to, seconds);
}

std::vector<Ref<StatLabel>> ItemUpgradeView::CreateStats(bool showUpgrade) {
    return StatLabel::CreateLabels(m_item->Data, m_oldLevel, m_newLevel, *m_statsParent, StatLabel::ValueType::From,
                                   showUpgrade, false);
}
