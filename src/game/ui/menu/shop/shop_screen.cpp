/*
 * Builds the shop as sections, one per offer category, with the labels of that category's offers
 * inside. ShopScreen and OfferCategoryContainer both fill in the hooks of StateLabelHandler and
 * listen to the same Offers signals, but the screen is keyed by category and the container by
 * offer. The screen passes a container only its category, and the container then picks its own
 * offers from the shared state. After labels change, each level sorts its children by the order
 * given in the data rows.
 */
#include "game/ui/menu/shop/shop_screen.h"

#include "game/data/game_data.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/offers.h"
#include "game/ui/common/popups/show_info_view.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "zarn/data/text_localizer.h"
#include "zarn/debug/debug_menu.h"
#include "zarn/net/services/settings.h"
#include "zarn/ui/time/countdowns.h"

namespace {

// Whether the shop can show the offer at all: its row is known and both templates exist.
bool HasTemplates(const Offer& offer) {
    return offer.UIData && offer.UIData->StorePrefab && offer.CategoryData && offer.CategoryData->Prefab;
}

bool CanShow(const Offer& offer) {
    return HasTemplates(offer) && offer.ShouldShow();
}

// Those without an order come first; ties keep the order of making.
template <class Label, class OrderOf>
void OrderSiblings(std::vector<Ref<Label>> labels, OrderOf orderOf) {
    // For orders 2, none, 1, none the result is none, none, 1, 2. Two labels without an order both
    // compare as 0, so neither goes before the other and the stable sort leaves them as they were.
    std::ranges::stable_sort(labels, [&](const Ref<Label>& a, const Ref<Label>& b) {
        const std::optional<int> x = orderOf(*a);
        const std::optional<int> y = orderOf(*b);
        return x.has_value() != y.has_value() ? !x.has_value() : x.value_or(0) < y.value_or(0);
    });
    for (size_t index = 0; index < labels.size(); ++index) {
        labels[index]->Owner().SetSiblingIndex(static_cast<int>(index));
    }
}

} // namespace

// Offers without a Price come first, then the others are grouped by the item they cost and go from
// cheap to dear within a group. Two without a Price are equal. Counts are compared only for the
// same TypeID, as amounts of different items say nothing about each other.
bool OfferCategoryContainer::Compare(const Offer& x, const Offer& y) {
    if (!x.Price || !y.Price) {
        return !x.Price && y.Price;
    }
    if (x.Price->TypeID != y.Price->TypeID) {
        return x.Price->TypeID < y.Price->TypeID;
    }
    return x.Price->Count < y.Price->Count;
}

void OfferCategoryContainer::Prepare(Ptr<const OfferCategoryRow> data) {
    // Set before OnInit below, because AddFilter and UpdateFilter turn down every offer while
    // m_data is null.
    m_data = data;
    m_textTitle->SetTextID(data->Title);
    if (m_textSubtitle && !data->Subtitle.empty()) {
        m_subtitleContent->SetActive(true);
        m_textSubtitle->SetTextID(data->Subtitle);
    } else {
        // Without a subtitle the area stays on only if there is a countdown to show in it.
        m_subtitleContent->SetActive(static_cast<bool>(m_countdownTimer));
    }
    m_buttonInfo->Owner().SetActive(!data->InfoTitle.empty());
    if (!data->InfoTitle.empty()) {
        m_buttonInfo->Prepare(data->InfoTitle, data->InfoDesc);
    }
    m_offerParent->DestroyChildren();
    // Goes together with destroying the children, so that no entry is left for a label that is
    // gone when OnInit runs.
    m_labels.clear();
    OnInit();
}

// Gives the labels in their order under the parent, looking at direct children only. m_labels
// serves for lookup by offer instead.
std::vector<Ref<OfferLabel>> OfferCategoryContainer::Labels() const {
    std::vector<Ref<OfferLabel>> labels;
    for (Object* child : m_offerParent->Children()) {
        if (OfferLabel* label = child->Find<OfferLabel>()) {
            labels.emplace_back(*label);
        }
    }
    return labels;
}

