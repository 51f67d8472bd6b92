/*
 * Fills the shop's offer labels with an offer's name, contents and price, and keeps them in step
 * with purchases, events, guild membership and the inventory. A derived label's Prepare first
 * hands the offer to the base class, then sets what stays fixed and ends with Refresh, which works
 * out again what can change. OnEnable subscribes to the events that lead back to Refresh, so
 * Refresh has to bear a label that has no offer yet. A click either starts the purchase at once or
 * opens a view that shows the offer first. Starting a purchase from here disables the button, and
 * a later Refresh decides whether it comes back.
 */
#include "game/ui/menu/shop/offer_labels.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "game/data/game_data.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/common/labels/sprite_utils.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/items/item_labels.h"
#include "game/ui/menu/items/item_particles.h"
#include "game/ui/menu/purchases/price_label.h"
#include "game/ui/menu/shop/chest_view.h"
#include "game/ui/menu/shop/purchase_views.h"
#include "game/ui/social/guild/gifts/guild_gifts.h"
#include "platform/text/format.h"
#include "zarn/data/framework_rows.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/time/countdowns.h"

using Zarn::StorePurchases;

namespace {

// The offer's first item stands for the whole offer on many labels. An offer without items gives
// null here and 0 from FirstCount, so callers test the row before using it.
Ptr<const ItemRow> FirstItem(const Offer& offer) {
    return offer.Items.empty() ? nullptr : GameData::Items.Find(offer.Items.front().TypeID);
}

int FirstCount(const Offer& offer) {
    return offer.Items.empty() ? 0 : offer.Items.front().Count;
}

Ptr<const Zarn::IAPRow> ProductOf(const Offer& offer) {
    if (!offer.IAPID) {
        return nullptr;
    }
    // The list holds pointers to rows, so the search compares through the ID projection. An ID
    // that matches no row gives null, as an offer without a store product does.
    const auto found = std::ranges::find(GameData::IAPs, *offer.IAPID, &Zarn::IAPRow::ID);
    return found == GameData::IAPs.end() ? nullptr : *found;
}

// Hides the whole text object when there is no row or the row has no rarity, so a label that is
// prepared again doesn't keep the rarity of its former item.
void ShowRarity(Zarn::TextLocalizer& text, Ptr<const ItemRow> row) {
    const bool hasRarity = row && row->Rarity;
    text.Owner().SetActive(hasRarity);
    if (hasRarity) {
        text.SetTextID(row->Rarity->Name);
        text.GetText().SetColor(row->Rarity->Color);
    }
}

// The gift that the offer gives the buyer's guild, while the player has one.
Ptr<const GuildGiftRow> GuildGiftOf(const Offer& offer) {
    // Membership is read anew on each call and nothing is cached, which is why the labels that
    // show the gift also refresh when the player joins or leaves a guild.
    const Ptr<const OfferRow> row = GameData::Offers.Find(offer.TypeID);
    const bool inGuild = Guilds::Instance && Guilds::Instance->Guild();
    return inGuild && row ? row->GuildReward : nullptr;
}

void EmitAll(const std::vector<Ref<ItemLabelBase>>& labels) {
    for (const Ref<ItemLabelBase>& label : labels) {
        // A reference in the list can be empty, so it is tested before the label is used.
        if (label) {
            label->EmitRewards();
        }
    }
}

} // namespace

void OfferLabel::Prepare(Shared<Offer> offer) {
    m_offer = std::move(offer);
    if (m_notification) {
        const auto path = m_offer->NotificationPath();
        // An offer without a path sets an empty list rather than skipping the call, so the path of
        // an earlier offer doesn't stay on a reused label.
        m_notification->SetPath(path ? std::vector{*path} : std::vector<std::string>{});
    }
}

// Only offers with a store product can be unavailable. They count as such while the store system
// is absent or hasn't finished its set-up; OnEnable observes StorePurchases::OnInit so that the
// label recovers afterwards.
bool OfferLabel::IsUnavailable() const {
    return m_offer->IAPID && !(StorePurchases::Instance && StorePurchases::Instance->IsPurchasingInitialized());
}

