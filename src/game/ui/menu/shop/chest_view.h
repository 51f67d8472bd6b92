#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "game/systems/items/price.h"
#include "game/ui/common/popups/tooltip.h"
#include "zarn/ui/view.h"

class ButtonBuy;
class CardCountLabel;
class Image;
class PriceCountdown;
class Text;
class TimeLabel;
struct InventoryItem;

namespace Zarn {
class TextLocalizer;
}

// What a chest may hold: its gold, how many cards, and the rarer ones guaranteed or by chance.
class ChestContentInfo : public Component {
public:
    Ref<Text> m_textGold;
    Ref<Text> m_textCardsTotal;
    Ref<Object> m_contentGold;
    Ref<Object> m_contentCardsTotal;
    Template<CardCountLabel> m_countLabelPrefab;
    Ref<Object> m_guaranteedParent;
    Ref<Object> m_chanceParent;

    void Prepare(Ptr<const LootBoxItemRow> data);

private:
    void PrepareArenaChest(const ArenaChestRow& chest);
    void PrepareBundle(Ptr<const BundleRow> bundle);
    void ShowTotals(int cards, int gold);
    CardCountLabel& CreateCountLabel(int count, Ptr<const RarityRow> rarity, Object& parent);
};

// A chest's contents, with the button that starts its unlock, hurries it or buys it.
class ChestView : public Zarn::View {
public:
    Ref<Object> m_bottomContent;
    Ref<ButtonBuy> m_buttonBuy;
    Ref<Object> m_buttonStartUnlock;
    Ref<TimeLabel> m_timeLabel;
    Ref<PriceCountdown> m_hurryPriceCountdown;
    Ref<ButtonBuy> m_buttonHurry;
    Ref<Object> m_contentUnlockInProgress;
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textSubtitle;
    Ref<Zarn::TextLocalizer> m_textDescription;
    Ref<Image> m_icon;
    Ref<ChestContentInfo> m_chestContentInfo;

    // Whether some chest in the slots is unlocking now.
    static bool UnlockInProgress();

    void Prepare(Ptr<const LootBoxItemRow> data, Action onClick = nullptr);
    void PrepareUnlock(Ptr<const LootBoxItemRow> data, int duration, Action onClick);
    void PrepareHurry(Ptr<const LootBoxItemRow> data, const Shared<InventoryItem>& item, Action onClick);
    void PreparePurchase(Ptr<const LootBoxItemRow> data, const Price& price, Action onClick);
    void OnClick();

private:
    void OnEnable() override;
    void OnJoiningInstance();
    bool HurryIsOver() const;

    Action m_onClick;
    // The chest of the hurry form, which closes when its timer has run out.
    std::optional<int64_t> m_hurriedItemID;
};

// The odds of a chest from which the player picks cards.
class SelectionLootboxTooltip : public Tooltip {
public:
    Ref<Text> m_textGoldCount;
    Ref<Zarn::TextLocalizer> m_textDraws;
    Ref<Object> m_contentCommon, m_contentRare, m_contentEpic, m_contentLegendary;
    Ref<Text> m_textCountCommon, m_textCountRare, m_textCountEpic, m_textCountLegendary;
    Ref<Text> m_textChanceCommon, m_textChanceRare, m_textChanceEpic, m_textChanceLegendary;

    void Prepare(Ptr<const LootBoxItemRow> data);
};