void OfferCategoryContainer::AddUpdateListeners() {
    Observe(Offers::OnAdd, &OfferCategoryContainer::OnAdd);
    // An offer whose count goes down again is on sale again.
    Observe(Offers::OnUpdate, &OfferCategoryContainer::OnUpdateOrAdd);
    Observe(Offers::OnRemove, &OfferCategoryContainer::OnRemove);
}

bool OfferCategoryContainer::AddFilter(const Shared<Offer>& offer) const {
    // CreateLabel uses UIData and StorePrefab without a check, so an offer lacking either must be
    // stopped here.
    return m_data && offer->CategoryData == m_data && offer->UIData && offer->UIData->StorePrefab &&
           offer->ShouldShow();
}

// Wider than AddFilter: an offer of this category passes even when it should no longer be shown,
// and RemoveOnUpdateFilter then decides whether its label goes.
bool OfferCategoryContainer::UpdateFilter(const Shared<Offer>& offer) const {
    return m_data && offer->CategoryData == m_data;
}

bool OfferCategoryContainer::RemoveOnUpdateFilter(const Shared<Offer>& offer) const {
    return !offer->ShouldShow();
}

std::vector<Shared<Offer>> OfferCategoryContainer::GetStates() const {
    std::vector<Shared<Offer>> offers = Offers::Instance->State().All();
    // Sorts a local list by price. The sort is stable, so offers that cost the same keep the order
    // of the state.
    std::ranges::stable_sort(offers, [](const Shared<Offer>& x, const Shared<Offer>& y) { return Compare(*x, *y); });
    return offers;
}

bool OfferCategoryContainer::StateContainsKey(const Shared<Offer>& offer) const {
    return static_cast<bool>(Offers::Instance->Get(offer->OfferID));
}

// Named after the offer's row, so that a label can be told apart from its neighbours.
OfferLabel& OfferCategoryContainer::CreateLabel(const Shared<Offer>& offer) {
    // The template decides the actual class of the label, and the virtual Prepare then fills that
    // layout.
    OfferLabel& label = offer->UIData->StorePrefab.Instantiate(*m_offerParent);
    if (const auto row = GameData::Offers.Find(offer->TypeID)) {
        label.Owner().SetName(row->IDText);
    }
    return label;
}

void OfferCategoryContainer::PrepareLabel(OfferLabel& label, const Shared<Offer>& offer) {
    label.Prepare(offer);
}

void OfferCategoryContainer::OnLabelsChanged() {
    if (m_countdownTimer) {
        Shared<Event> event;
        // One countdown stands for the whole section: the first label whose offer names an event
        // decides, and the search ends there even if that event is not found. Without an event the
        // timer is hidden.
        for (const Ref<OfferLabel>& label : Labels()) {
            const auto& offer = label->GetOffer();
            if (offer && offer->EventID && Events::Instance) {
                event = Events::Instance->Get(*offer->EventID);
                break;
            }
        }
        m_countdownTimer->Owner().SetActive(static_cast<bool>(event));
        if (event) {
            // Replaces the plain subtitle that Prepare set, as the timer gets the same text
            // together with the end time.
            m_countdownTimer->Prepare(m_data->Subtitle, event->EndTime, Zarn::UIUtils::TimeFormat::DoubleStamp);
        }
    }
    std::vector<Ref<OfferLabel>> labels;
    for (const auto& [offer, label] : m_labels) {
        if (label) {
            labels.push_back(label);
        }
    }
    OrderSiblings(std::move(labels), [](const OfferLabel& label) {
        const auto& offer = label.GetOffer();
        // Data without an order gives an empty optional, which OrderSiblings puts at the front.
        return offer && offer->UIData ? offer->UIData->Order : std::nullopt;
    });
}

// How the simulated store answers a real-money purchase, so that each of its ways can be played through.
void ShopScreen::OnCreate() {
    // The base's own setup still has to run, as this override hides it.
    StateLabelHandler::OnCreate();
    const std::pair<const char*, int> answers[] = {
        {"Store pays", 0}, {"Store cancels", 1}, {"Store pays later", 2}, {"Store fails", 3}};
    for (const auto& [text, value] : answers) {
        Zarn::DebugMenu::AddButton(this, text, [value] {
            // Settings may not exist when the button is pressed, and the press then does nothing.
            if (Zarn::Settings::Instance) {
                Zarn::Settings::Instance->Set("dev.store.outcome", value);
            }
        });
    }
}

