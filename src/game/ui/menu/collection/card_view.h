#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "zarn/ui/view.h"

class Animation;
class ButtonBuy;
class ButtonWildCards;
class CardUpgradeSlider;
class CardVisuals;
class OfferLabelItemBoostPack;
class ShowInfoView;
class Text;
class TextTooltip;
struct InventoryItem;
struct Offer;

namespace Zarn {
class TextLocalizer;
}

// A card's texts, rarity, stats and level. For a card that the player owns it adds the copies, the upgrade, the wild
// cards and the card's boost pack.
class CardView : public Zarn::View {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textRarity;
    Ref<Zarn::TextLocalizer> m_textType;
    Ref<Zarn::TextLocalizer> m_textDescription;
    Ref<Zarn::TextLocalizer> m_textMaxLevel;
    Ref<CardVisuals> m_cardVisuals;
    Ref<Object> m_statParent;
    Ref<ButtonBuy> m_upgradeButton;
    // Optional; it is not driven here.
    Ref<ButtonBuy> m_maxUpgradeButton;
    Ref<Object> m_wildCardButton;
    Ref<Text> m_textUpgradeXPReward;
    Ref<CardUpgradeSlider> m_upgradeSlider;
    // What only an owned card shows.
    Ref<Object> m_bottomContent;
    Ref<Object> m_boostPackParent;
    Template<OfferLabelItemBoostPack> m_offerLabelPrefab;
    Ref<ButtonWildCards> m_buttonWildCards;
    Ref<Object> m_contentAvailableLevelUps;
    Ref<Text> m_textAvailableLevelUps;
    Ref<ShowInfoView> m_tooltipLevelUps;
    Ref<Object> m_contentRarityRare;
    Ref<Object> m_contentRarityEpic;
    Ref<Object> m_contentRarityLegendary;

    const Shared<InventoryItem>& Item() const { return m_item; }
    Ptr<const ItemRow> Data() const { return m_data; }

    // Opened through Zarn::View::Open<CardView>(item), or (row, level) for a card that the player may not own. A card
    // without a level is shown at its first.
    void Prepare(Shared<InventoryItem> item);
    void Prepare(Ptr<const ItemRow> data, std::optional<int> level);

protected:
    void Popped() override;

private:
    void OnEnable() override;

    void PrepareUI(Ptr<const ItemRow> data, int level);
    void RefreshInventoryItem();
    void Refetch();
    void Upgrade();
    void ShowBoostPack();
    void AddBoostPack(const Shared<Offer>& offer);
    bool IsShownItem(const Shared<InventoryItem>& item) const { return item == m_item; }
    bool IsBoostPack(const Offer& offer) const;
    void OnAnyChange(const Shared<InventoryItem>& item);
    void OnOfferAdded(const Shared<Offer>& offer);
    void OnOfferRemoved(const Shared<Offer>& offer);

    Shared<InventoryItem> m_item;
    Ptr<const ItemRow> m_data;
    int m_level = 1;
};

// The summed damage of the projectile loadout. A tap explains it.
class TotalDamageIndicator : public Component, public IPointerClickHandler {
public:
    Ref<Text> m_textDamage;
    Template<TextTooltip> m_tooltipPrefab;
    Ref<Object> m_tooltipPosition;

    static float TotalDamage();

    void Prepare();
    void OnPointerClick(PointerEvent& eventData) override;

private:
    void OnEnable() override;
    void OnMove(const Shared<InventoryItem>& item, int oldContext, int oldIndex);
};
