/*
 * Handles card donations in a guild: asking for cards, giving them to other members' requests, and
 * showing the day's count. Requests and limits live in Guilds; its events trigger the refreshes
 * here, and player actions go out through Tell without waiting, so the counters move when the
 * changed records come back. DonationRow, keyed by arena and rarity, supplies the size of a
 * request, the personal maximum and the rewards. A held donate button counts up to the cap from
 * CardRequestLabel::Refresh, and on release Donate checks the rules again before it sends.
 */
#include "game/ui/social/guild/guild_donations.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/game_data.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/badges/social_badges.h"
#include "game/systems/items/inventory.h"
#include "game/systems/items/inventory_item.h"
#include "game/systems/items/price.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/collection/card_view.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/items/item_particles.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/purchases/price_label.h"
#include "platform/text/format.h"
#include "zarn/core/utils/date_extensions.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/time/countdowns.h"

namespace {

namespace Wire = Protocol::Guilds;

const TimeSpan Day = TimeSpan::FromDays(1);

int OwnUserID() {
    const auto profile = Account::Instance->Profile();
    return profile ? profile->UserID : 0;
}

std::string NameOf(int userID) {
    const auto guild = Guilds::Instance->Guild();
    const auto member = guild ? guild->Members.Find(userID) : nullptr;
    return member ? member->Name.value_or("") : "";
}

// The donation rule of a card in the player's arena.
const GuildDonationConfigRow* DonationRow(Ptr<const ItemRow> item) {
    if (!item) {
        return nullptr;
    }
    const auto arena = Account::Instance->CurrentArena();
    // Both arena and rarity must match, and the first such row wins. Null means no rule:
    // CardRequestLabel then hides the donate controls, and a request is offered with a count of 0.
    for (const Ptr<const GuildDonationConfigRow> row : GameData::GuildDonationConfig) {
        if (row->Arena == arena && row->Rarity == item->Rarity) {
            return &*row;
        }
    }
    return nullptr;
}

bool ReadyToRequest() {
    // Missing limits count as ready. Callers rely on the reverse: a false result means limits
    // exist, and they read RequestTimestamp without a further check.
    const auto limits = Guilds::Instance->DonationLimits();
    return !limits || limits->RequestTimestamp <= ServerNow();
}

void Float(std::string text) {
    FloatingMessages::Instance->CreateMessage(std::move(text));
}

std::string Localized(const std::string& id, int argument) {
    return fmt::format(fmt::runtime(Zarn::Localization::Get(id)), argument);
}

void Play(const Ptr<const SFXParams>& sound) {
    if (sound) {
        sound->Play();
    }
}

} // namespace

namespace GuildDonations {

int DonatedToday(const Wire::DonationLimits* limits, DateTime now) {
    // DailyDonations belongs to the day in Date. A count of 12 stamped yesterday reads as 0 today,
    // without waiting for the server to reset it.
    return limits && limits->Date.Date() == now.Date() ? limits->DailyDonations : 0;
}

// No value means the arena has no row: CanDonate then skips the daily check and the tooltip shows
// the bare count.
std::optional<int> DailyLimit() {
    const auto arena = Account::Instance->CurrentArena();
    for (const Ptr<const GuildDonationArenaConfigRow> row : GameData::GuildDonationArenaConfig) {
        if (row->Arena == arena) {
            return row->DailyDonationLimit;
        }
    }
    return std::nullopt;
}

} // namespace GuildDonations

// --- The donate button.

void DonateButton::Prepare(bool ownRequest, int maxCount, UpAction onUp) {
    m_contentDisabled->SetActive(ownRequest);
    m_contentEnabled->SetActive(!ownRequest);
    // This can run in the middle of a hold when new data arrives, so the count made so far is left
    // alone and is cut to the new cap on release.
    m_maxCount = maxCount;
    m_onUp = std::move(onUp);
}

void DonateButton::OnPointerDown(PointerEvent&) {
    m_down = true;
    m_downTimestamp = Time::Now();
    // Puts the last tick far back, so the first repeat comes as soon as HoldDelay is over.
    m_tickTimestamp = 0;
    Play(m_buttonDownSFX);
    if (m_maxCount > 0) {
        // The press itself counts one, so a short tap gives a single card.
        m_count = 0;
        AddCount();
    } else if (m_onUp) {
        // Nothing can be given, so 0 is reported on the press. Donate still runs CanDonate, which
        // floats the reason, and OnPointerUp reports nothing for a cap of 0.
        m_onUp(0);
    }
}

