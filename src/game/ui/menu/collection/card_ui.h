#pragma once

#include "engine/scene/object.h"

class Card;
class PriceLabel;

// The small menu that opens on an owned card: details or upgrade, and the loadout actions that fit where it stands.
class CardUI : public Component {
public:
    static inline Signal<CardUI&> OnOpen;

    Ref<Object> m_buttonInfo;
    Ref<Object> m_buttonUpgrade;
    Ref<PriceLabel> m_upgradePriceLabel;
    Ref<Object> m_buttonUse;
    Ref<Object> m_buttonSwap;
    Ref<Object> m_buttonRemove;
    // A press outside this area closes the menu.
    Ref<RectTransform> m_inputRect;

    Card& GetCard() const { return *m_card; }

    void Prepare(Card& card);
    void Refresh();

    void ShowInfo();
    void Use();
    void Swap();
    void Remove();
    void Close();

private:
    void OnFrame() override;
    void OnDestroy() override;

    Ref<Card> m_card;
    int64_t m_openedInFrame = -1;
};
