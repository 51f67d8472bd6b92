#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/template.h"
#include "game/ui/common/popups/tooltip.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "protocol/guilds.h"

class Animation;
class ButtonBuy;
class ItemParticleEmitter;
class NotificationBadge;
class PriceCountdown;
class SFXParams;
class Slider;
class Text;
struct InventoryItem;
struct ItemRow;
struct Price;

namespace Zarn {
class CountdownTimer;
class TextLocalizer;
} // namespace Zarn

// Counts up copies while it is held, and hands the count over at the release.
class DonateButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    using UpAction = std::function<void(int)>;

    Ref<Object> m_contentEnabled;
    Ref<Object> m_contentDisabled;
    // Replayed on each count.
    Ref<Animation> m_textAnimation;
    Ref<Text> m_textCounter;
    Ptr<const SFXParams> m_buttonDownSFX;
    Ptr<const SFXParams> m_countTickSFX;
    Ptr<const SFXParams> m_donateSFX;

    // `ownRequest` shows the disabled look.
    void Prepare(bool ownRequest, int maxCount, UpAction onUp);
    bool CanDonate() const { return m_maxCount > 0; }
    int Count() const { return m_count; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void OnDisable() override { m_down = false; }
    void OnFrame() override;
    void AddCount();

    static constexpr double Tick = 0.1;
    static constexpr double HoldDelay = 0.3;

    UpAction m_onUp;
    int m_count = 0;
    int m_maxCount = 0;
    bool m_down = false;
    double m_downTimestamp = 0;
    double m_tickTimestamp = 0;
};

// One open card request of the guild.
class CardRequestLabel : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Object> m_cardParent;
    Ref<Text> m_textInventoryCount;
    Ref<Text> m_textDonationsCount;
    Ref<Slider> m_donationSlider;
    Ref<DonateButton> m_donateButton;
    Ref<Object> m_donateButtonContent;
    Ref<Object> m_donateCompletedContent;
    // The donor's rewards fly from here.
    Ref<ItemParticleEmitter> m_rewardEmitter;
    // Marks a request that the player has not seen yet.
    Ref<NotificationBadge> m_notification;

    void Prepare(const Shared<Protocol::Guilds::DonationRequest>& msg);
    void Refresh();
    void PrepareCount(const Shared<InventoryItem>& item);
    void Donate(int count);
    bool CanDonate() const;
    void ShowCardInfo();
    void ShowDonationsFullMessage();
    void ShowDonationToSelfMessage();
    // The most copies the player may give to one request of this card; absent without a donation rule.
    std::optional<int> MyMaxCount() const;
    const Shared<Protocol::Guilds::DonationRequest>& Data() const { return m_data; }

protected:
    void OnEnable() override;

private:
    Shared<Protocol::Guilds::DonationRequest> m_data;
    bool m_isSelf = false;
    Shared<InventoryItem> m_item;
    Ptr<const ItemRow> m_itemData;
};

// The guild's open card requests, oldest first, keyed by the request records themselves.
class GuildCardRequests : public Component {
public:
    Ref<Object> m_noRequestsContent;
    Ref<Object> m_labelParent;
    Template<CardRequestLabel> m_labelPrefab;

    void Refresh();
    void OnLabelsChanged();

protected:
    void OnEnable() override;

private:
    void Add(const Shared<Protocol::Guilds::DonationRequest>& request);

    std::map<const Protocol::Guilds::DonationRequest*, Ref<CardRequestLabel>> m_labels;
};

class GuildCardRequestsView : public BaseGuildView {
public:
    Ref<Object> m_timerContent;
    Ref<Zarn::CountdownTimer> m_countdownTimer;
    Ref<Object> m_buttonRequest;

    void Prepare();
    void Request();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The player's requestable cards, by kind.
class GuildRequestCardsView : public BaseGuildView {
public:
    Ref<Object> m_spellParent;
    Ref<Object> m_guardianParent;
    Ref<Object> m_gearParent;

    void Prepare();
    void InstantiateLabels(const std::vector<Shared<InventoryItem>>& items, Object& parent);
};

class GuildCardRequestConfirmationView : public BaseGuildView {
public:
    Ref<Zarn::TextLocalizer> m_textCardName;
    Ref<Object> m_cardParent;
    Ref<Object> m_contentRequestTimer;
    Ref<Zarn::CountdownTimer> m_requestTimer;
    Ref<Object> m_contentActiveRequest;
    Ref<Object> m_buttonRequest;
    Ref<ButtonBuy> m_buttonBuy;
    Ref<PriceCountdown> m_gemPriceLabelCountdown;

    void Prepare(GuildRequestCardsView* view, Ptr<const ItemRow> data, int count);
    void Refresh();
    void Confirm();
    void Cancel();

protected:
    void OnEnable() override;

private:
    void OnPriceUpdate(const Price& price);

    Ref<GuildRequestCardsView> m_parentView;
    Ptr<const ItemRow> m_data;
    int m_count = 0;
};

// The player's donations today against the daily limit.
class DailyDonationTooltip : public Tooltip {
public:
    Ref<Text> m_textState;
    Ref<Zarn::CountdownTimer> m_refreshTimer;

    void Refresh();

protected:
    void OnEnable() override;
};

class ButtonDailyDonations : public Component {
public:
    Template<DailyDonationTooltip> m_tooltipPrefab;
    Ref<Object> m_tooltipPos;

    void OnClick();
};

namespace GuildDonations {

// Today's donations: a count stamped with an earlier day counts as none.
int DonatedToday(const Protocol::Guilds::DonationLimits* limits, DateTime now);
// The daily limit of the player's arena, absent when the game data has none.
std::optional<int> DailyLimit();

} // namespace GuildDonations