bool OfferLabel::IsSoldOut() const {
    // Without a limit an offer never sells out. With a limit of 3 it is sold out at 3 purchases,
    // and also at any count above that.
    return m_offer->PurchaseLimit && m_offer->PurchasedCount >= *m_offer->PurchaseLimit;
}

void OfferLabel::Refresh() {
    if (!m_offer) {
        return;
    }
    const bool unavailable = IsUnavailable();
    const bool soldOut = IsSoldOut();
    // Unavailable wins over sold out: when both hold, the unavailable content shows and the
    // purchased content stays hidden. The members tested for null below are optional parts of a
    // label; the button and the unavailable content are required.
    m_contentUnavailable->SetActive(unavailable);
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(unavailable ? 0.3f : 1);
    }
    if (m_contentAvailable) {
        m_contentAvailable->SetActive(!unavailable && !soldOut);
    }
    if (m_contentPurchased) {
        m_contentPurchased->SetActive(soldOut && !unavailable);
    }
    // A label whose click doesn't itself perform the purchase keeps its button live even when sold
    // out or unavailable. For the others this line is also what gives back the button that
    // Purchase disabled.
    m_button->SetInteractable(!m_clickPerformsPurchase || (!unavailable && !soldOut));
    if (m_textPurchaseCount) {
        const auto& limit = m_offer->PurchaseLimit;
        // The arguments are what remains and the limit: a limit of 5 with 2 purchases gives "3"
        // and "5". Without a limit both are empty.
        m_textPurchaseCount->SetArguments(limit ? Formatting::Format("{0}", *limit - m_offer->PurchasedCount) : "",
                                          limit ? Formatting::Format("{0}", *limit) : "");
    }
}

void OfferLabel::OnClick() {
    if (!m_offer) {
        return;
    }
    m_offer->SetSeen();
    const Offer& offer = *m_offer;
    // Store products and offers without a price skip the confirmation view. Whatever gets past
    // this point has an in-game price to confirm.
    if (offer.IAPID || !offer.Price) {
        Purchase();
        return;
    }
    const Price price(offer.Price);
    // The callback holds the offer and a reference to the label instead of using members, because
    // it runs later, from the confirmation view. Purchase tests the label before touching it.
    const auto buy = [offer = m_offer, label = Ref(this)] { Purchase(offer, label); };
    // Only an offer with exactly one item gets a view made for that item. Several items, a single
    // currency item or a row that wasn't found end in the generic view. The lootbox test must come
    // first, since a lootbox isn't currency and would pass the second test too.
    const Ptr<const ItemRow> first = offer.Items.size() == 1 ? FirstItem(offer) : nullptr;
    if (const auto lootbox = first.As<LootBoxItemRow>()) {
        Zarn::View::Open<ChestView>(&ChestView::PreparePurchase, lootbox, price, buy);
    } else if (first && !first.As<CurrencyItemRow>()) {
        Zarn::View::Open<ItemPurchaseConfirmationView>(first, FirstCount(offer), price, buy);
    } else {
        Zarn::View::Open<GenericPurchaseConfirmationView>(offer.Items, price, buy);
    }
}

void OfferLabel::Purchase(const Shared<Offer>& offer, Ref<OfferLabel> label) {
    if (label) {
        // Stops a second click from sending the purchase again while the first is under way. The
        // button comes back through Refresh, after an update of the offer or a failure reported by
        // the store.
        label->m_button->SetInteractable(false);
    }
    Offers::Instance->Purchase(offer);
}

void OfferLabel::Purchase() {
    Purchase(m_offer, Ref(this));
}

void OfferLabel::HandleInput(bool enabled) {
    // Sets the button without looking at the offer's state, so it holds only until the next
    // Refresh works out the value again.
    m_button->SetInteractable(enabled);
}