void DonateButton::AddCount() {
    if (m_count < m_maxCount) {
        ++m_count;
        m_textCounter->SetText(fmt::format("x{}", m_count));
    }
    // Also at the most, so that holding on past it is felt.
    m_textAnimation->Restart();
    Play(m_countTickSFX);
}

void DonateButton::OnFrame() {
    if (!m_down || m_maxCount <= 0) {
        return;
    }
    const double now = Time::Now();
    // After HoldDelay, one card is added per Tick at most. The last tick is set to the present
    // time, so a slow frame adds one card and does not catch up on missed ticks.
    if (now - m_downTimestamp > HoldDelay && now - m_tickTimestamp > Tick) {
        m_tickTimestamp = now;
        AddCount();
    }
}

void DonateButton::OnPointerUp(PointerEvent&) {
    if (!m_down) {
        return;
    }
    m_down = false;
    if (m_maxCount > 0) {
        Play(m_donateSFX);
    }
    // A cap lowered from 5 to 3 turns a count of 5 into 3; one lowered to 0 sends nothing.
    if (m_maxCount > 0 && m_onUp) {
        // The allowance may have shrunk while the button was held.
        m_onUp(std::min(m_count, m_maxCount));
    }
}

// --- One request.

void CardRequestLabel::Prepare(const Shared<Wire::DonationRequest>& msg) {
    m_data = msg;
    m_notification->SetPath({GuildBadges::GetNotificationPath(*msg)});
    m_textTitle->SetArguments(NameOf(msg->UserID));
    m_itemData = GameData::Items.Find(msg->ItemTypeID);
    m_item = CardSystem::Item(msg->ItemTypeID);
    // Prepare runs again when the request changes, but the card is built only while the parent is
    // empty. That relies on a request keeping its ItemTypeID.
    if (m_itemData && m_cardParent->Children().empty()) {
        Card& card = Card::Create(*m_cardParent);
        card.Prepare(m_itemData, m_itemData->InitialLevel, std::nullopt);
        card.SetOnClick([this] { ShowCardInfo(); });
    }
    m_textDonationsCount->SetText(fmt::format("{}/{}", msg->Count, msg->MaxCount));
    m_donationSlider->SetRangeWithoutNotify(0, static_cast<float>(std::max(1, msg->MaxCount)));
    m_donationSlider->SetValueWithoutNotify(static_cast<float>(msg->Count));
    // Set before PrepareCount, whose Refresh passes it on to the donate button.
    m_isSelf = msg->UserID == OwnUserID();
    PrepareCount(m_item);
}

void CardRequestLabel::PrepareCount(const Shared<InventoryItem>& item) {
    m_item = item;
    // No inventory item means the player has none of the card. With UpgradeData the text reads
    // like 7/20, owned against DupeCost.
    if (!item) {
        m_textInventoryCount->SetText("0");
    } else if (item->UpgradeData) {
        m_textInventoryCount->SetText(fmt::format("{}/{}", item->Count, item->UpgradeData->DupeCost));
    } else {
        m_textInventoryCount->SetText(std::to_string(item->Count));
    }
    Refresh();
}

std::optional<int> CardRequestLabel::MyMaxCount() const {
    const GuildDonationConfigRow* row = DonationRow(m_itemData);
    return row ? std::optional(row->DonateCount) : std::nullopt;
}

void CardRequestLabel::Refresh() {
    if (!m_data) {
        return;
    }
    const std::optional<int> personal = MyMaxCount();
    // Three outcomes: without a rule both contents are hidden, at the personal maximum the
    // completed one shows, and otherwise the button.
    if (!personal) {
        m_donateButtonContent->SetActive(false);
        m_donateCompletedContent->SetActive(false);
        return;
    }
    if (m_data->MyCount >= *personal) {
        m_donateButtonContent->SetActive(false);
        m_donateCompletedContent->SetActive(true);
        return;
    }
    m_donateButtonContent->SetActive(true);
    m_donateCompletedContent->SetActive(false);
    // The tightest of three bounds: cards owned, what is left of the personal maximum, and room in
    // the request. With 12 owned, 2 of 5 given and a request at 18/20 that is min(12, 3, 2) = 2. A
    // request filled past its maximum would go negative, hence the 0.
    const int maxCount = std::max(
        0, std::min({CardSystem::Count(m_itemData), *personal - m_data->MyCount, m_data->MaxCount - m_data->Count}));
    m_donateButton->Prepare(m_isSelf, maxCount, [this](int count) { Donate(count); });
}

