#pragma once

#include "engine/scene/template.h"
#include "game/ui/common/popups/tooltip.h"
#include "game/ui/common/scrolling/scroll_recycler.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "protocol/guilds.h"

class BundleContentLabel;
class CanvasGroup;
class Image;
class ItemLabelBase;
class ItemParticleEmitter;
class SFXParams;
class Slider;
class Text;
struct GuildGiftRow;
struct GuildMainGiftLevelRow;
struct LootBoxItemRow;

namespace Zarn {
class CountdownTimer;
class TextLocalizer;
} // namespace Zarn

// The guild's gifts: the main chest above, and a list of each other placement.
class GuildGiftView : public BaseGuildView {
public:
    void ShowOpenInfo();
    void ShowUpgradeInfo();
};

// A label of the main chest, refreshed when its gifts change and when an item that it shows does.
class GuildGiftChestLabel : public Component {
public:
    virtual void Refresh() = 0;

protected:
    void OnEnable() override;
    virtual bool Shows(const Protocol::Guilds::Item& item) const = 0;
};

// The main chest: its level, the shards towards the next one, the keys that open it, and the opened chest to claim.
class GuildGiftMainLabel : public GuildGiftChestLabel {
public:
    Ref<Zarn::TextLocalizer> m_textChestLevel;
    Ref<Text> m_textChestLevelProgress;
    Ref<Slider> m_sliderChestLevelProgress;
    Ref<Text> m_textChestOpenProgress;
    Ref<Slider> m_sliderChestOpenProgress;
    Ref<Object> m_rewardParent;
    Ref<Zarn::TextLocalizer> m_textChestName;
    Ref<Zarn::CountdownTimer> m_expirationTimer;
    Ref<CanvasGroup> m_canvasGroup;

    void Refresh() override;
    void Claim();
    void RemoveGift();
    const Shared<Protocol::Guilds::Gift>& ShownGift() const { return m_gift; }

protected:
    bool Shows(const Protocol::Guilds::Item& item) const override;

private:
    Shared<Protocol::Guilds::Gift> m_gift;
    // What the reward tile shows.
    Ptr<const LootBoxItemRow> m_shownChest;
    bool m_shownClaimable = false;
};

// The picture of the main chest at the guild's level.
class GuildGiftIconLabel : public GuildGiftChestLabel {
public:
    Ref<Image> m_icon;

    void Refresh() override;

protected:
    bool Shows(const Protocol::Guilds::Item& item) const override;
};

class GuildGiftRewardLabel : public Component {
public:
    Ref<Object> m_contentDefault;
    Ref<Object> m_contentClaimed;
    Ref<Zarn::TextLocalizer> m_textItemName;
    Ref<Object> m_rewardLabelParent;
    Ref<Text> m_textKeyCount;
    Ref<Text> m_textShardCount;
    Ref<Zarn::TextLocalizer> m_textAchievement;
    Ref<Zarn::CountdownTimer> m_expirationTimer;
    Ref<ItemParticleEmitter> m_emitterKeys;
    Ref<ItemParticleEmitter> m_emitterShard;
    Ptr<const SFXParams> m_claimRewardSFX;

    void Prepare(Shared<Protocol::Guilds::Gift> gift);
    void Refresh();
    void Claim();
    void RemoveGift();
    void EmitRewards();
    const Shared<Protocol::Guilds::Gift>& Gift() const { return m_gift; }

protected:
    void OnEnable() override;

private:
    void RefreshAchievement();

    Shared<Protocol::Guilds::Gift> m_gift;
    Ptr<const GuildGiftRow> m_giftData;
    Ref<ItemLabelBase> m_rewardLabel;
};

// The gifts of one placement, latest expiring first; claimed ones stay until they expire.
class GuildGiftRewardList : public Component, public IScrollItemSource {
public:
    Protocol::Guilds::Gift::Placement m_placement = Protocol::Guilds::Gift::Placement::Free;
    Ref<Object> m_buttonClaimAll;
    Ref<Object> m_infoText;
    Ref<ScrollRecycler> m_scrollRecycler;
    Template<GuildGiftRewardLabel> m_labelPrefab;

    // Of this placement, latest expiring first.
    static std::vector<Shared<Protocol::Guilds::Gift>> GiftsOf(Protocol::Guilds::Gift::Placement placement);

    void ClaimAll();
    void RefreshClaimAll();
    void Rebuild();

    bool TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) override;
    void RequestTop() override {}
    void RequestBottom() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Mine(const Shared<Protocol::Guilds::Gift>& gift) const;

    std::vector<Shared<Protocol::Guilds::Gift>> m_gifts;
};

// One group of chest levels: the chest, its levels and what opens and raises it.
class GuildGiftChestInfoLabel : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textItemName;
    Ref<Text> m_textKeyRequirement;
    Ref<Zarn::TextLocalizer> m_textLevels;
    Ref<Object> m_shardContent;
    Ref<Text> m_textShardRequirement;
    Ref<Object> m_chestLabelParent;

    void Prepare(const GuildMainGiftLevelRow& first, int firstLevel, int lastLevel);
};

// Explains how the main chest opens, or how it levels up, with every group of levels.
class GuildGiftChestInfoView : public BaseGuildView {
public:
    enum class Type { Open, Upgrade };

    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textBody;
    Template<GuildGiftChestInfoLabel> m_chestLabel;
    Ref<Object> m_chestLabelParent;

    void Prepare(Type type);
};

// What a guild gift holds: the keys and shards for the guild and the member's own chest.
class GuildGiftTooltip : public Tooltip {
public:
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<BundleContentLabel> m_keysLabel;
    Ref<BundleContentLabel> m_shardLabel;
    Ref<Object> m_personalRewardParent;

    void Prepare(Ptr<const GuildGiftRow> data);
};

// A guild gift inside an offer or a reward layout.
class GuildGiftBundleLabel : public Component {
public:
    Template<GuildGiftTooltip> m_tooltipPrefab;
    Ref<Object> m_tooltipPosition;
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Zarn::TextLocalizer> m_textSubtitle;
    Ref<Image> m_icon;

    void Prepare(Ptr<const GuildGiftRow> data, bool showTexts);
    void OnClick();
    Ptr<const GuildGiftRow> Data() const { return m_data; }

private:
    Ptr<const GuildGiftRow> m_data;
};

// Placed in the scene: shows what a claim of all gifts brought.
class SceneListeners : public Component {
protected:
    void OnEnable() override;
};