void OfferLabel::OnEnable() {
    Observe(Offers::OnUpdate, &OfferLabel::Offers_OnUpdate);
    Observe(StorePurchases::OnInit, &OfferLabel::Refresh);
    Observe(StorePurchases::OnProgress, &OfferLabel::OnStoreProgress);
    // The label can be enabled before Prepare has given it an offer; in that case the first
    // Refresh comes from Prepare.
    if (m_offer) {
        Refresh();
    }
}

void OfferLabel::OnDisable() {}

void OfferLabel::Offers_OnUpdate(const Shared<Offer>& offer) {
    if (offer == m_offer) {
        Refresh();
    }
}

void OfferLabel::OnStoreProgress(Ptr<const Zarn::IAPRow> product, StorePurchases::State,
                                 std::optional<StorePurchases::FailureReason> error) {
    // Only failures matter here: the offer itself hasn't changed, so no offer update can be
    // counted on to re-enable the button. Progress without an error is ignored, and an offer
    // without a store product never matches, because an empty optional equals no ID.
    if (error && product && m_offer && m_offer->IAPID == product->ID) {
        Refresh();
    }
}

void OfferLabel::PrepareStorePrice(PriceLabel& label, const Offer& offer) {
    if (const auto product = ProductOf(offer)) {
        label.Prepare(*product);
    } else {
        // Without a matching product the label gets a default Price, which replaces whatever it
        // showed for an earlier offer.
        label.Prepare(Price());
    }
}

void OfferLabel::PrepareItemPrice(PriceLabel& label, const Offer& offer) {
    label.Prepare(offer.Price ? Price(offer.Price) : Price());
}

Shared<Event> OfferLabel::EventOf(const Offer& offer) {
    // Null when the offer has no event, or while the event system doesn't exist.
    return offer.EventID && Events::Instance ? Events::Instance->Get(*offer.EventID) : nullptr;
}

void OfferLabelCurrencyPack::Prepare(Shared<Offer> offer) {
    // The base call moves the offer into m_offer and leaves the parameter empty, so it must come
    // first and the code after it reads m_offer. The other Prepare methods follow the same order.
    OfferLabel::Prepare(std::move(offer));
    const Ptr<const ItemRow> item = FirstItem(*m_offer);
    m_textCount->SetText(Formatting::Format("{0:N0}", FirstCount(*m_offer)));
    const auto currency = item.As<CurrencyItemRow>();
    // White is set explicitly when the currency has no colour, or the item isn't currency, so that
    // a reused label loses its former colour.
    m_textCount->SetColor(currency && currency->Color ? *currency->Color : Color::White());
    m_textName->SetTextID(m_offer->Name);
    SpriteUtils::Show(*m_icon, m_offer->UIData ? m_offer->UIData->Icon : nullptr);
    if (m_offer->IAPID) {
        PrepareStorePrice(*m_priceLabel, *m_offer);
    } else {
        PrepareItemPrice(*m_priceLabel, *m_offer);
    }
    Refresh();
}

void OfferLabelCurrencyPack::Offers_OnUpdate(const Shared<Offer>& offer) {
    if (offer != m_offer) {
        return;
    }
    Refresh();
    // The particles are prepared at the moment of the update, from the first item and its count.
    // An offer without items, or a label without an emitter, only refreshes.
    if (const Ptr<const ItemRow> item = FirstItem(*m_offer); item && m_itemParticleEmitter) {
        m_itemParticleEmitter->Prepare(item, FirstCount(*m_offer));
        m_itemParticleEmitter->Emit();
    }
}

