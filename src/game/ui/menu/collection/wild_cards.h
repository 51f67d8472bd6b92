#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "zarn/ui/view.h"

class Animation;
class CanvasGroup;
class CardStateInfo;
class ItemLabelBase;
class Text;

namespace Zarn {
class TextLocalizer;
}

// Opens the choice of wild cards for a card.
class ButtonWildCards : public Component {
public:
    Ref<Object> m_labelParent;

    void Prepare(Ptr<const ItemRow> data);
    void OnClick();

private:
    Ptr<const ItemRow> m_itemData;
};

// Turns wild cards of a rarity into copies of one card of that rarity.
class UseWildCardsView : public Zarn::View {
public:
    // The effects of one use, and how long it waits before it closes.
    static constexpr int MaxTransfers = 10;
    static constexpr float TransferSeconds = 0.075f;
    static constexpr float CloseSeconds = 0.3f;

    Ref<Zarn::TextLocalizer> m_textDescription;
    Ref<CardStateInfo> m_cardStateInfo;
    Ref<Object> m_wildCardParent;
    Ref<Object> m_itemParent;
    Ref<Object> m_buttonToNextLevel;
    Ref<Text> m_textToNextValue;
    Ref<Text> m_textValue;
    Ref<CanvasGroup> m_buttonUseCanvasGroup;
    // One transfer effect, which plays as it wakes. Its copies go beside the wild-card parent.
    Template<Animation> m_transferAnimation;
    Ref<Object> m_wildAnimCardParent;
    Ptr<const SFXParams> m_useSFX;

    int UseCount() const { return m_useCount; }

    void Prepare(Ptr<const ItemRow> data);
    void Add() { SetUseCount(m_useCount + 1); }
    void Deduct() { SetUseCount(m_useCount - 1); }
    void ToNextLevel() { SetUseCount(m_dupesRequiredToNextLevel); }
    void Max() { SetUseCount(m_ownedWildCards); }
    void Use();

    void Refresh();
    void RefreshValues();

private:
    void OnEnable() override;

    void SetUseCount(int count);
    Routine Transfer(int count);

    Ptr<const ItemRow> m_data;
    Ref<ItemLabelBase> m_wildCardLabel;
    int m_dupeCount = 0;
    int m_useCount = 0;
    int m_dupesRequiredToNextLevel = 0;
    int m_ownedWildCards = 0;
    RoutineHandle m_transfer;
};