// Floats the reason for a refusal, so calling it has a visible effect, and the order of the checks
// decides which reason is seen when several apply. m_data must be set; Donate tests that first.
bool CardRequestLabel::CanDonate() const {
    if (m_isSelf) {
        Float("MI_GUILD_ERROR_DONATE_TO_SELF");
        return false;
    }
    if (m_data->Count >= m_data->MaxCount) {
        Float("MI_GUILD_ERROR_DONATIONS_FULL");
        return false;
    }
    if (CardSystem::Count(m_itemData) <= 0) {
        Float("MI_GUILD_ERROR_INSUFFICIENT_CARDS");
        return false;
    }
    const std::optional<int> dailyLimit = GuildDonations::DailyLimit();
    const auto limits = Guilds::Instance->DonationLimits();
    if (dailyLimit && GuildDonations::DonatedToday(limits.Get(), ServerNow()) >= *dailyLimit) {
        Float(Localized("MI_GUILD_ERROR_DAILY_DONATION_LIMIT", *dailyLimit));
        return false;
    }
    if (const std::optional<int> personal = MyMaxCount(); personal && m_data->MyCount >= *personal) {
        Float(Localized("MI_GUILD_ERROR_DONATION_LIMIT", *personal));
        return false;
    }
    return true;
}

void CardRequestLabel::Donate(int count) {
    // CanDonate has to come before the count test: a press with nothing to give arrives as 0 and
    // must still show why.
    if (!m_data || !CanDonate() || count <= 0) {
        return;
    }
    // The rewards fly before the server has counted them; the counters follow its answer.
    if (const GuildDonationConfigRow* row = DonationRow(m_itemData)) {
        std::vector<ItemAmount> rewards;
        for (const BundleReward& reward : row->DonationRewardPerCard) {
            // Fractions are cut off: at a multiplier of 0.5, 3 cards show 1 item and a single card
            // shows none. The bundle is represented by its first content.
            const int amount = static_cast<int>(static_cast<float>(count) * reward.Multiplier);
            if (amount > 0 && reward.Bundle && !reward.Bundle->Contents.empty() &&
                reward.Bundle->Contents.front()->Item) {
                rewards.push_back({reward.Bundle->Contents.front()->Item, amount});
            }
        }
        m_rewardEmitter->Emit(rewards);
    }
    Tell(Wire::Donate{.RequestID = m_data->RequestID, .Count = count});
}

void CardRequestLabel::ShowCardInfo() {
    if (m_item) {
        Zarn::View::Open<CardView>(m_item);
    } else if (m_itemData) {
        Zarn::View::Open<CardView>(m_itemData, m_itemData->InitialLevel);
    }
}

void CardRequestLabel::ShowDonationsFullMessage() {
    if (const std::optional<int> personal = MyMaxCount()) {
        Float(Localized("MI_GUILD_ERROR_DONATION_LIMIT", *personal));
    }
}

void CardRequestLabel::ShowDonationToSelfMessage() {
    Float("MI_GUILD_ERROR_DONATE_TO_SELF");
}

void CardRequestLabel::OnEnable() {
    Observe(Guilds::OnMemberChanged, [this](const Shared<Wire::Member>& member) {
        if (m_data && member->UserID == m_data->UserID) {
            m_textTitle->SetArguments(NameOf(m_data->UserID));
        }
    });
    Observe(Guilds::OnDonationRequestChanged, [this](const Shared<Wire::DonationRequest>& request, int, int) {
        if (m_data && request->RequestID == m_data->RequestID) {
            Prepare(request);
        }
    });
    Observe(Inventory::OnUpdateCount, [this](const Shared<InventoryItem>& item, std::optional<int>) {
        if (m_data && item->TypeID == m_data->ItemTypeID) {
            PrepareCount(item);
        }
    });
    Observe(Guilds::OnDonationLimits, &CardRequestLabel::Refresh);
    // Enabled again, the label catches up on what changed while it was not observing. Before the
    // first Prepare there is no data to show.
    if (m_data) {
        Prepare(m_data);
    }
}

// --- The list.

void GuildCardRequests::Add(const Shared<Wire::DonationRequest>& request) {
    // The key is the record's address, so a request announced twice gets one label.
    if (m_labels.contains(request.Get())) {
        return;
    }
    auto& label = m_labelPrefab.Instantiate(*m_labelParent);
    label.Prepare(request);
    m_labels[request.Get()] = label;
}

void GuildCardRequests::Refresh() {
    m_labels.clear();
    m_labelParent->DestroyChildren();
    if (const auto guild = Guilds::Instance->Guild()) {
        for (const Shared<Wire::DonationRequest>& request : guild->DonationRequests.All()) {
            Add(request);
        }
    }
    OnLabelsChanged();
}