void OfferLabelArenaChest::Prepare(Shared<Offer> offer) {
    OfferLabel::Prepare(std::move(offer));
    m_itemData = FirstItem(*m_offer).As<LootBoxItemRow>();
    // Prepare can run again on the same label, so the former item label goes first. If the first
    // item isn't a lootbox, the parent stays empty and the texts are left as they were.
    m_itemParent->DestroyChildren();
    if (m_itemData) {
        m_textTitle->SetTextID(m_itemData->Name);
        m_textSubtitle->SetTextID(m_itemData->Subtitle);
        ItemLabelBase::Create(m_itemData, 1, *m_itemParent,
                              {.interactable = false, .showName = false, .showCount = false, .showSubtitle = false});
    }
    PrepareItemPrice(*m_priceLabel, *m_offer);
    Refresh();
}

void OfferLabelDailyDeal::Prepare(Shared<Offer> offer) {
    OfferLabel::Prepare(std::move(offer));
    m_itemData = FirstItem(*m_offer);
    m_count = FirstCount(*m_offer);
    m_textName->SetTextID(m_itemData ? m_itemData->Name : "");
    ShowRarity(*m_textRarity, m_itemData);
    m_itemParent->DestroyChildren();
    // The old label was just destroyed and Create can return null, so the reference is cleared
    // before it is set again; Offers_OnUpdate tests it.
    m_itemLabel = nullptr;
    if (ItemLabelBase* label =
            ItemLabelBase::Create(m_itemData, m_count, *m_itemParent, {.interactable = false, .showName = false})) {
        m_itemLabel = *label;
    }
    PrepareItemPrice(*m_priceLabel, *m_offer);
    Refresh();
}

void OfferLabelDailyDeal::Refresh() {
    OfferLabel::Refresh();
    if (!m_offer) {
        return;
    }
    // Only items with levels take part in the upgrade display. One the player doesn't own shows
    // the "not found" content, an owned one shows the slider, and an item without levels shows
    // neither.
    const bool upgradeable = m_itemData && !m_itemData->Levels.empty();
    const Shared<InventoryItem> owned = upgradeable ? CardSystem::Item(m_itemData) : nullptr;
    m_contentNotFound->SetActive(upgradeable && !owned);
    m_upgradeSlider->Owner().SetActive(static_cast<bool>(owned));
    if (owned) {
        m_upgradeSlider->Prepare(owned);
    }
}

void OfferLabelDailyDeal::OnEnable() {
    OfferLabel::OnEnable();
    // The slider depends on what the player owns, which can change without any update of this
    // offer.
    Observe(Inventory::OnAnyChange, &OfferLabelDailyDeal::OnAnyChange);
}

void OfferLabelDailyDeal::Offers_OnUpdate(const Shared<Offer>& offer) {
    if (offer == m_offer) {
        Refresh();
        if (m_itemLabel) {
            m_itemLabel->EmitRewards();
        }
    }
}

void OfferLabelDailyDeal::OnAnyChange(const Shared<InventoryItem>& item) {
    if (m_itemData && item->TypeID == m_itemData->ID) {
        Refresh();
    }
}

void OfferLabelFlashDeal::Prepare(Shared<Offer> offer) {
    OfferLabel::Prepare(std::move(offer));
    const Ptr<const ItemRow> item = FirstItem(*m_offer);
    m_textName->SetTextID(item ? item->Name : "");
    m_itemParent->DestroyChildren();
    ItemLabelBase::Create(item, FirstCount(*m_offer), *m_itemParent,
                          {.interactable = false, .showName = false, .showCount = true, .showSubtitle = true});
    PrepareItemPrice(*m_priceLabel, *m_offer);
    Refresh();
}

void OfferLabelDailyOffer::Prepare(Shared<Offer> offer) {
    OfferLabel::Prepare(std::move(offer));
    m_textTitle->SetTextID(m_offer->Name);
    const Ptr<const OfferUIRow> ui = m_offer->UIData;
    m_textTier->SetTextID(ui ? ui->ExtraText : "");
    PrepareStorePrice(*m_price, *m_offer);
    m_valueLabel->Owner().SetActive(ui && ui->Value);
    if (ui && ui->Value) {
        m_valueLabel->Prepare(*ui->Value);
    }
    Refresh();
}

