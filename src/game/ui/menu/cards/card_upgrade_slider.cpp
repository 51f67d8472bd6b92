#include "game/ui/menu/cards/card_upgrade_slider.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/items/inventory_item.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/cards/card_system.h"
#include "platform/text/format.h"

void CardUpgradeSlider::Prepare(Shared<InventoryItem> item) {
    // A count-up of the card shown before must not go on writing into this one.
    m_countSequence.Stop();
    m_item = std::move(item);
    Refresh();
}

void CardUpgradeSlider::Refresh() {
    if (!m_item) {
        m_contentMaxLevel->SetActive(false);
        ShowSufficient(false);
        ShowCount(0, 0);
    } else if (RefreshMaxLevel()) {
        HideCountContents();
    } else {
        Override(CardSystem::Count(m_item->Data));
    }
}

bool CardUpgradeSlider::RefreshMaxLevel() {
    const bool isLast = m_item && !m_item->UpgradeData;
    m_contentMaxLevel->SetActive(isLast);
    return isLast;
}

void CardUpgradeSlider::Override(int value) {
    if (m_item && m_item->UpgradeData) {
        ShowSufficient(value >= m_item->UpgradeData->DupeCost);
        ShowCount(value, m_item->UpgradeData->DupeCost);
    } else {
        HideCountContents();
        SetTexts(Formatting::Format("{0}", value));
        m_countSlider->SetValue(static_cast<float>(value));
    }
}

void CardUpgradeSlider::AnimateCount(int from, int to, int target, float startDelay, bool refreshAtEnd) {
    m_countSequence.Stop();
    m_countSequence = StartRoutine(CountSequence(from, to, target, startDelay, refreshAtEnd));
}

void CardUpgradeSlider::AnimateUpgrade(int from, float startDelay) {
    m_upgradeSequence.Stop();
    m_upgradeFromDupecount = from;
    m_upgradeSequence = StartRoutine(UpgradeSequence(from, startDelay));
}

void CardUpgradeSlider::SkipUpgradeSequence() {
    m_upgradeSequence.Stop();
    CompleteUpgrade();
}

void CardUpgradeSlider::ShowCount(int count, int target) {
    SetTexts(Formatting::Format("{0}/{1}", count, target));
    m_countSlider->SetMaxValue(static_cast<float>(target));
    m_countSlider->SetValue(static_cast<float>(count));
}

void CardUpgradeSlider::ShowSufficient(bool sufficient) {
    m_contentInsufficientCount->SetActive(!sufficient);
    m_contentSufficientCount->SetActive(sufficient);
}

void CardUpgradeSlider::HideCountContents() {
    m_contentInsufficientCount->SetActive(false);
    m_contentSufficientCount->SetActive(false);
}

void CardUpgradeSlider::SetTexts(const std::string& text) {
    for (const Ref<Text>& countText : m_countTexts) {
        countText->SetText(text);
    }
}

void CardUpgradeSlider::CompleteUpgrade() {
    ShowSufficient(false);
    ShowCount(0, m_upgradeFromDupecount);
}

// Goes by the clock, since a large count takes several steps a frame.
Routine CardUpgradeSlider::CountSequence(int from, int to, int target, float startDelay, bool refreshAtEnd) {
    ShowSufficient(to >= target);
    ShowCount(from, target);
    co_await WaitSeconds(startDelay);

    int shown = from;
    for (float timer = 0; from < to && timer < 1; timer += Time::Delta()) {
        const int count = std::min(from + 1 + Math::FloorToInt(timer * static_cast<float>(to - from)), to);
        if (std::exchange(shown, count) != count) {
            m_animation->Restart(m_clipNudge);
            ShowCount(count, target);
        }
        co_await NextFrame();
    }
    if (refreshAtEnd) {
        Refresh();
    } else {
        ShowCount(to, target);
    }
}

Routine CardUpgradeSlider::UpgradeSequence(int from, float startDelay) {
    ShowSufficient(true);
    ShowCount(from, from);
    co_await WaitSeconds(startDelay);

    ShowSufficient(false);
    for (float timer = 0; timer <= 1; timer += Time::Delta()) {
        const float left = static_cast<float>(from) * (1 - timer);
        ShowCount(Math::Saturate(left), from);
        m_countSlider->SetValue(left);
        co_await NextFrame();
    }
    CompleteUpgrade();
    RefreshMaxLevel();
}

void CardStateInfo::Prepare(const Card& card) {
    m_upgradeSlider->Owner().SetActive(static_cast<bool>(card.Item()));
    m_upgradeSlider->Prepare(card.Item());
}

void CardStateInfo::Prepare(Shared<InventoryItem> item) {
    m_upgradeSlider->Owner().SetActive(true);
    m_upgradeSlider->Prepare(std::move(item));
}