// Called after changes to m_labels. The map is keyed by address and gives no useful order, so the
// labels are sorted here by Timestamp, oldest first.
void GuildCardRequests::OnLabelsChanged() {
    std::vector<CardRequestLabel*> labels;
    for (const auto& [record, label] : m_labels) {
        if (label) {
            labels.push_back(&*label);
        }
    }
    std::ranges::stable_sort(labels, {}, [](const CardRequestLabel* label) { return label->Data()->Timestamp.Ticks; });
    for (int index = 0; index < static_cast<int>(labels.size()); ++index) {
        labels[index]->Owner().SetSiblingIndex(index);
    }
    m_noRequestsContent->SetActive(labels.empty());
}

void GuildCardRequests::OnEnable() {
    Observe(Guilds::OnDonationRequests, &GuildCardRequests::Refresh);
    Observe(Guilds::OnDonationRequestAdded, [this](const Shared<Wire::DonationRequest>& request) {
        Add(request);
        OnLabelsChanged();
    });
    Observe(Guilds::OnDonationRequestRemoved, [this](const Shared<Wire::DonationRequest>& request) {
        if (const auto found = m_labels.find(request.Get()); found != m_labels.end()) {
            if (found->second) {
                found->second->Owner().Destroy();
            }
            m_labels.erase(found);
        }
        OnLabelsChanged();
    });
    Refresh();
}

// --- The requests screen.

void GuildCardRequestsView::Prepare() {
    const auto limits = Guilds::Instance->DonationLimits();
    const bool ready = ReadyToRequest();
    m_timerContent->SetActive(!ready);
    if (!ready) {
        // ReadyToRequest returned false, so limits is not null. When the countdown ends, Prepare
        // looks again and hides the timer once the server time has passed.
        m_countdownTimer->Prepare(limits->RequestTimestamp, Zarn::UIUtils::TimeFormat::DoubleStamp,
                                  [this] { Prepare(); });
    }
}

void GuildCardRequestsView::Request() {
    Zarn::View::Open<GuildRequestCardsView>().Prepare();
}

void GuildCardRequestsView::OnEnable() {
    BaseGuildView::OnEnable();
    Observe(Guilds::OnDonationLimits, &GuildCardRequestsView::Prepare);
    Prepare();
}

void GuildCardRequestsView::OnDisable() {
    BaseGuildView::OnDisable();
    // The requests are marked seen on leaving the screen. The guard covers a disable that comes
    // after Guilds is gone, such as at shutdown.
    if (Guilds::Instance) {
        Guilds::Instance->SetDonationRequestsSeen();
    }
}

// --- Choosing a card to request.

void GuildRequestCardsView::Prepare() {
    const auto arena = Account::Instance->CurrentArena();
    std::vector<Ptr<const RarityRow>> rarities;
    for (const Ptr<const GuildDonationConfigRow> row : GameData::GuildDonationConfig) {
        // Collecting the rarities that have a rule here keeps out cards for which DonationRow
        // would find nothing.
        if (row->Arena == arena) {
            rarities.push_back(row->Rarity);
        }
    }
    std::vector<Shared<InventoryItem>> candidates;
    for (const Shared<InventoryItem>& item : Inventory::Instance->Items().All()) {
        if (item->Data && item->Data->CanRequest.value_or(false) &&
            std::ranges::find(rarities, item->Data->Rarity) != rarities.end()) {
            candidates.push_back(item);
        }
    }
    // Highest rarity Order first. Sorting before the split below leaves the three groups in that
    // order too, and equal rarities keep their inventory order.
    std::ranges::stable_sort(candidates, std::greater{},
                             [](const Shared<InventoryItem>& item) { return item->Data->Rarity->Order; });
    std::vector<Shared<InventoryItem>> spells, guardians, gear;
    for (const Shared<InventoryItem>& item : candidates) {
        if (dynamic_cast<const ProjectileItemRow*>(item->Data.Get())) {
            spells.push_back(item);
        } else if (dynamic_cast<const LevelBlockItemRow*>(item->Data.Get())) {
            guardians.push_back(item);
        } else if (dynamic_cast<const GearItemRow*>(item->Data.Get())) {
            gear.push_back(item);
        }
    }
    InstantiateLabels(spells, *m_spellParent);
    InstantiateLabels(guardians, *m_guardianParent);
    InstantiateLabels(gear, *m_gearParent);
}