void OfferLabelDailyOffer::OnClick() {
    m_offer->SetSeen();
    // The button may still be clickable when the offer is sold out, since Refresh disables it only
    // on labels whose click performs the purchase. The player then gets a message instead of the
    // view.
    if (IsSoldOut()) {
        FloatingMessages::Instance->CreateMessage("MI_ALREADY_PURCHASED");
        return;
    }
    Zarn::View::Open<UpsellView>(m_offer, true);
}

void OfferLabelDailyOffer::Refresh() {
    OfferLabel::Refresh();
    if (!m_offer) {
        return;
    }
    const bool unconsumed = !IsSoldOut();
    m_contentUnconsumed->SetActive(unconsumed);
    m_contentConsumed->SetActive(!unconsumed);
    // The reward labels are rebuilt on each Refresh, so the references in m_itemLabels are dropped
    // together with the objects they point to.
    m_primaryRewardParent->DestroyChildren();
    m_secondaryRewardParent->DestroyChildren();
    m_itemLabels.clear();
    const auto& items = m_offer->Items;
    for (size_t index = 0; index < items.size(); ++index) {
        // The first item fills the primary slot, and later items of the same type are left out of
        // the secondary row. Items A, B, A show A as primary and B as secondary, with the count of
        // the first A. Repeats among the other items are kept: A, B, B shows B twice.
        if (index > 0 && items[index].TypeID == items.front().TypeID) {
            continue;
        }
        ItemLabelBase* label =
            index == 0 ? ItemLabelBase::Create(GameData::Items.Find(items[index].TypeID), items[index].Count,
                                               *m_primaryRewardParent)
                       : ItemLabelBase::Create(GameData::Items.Find(items[index].TypeID), items[index].Count,
                                               *m_secondaryRewardParent,
                                               {.interactable = false, .showName = false, .showSubtitle = false});
        if (label) {
            m_itemLabels.emplace_back(*label);
        }
    }
    if (const Ptr<const GuildGiftRow> gift = GuildGiftOf(*m_offer)) {
        m_guildGiftBundleLabelPrefab.Instantiate(*m_secondaryRewardParent).Prepare(gift, false);
    }
}

void OfferLabelDailyOffer::OnEnable() {
    OfferLabel::OnEnable();
    // The guild gift in the reward row depends on membership, so joining an instance and joining
    // or leaving a guild rebuild the row.
    Observe(InstanceSystem::OnInstanceJoined, &OfferLabelDailyOffer::Refresh);
    Observe(Guilds::OnJoined, &OfferLabelDailyOffer::Refresh);
    Observe(Guilds::OnLeft, &OfferLabelDailyOffer::Refresh);
}

void OfferLabelDailyOffer::Offers_OnUpdate(const Shared<Offer>& offer) {
    if (offer == m_offer) {
        Refresh();
        // Must follow Refresh, which replaces the labels: rewards emitted earlier would come from
        // objects that are about to be destroyed.
        EmitAll(m_itemLabels);
    }
}

void OfferLabelDailySupply::Prepare(Shared<Offer> offer) {
    OfferLabel::Prepare(std::move(offer));
    m_textTitle->SetTextID(m_offer->Name);
    PrepareStorePrice(*m_priceLabel, *m_offer);
    const Ptr<const EventRow> event = m_offer->UIData ? m_offer->UIData->Event : nullptr;
    m_eventTypeID = event ? event->ID : 0;
    m_rewardCount->SetText(Formatting::Format("{0:N0}", FirstCount(*m_offer)));

    // The quest of the event that pays out every day.
    Ptr<const QuestRow> daily;
    for (const Ptr<const QuestRow> quest : GameData::Quests) {
        // Takes the first quest with a prerequisite on this event. The test for a null event is
        // needed, because otherwise a condition that names no event would equal it and an
        // unrelated quest would match.
        if (event && std::ranges::any_of(quest->Prerequisites, [&](Ptr<const ConditionRow> condition) {
                return condition->Event == event;
            })) {
            daily = quest;
            break;
        }
    }
    if (daily && !daily->Reward.empty()) {
        const BundleReward& reward = daily->Reward.front();
        // A quest is found only when there is an event, so event can be used here without a test.
        // Part days are dropped: a multiplier of 50 over 30.5 days gives the arguments 50 and
        // 1500. An event without a duration gives a total of 0.
        const float days = event->Duration ? std::floor(static_cast<float>(event->Duration->TotalDays())) : 0;
        m_textDescription->SetArguments(reward.Multiplier, reward.Multiplier * days);
        if (reward.Bundle && !reward.Bundle->Contents.empty() && reward.Bundle->Contents.front()->Item) {
            m_itemParticleEmitter->Prepare(reward.Bundle->Contents.front()->Item, Math::Saturate(reward.Multiplier));
        }
    } else {
        m_textDescription->SetArguments("", "");
    }
    Refresh();
}