void ShopScreen::OnInactive() {
    if (Offers::Instance) {
        // Marks all offers as seen when the screen is left, not when it opens, so their New marks
        // can last through the visit.
        Offers::Instance->SetAllSeen();
    }
}

OfferCategoryContainer* ShopScreen::Find(Ptr<const OfferCategoryRow> category) const {
    const auto found = m_labels.find(category);
    // An entry can outlive its container, so a found key alone is not enough. Both cases return
    // null.
    return found != m_labels.end() && found->second ? found->second.Get() : nullptr;
}

std::vector<Ref<OfferCategoryContainer>> ShopScreen::Containers() const {
    std::vector<Ref<OfferCategoryContainer>> containers;
    for (Object* child : m_labelParent->Children()) {
        if (auto* container = child->Find<OfferCategoryContainer>()) {
            containers.emplace_back(*container);
        }
    }
    return containers;
}

Ptr<const OfferCategoryRow> ShopScreen::Key(const Shared<Offer>& offer) const {
    // Offers of one category share this key and therefore one container.
    return offer->CategoryData;
}

void ShopScreen::AddUpdateListeners() {
    Observe(Offers::OnAdd, &ShopScreen::OnAdd);
    Observe(Offers::OnUpdate, &ShopScreen::OnUpdateOrAdd);
    // Goes to OnOfferRemove instead of straight to OnRemove, because one offer leaving does not
    // mean that its section leaves.
    Observe(Offers::OnRemove, &ShopScreen::OnOfferRemove);
}

// The section goes only with the last offer that it could show.
void ShopScreen::OnOfferRemove(const Shared<Offer>& offer) {
    // If offers A and B share a category, removing A keeps the section while B can still be shown.
    // Removing B as well then takes it away.
    if (offer->CategoryData && !StateContainsKey(offer->CategoryData)) {
        OnRemove(offer);
    }
}

bool ShopScreen::AddFilter(const Shared<Offer>& offer) const {
    return CanShow(*offer);
}

bool ShopScreen::UpdateFilter(const Shared<Offer>& offer) const {
    // Leaves out ShouldShow on purpose of the next hook: an offer that has just stopped showing
    // must still get through, so that its section can be checked for removal.
    return HasTemplates(*offer);
}

bool ShopScreen::RemoveOnUpdateFilter(const Shared<Offer>& offer) const {
    // Asks about the whole category, not this offer: a sold-out offer keeps its section as long as
    // a neighbour can be shown.
    return !StateContainsKey(offer->CategoryData);
}

std::vector<Shared<Offer>> ShopScreen::GetStates() const {
    return Offers::Instance->State().All();
}

// A section stays while any offer of its category can still be shown.
bool ShopScreen::StateContainsKey(const Ptr<const OfferCategoryRow>& key) const {
    return std::ranges::any_of(Offers::Instance->State(), [&](const Shared<Offer>& offer) {
        return offer->CategoryData == key && CanShow(*offer);
    });
}

OfferCategoryContainer& ShopScreen::CreateLabel(const Shared<Offer>& offer) {
    // Uses CategoryData and its Prefab without a check, relying on HasTemplates in both filters.
    OfferCategoryContainer& container = offer->CategoryData->Prefab.Instantiate(*m_labelParent);
    container.Owner().SetName(offer->CategoryData->IDText);
    return container;
}

void ShopScreen::PrepareLabel(OfferCategoryContainer& label, const Shared<Offer>& offer) {
    // The offer serves only to name the category. The container finds all its offers itself, this
    // one included.
    label.Prepare(offer->CategoryData);
}

void ShopScreen::OnLabelsChanged() {
    std::vector<Ref<OfferCategoryContainer>> containers;
    for (const auto& [category, container] : m_labels) {
        if (container) {
            containers.push_back(container);
        }
    }
    OrderSiblings(std::move(containers), [](const OfferCategoryContainer& container) {
        // Sections without a ShopOrder go to the top, by the same rule as labels within a section.
        return container.Data() ? container.Data()->ShopOrder : std::nullopt;
    });
}