void GuildRequestCardsView::InstantiateLabels(const std::vector<Shared<InventoryItem>>& items, Object& parent) {
    if (items.empty()) {
        return;
    }
    parent.DestroyChildren();
    for (const Shared<InventoryItem>& item : items) {
        Card& card = Card::Create(parent);
        card.Prepare(item, item->Data);
        // The row is copied for the click, which comes after the loop has ended; the rule is
        // looked up then, in the arena of that moment.
        const Ptr<const ItemRow> data = item->Data;
        card.SetOnClick([this, data] {
            const GuildDonationConfigRow* row = DonationRow(data);
            Zarn::View::Open<GuildCardRequestConfirmationView>().Prepare(this, data, row ? row->RequestCount : 0);
        });
    }
}

// --- Confirming a request.

void GuildCardRequestConfirmationView::Prepare(GuildRequestCardsView* view, Ptr<const ItemRow> data, int count) {
    m_parentView = view ? Ref<GuildRequestCardsView>(*view) : Ref<GuildRequestCardsView>();
    m_data = data;
    m_count = count;
    m_textCardName->SetTextID(data->Name);
    m_cardParent->DestroyChildren();
    Card::Create(*m_cardParent).Prepare(data, CardSystem::Level(data), count);
    Refresh();
}

void GuildCardRequestConfirmationView::Refresh() {
    if (!m_data) {
        return;
    }
    const auto limits = Guilds::Instance->DonationLimits();
    const bool ready = ReadyToRequest();
    m_contentRequestTimer->SetActive(!ready);
    if (!ready) {
        const GuildConfigRow& config = *GameData::GuildConfig;
        // limits is not null here, as ReadyToRequest returned false. The price label reports
        // through OnPriceUpdate, which sets up the buy button that replaces the plain one.
        m_requestTimer->Prepare(limits->RequestTimestamp, Zarn::UIUtils::TimeFormat::DoubleStamp);
        m_gemPriceLabelCountdown->Prepare(
            limits->RequestTimestamp, TimeSpan::FromSeconds(config.DonationRequestInterval),
            Price(config.DonationRequestHurryPrice.Item, config.DonationRequestHurryPrice.Count),
            [this](const Price& price) { OnPriceUpdate(price); });
    }
    m_buttonRequest->SetActive(ready);
    m_buttonBuy->Owner().SetActive(!ready);
    bool active = false;
    if (const auto guild = Guilds::Instance->Guild()) {
        for (const Shared<Wire::DonationRequest>& request : guild->DonationRequests.All()) {
            active |= request->UserID == OwnUserID();
        }
    }
    m_contentActiveRequest->SetActive(active);
}

void GuildCardRequestConfirmationView::OnPriceUpdate(const Price& price) {
    // With nothing left to pay, Refresh decides afresh which button to show; a free buy button is
    // not prepared.
    if (price.Cost.empty() || price.Cost.front().Count <= 0) {
        Refresh();
        return;
    }
    m_buttonBuy->Prepare(
        price, [this] { Confirm(); }, false);
}

void GuildCardRequestConfirmationView::Confirm() {
    if (!m_data) {
        return;
    }
    Tell(Wire::RequestDonations{.ItemTypeID = m_data->ID, .Count = m_count});
    Close();
    if (m_parentView) {
        m_parentView->Close();
    }
}

void GuildCardRequestConfirmationView::Cancel() {
    Close();
}

void GuildCardRequestConfirmationView::OnEnable() {
    BaseGuildView::OnEnable();
    Observe(Guilds::OnDonationLimits, &GuildCardRequestConfirmationView::Refresh);
}

// --- Daily donations.

void DailyDonationTooltip::Refresh() {
    const DateTime now = ServerNow();
    // The handle from DonationLimits() lives until the end of this statement, long enough for the
    // raw pointer passed on. The same now serves count and timer, so both speak of one day.
    const int donations = GuildDonations::DonatedToday(Guilds::Instance->DonationLimits().Get(), now);
    const std::optional<int> limit = GuildDonations::DailyLimit();
    m_textState->SetText(limit ? fmt::format("{}/{}", donations, *limit) : std::to_string(donations));
    // Runs to the next day boundary, where Refresh shows the new day's count and starts the timer
    // again.
    m_refreshTimer->Prepare(Zarn::DateExtensions::NextFloor(now, Day), Zarn::UIUtils::TimeFormat::DoubleStamp,
                            [this] { Refresh(); });
}

void DailyDonationTooltip::OnEnable() {
    Tooltip::OnEnable();
    Refresh();
}

void ButtonDailyDonations::OnClick() {
    DailyDonationTooltip& tooltip = m_tooltipPrefab.Instantiate(*m_tooltipPos);
    tooltip.Show(m_tooltipPos->Position());
}