void OfferLabelDailySupply::Refresh() {
    OfferLabel::Refresh();
    if (!m_offer || !Events::Instance) {
        return;
    }
    const Shared<Event> running =
        Events::Instance->State().FindFirst([this](const Event& event) { return event.TypeID == m_eventTypeID; });
    // The event counts as a running subscription only while more than a day of it is left. With 30
    // hours to go the timer shows and the price is hidden; with 24 hours or less the price is
    // back, so the player can buy again before the event ends.
    const bool subscribed = running && ServerNow() < running->EndTime - TimeSpan::FromDays(1);
    m_priceLabel->Owner().SetActive(!subscribed);
    m_refreshTimer->Owner().SetActive(subscribed);
    if (subscribed) {
        m_refreshTimer->Prepare(running->EndTime, Zarn::UIUtils::TimeFormat::SingleStamp);
    }
}

void OfferLabelDailySupply::OnEnable() {
    OfferLabel::OnEnable();
    // Whether the price or the timer shows depends on the running event and not on the offer, so a
    // change to the event has to refresh the label as well.
    Observe(Events::OnAdd, &OfferLabelDailySupply::OnEventChange);
    Observe(Events::OnUpdate, &OfferLabelDailySupply::OnEventChange);
    Observe(Events::OnRemove, &OfferLabelDailySupply::OnEventChange);
}

void OfferLabelDailySupply::Offers_OnUpdate(const Shared<Offer>& offer) {
    if (offer == m_offer) {
        Refresh();
        m_itemParticleEmitter->Emit();
    }
}

void OfferLabelDailySupply::OnEventChange(const Shared<Event>& event) {
    if (event->TypeID == m_eventTypeID) {
        Refresh();
    }
}

// Gives a smaller cell the more labels must fit: 200 for up to six, 170 for seven, 160 for eight.
// Above eight there is no value, and the caller then leaves the grid's cell size as it is.
std::optional<float> OfferLabelSpecialOffer::CellSize(size_t labels) {
    if (labels <= 6) {
        return 200;
    }
    if (labels == 7) {
        return 170;
    }
    return labels == 8 ? std::optional(160.0f) : std::nullopt;
}

void OfferLabelSpecialOffer::Prepare(Shared<Offer> offer) {
    OfferLabel::Prepare(std::move(offer));
    m_textTitle->SetTextID(m_offer->Name);
    PrepareStorePrice(*m_price, *m_offer);
    const Ptr<const OfferUIRow> ui = m_offer->UIData;
    m_valueLabel->Owner().SetActive(ui && ui->Value);
    if (ui && ui->Value) {
        m_valueLabel->Prepare(*ui->Value);
    }
    // The background is optional, and an offer without an illustration keeps the sprite that is
    // already there.
    if (m_bg && ui && ui->Illustration) {
        m_bg->SetSprite(ui->Illustration);
    }
    if (m_timer) {
        const Shared<Event> event = EventOf(*m_offer);
        // The timer shows only when the offer's event is found, and counts down to the end of that
        // event.
        m_timer->Owner().SetActive(static_cast<bool>(event));
        if (event) {
            m_timer->Prepare(event->EndTime, Zarn::UIUtils::TimeFormat::DoubleStamp);
        }
    }
    Refresh();
}

void OfferLabelSpecialOffer::OnClick() {
    m_offer->SetSeen();
    Zarn::View::Open<UpsellView>(m_offer, true);
}

void OfferLabelSpecialOffer::Refresh() {
    OfferLabel::Refresh();
    if (!m_offer) {
        return;
    }
    m_itemLabelParent->DestroyChildren();
    m_itemLabels =
        ItemLabelBase::CreateAll(m_offer->Items, *m_itemLabelParent, {.interactable = false, .showName = false});
    const Ptr<const GuildGiftRow> gift = GuildGiftOf(*m_offer);
    if (gift) {
        m_guildGiftBundleLabelPrefab.Instantiate(*m_itemLabelParent).Prepare(gift, true);
    }
    // The guild gift takes a cell of its own but isn't in m_itemLabels, so it is added to the
    // count: six items and a gift make seven labels and a cell size of 170.
    if (const auto size = CellSize(m_itemLabels.size() + (gift ? 1 : 0))) {
        m_gridLayoutGroup->SetCellSize({*size, *size});
    }
}

void OfferLabelSpecialOffer::OnEnable() {
    OfferLabel::OnEnable();
    Observe(InstanceSystem::OnInstanceJoined, &OfferLabelSpecialOffer::Refresh);
    Observe(Guilds::OnJoined, &OfferLabelSpecialOffer::Refresh);
    Observe(Guilds::OnLeft, &OfferLabelSpecialOffer::Refresh);
}

void OfferLabelSpecialOffer::Offers_OnUpdate(const Shared<Offer>& offer) {
    if (offer == m_offer) {
        Refresh();
        // Uses the labels that Refresh has just created, so the order matters here too. The guild
        // gift isn't among them and emits nothing.
        EmitAll(m_itemLabels);
    }
}

void OfferLabelItemBoostPack::Prepare(Shared<Offer> offer) {
    OfferLabel::Prepare(std::move(offer));
    const Ptr<const ItemRow> card = FirstItem(*m_offer);
    for (const Ref<CardVisuals>& visuals : m_cardVisuals) {
        if (card) {
            visuals->Prepare(card);
            // The card is marked as found without asking whether the player owns it.
            visuals->SetFound(true);
        }
    }
    m_textCount->SetText(Formatting::Format("x{0}", FirstCount(*m_offer)));
    PrepareStorePrice(*m_priceLabel, *m_offer);
    // The contents are read by position: the card first, gold second. The second count is shown as
    // gold without a look at the item's type, so offers for this label must keep that order. Items
    // of 20 cards and 1000 gold show "x20" and 1000; with a single item the gold label is hidden.
    const int gold = m_offer->Items.size() > 1 ? m_offer->Items[1].Count : 0;
    m_goldLabel->Owner().SetActive(gold > 0);
    if (gold > 0) {
        m_goldLabel->Prepare(CurrencyItemRow::Gold, gold, {.showName = false, .showSubtitle = false});
    }
    Refresh();
}

void OfferLabelItemBoostPack::OnClick() {
    m_offer->SetSeen();
    Zarn::View::Open<UpsellView>(m_offer, false);
}

void OffersList::Prepare(std::span<const Shared<Offer>> offers) {
    // Walks a copy of the child list, because DestroyNow can remove the child from the parent's
    // own list during the loop.
    for (Object* child : std::vector(m_parent->Children())) {
        child->DestroyNow();
    }
    for (const Shared<Offer>& offer : offers) {
        // Null entries and offers without UI data get no label, so the list can show fewer labels
        // than it was given offers.
        if (offer && offer->UIData) {
            m_labelPrefab.Instantiate(*m_parent).Prepare(offer);
        }
    }
}
