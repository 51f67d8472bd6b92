/*
 * Turns the state of the account, campaigns, events, inventory, offers and quests into
 * notification badges, each stored under a path. The free functions work out the badge of one
 * record and write it to NotificationBadges. Each feeder class connects them to signals in
 * OnEnable and has a Refresh that goes over the current state again. Apart from AccountBadges, the
 * feeders run Refresh when an instance is joined and then follow single changes.
 */
#include "game/systems/badges/badge_feeders.h"

#include "base/log.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/live_ops/quests.h"

namespace {

using Badge = NotificationBadges::Badge;
using Badges = NotificationBadges::Badges;

constexpr Badge NewBadge{NotificationBadgeType::New, 1};

// Sets those that have a count, or no list when none has.
void SetBadges(const std::string& path, std::vector<Badge> badges) {
    // Lets callers list every kind with its count, even 0. A seen stack with two upgrades passes
    // New 0 and Upgrade 2, and only the Upgrade badge is kept.
    std::erase_if(badges, [](Badge badge) { return badge.Count <= 0; });
    NotificationBadges::Instance->Set(path, badges.empty() ? Badges() : Badges(std::move(badges)));
}

template <class Record>
void ClearBadges(const Shared<Record>& record) {
    // The declared optional lets one template serve both kinds of record: those whose path may be
    // absent and inventory stacks, whose path is a plain string.
    if (const std::optional<std::string> path = record->NotificationPath()) {
        NotificationBadges::Instance->Clear(*path);
    }
}

// One faulty record does not cost the others their badges.
template <class Record>
void ForEach(const RecordTable<Record>& records, void (*update)(const Shared<Record>&)) {
    // Iterates over a copy of the list, so an update that adds or removes records does not disturb
    // the loop, and the shared pointers keep each record alive meanwhile.
    for (const Shared<Record>& record : std::vector(records.All())) {
        Log::Guard([&] { update(record); });
    }
}

void UpdateRankedBadge() {
    const Inventory& inventory = *Inventory::Instance;
    const auto blocks = std::ranges::count_if(inventory.Items(), [](const Shared<InventoryItem>& stack) {
        return static_cast<bool>(stack->Data.As<LevelBlockItemRow>());
    });
    // New once the player owns at least as many defence card stacks as the loadout holds and has
    // neither won nor lost an attack. With a MaxSize of 5, the fifth stack brings the badge and
    // the first counted attack removes it. Without a MaxSize the limit is INT32_MAX, which in
    // practice keeps the badge off.
    const bool isNew = blocks >= InventoryContextRow::LoadoutLevelBlock->MaxSize.value_or(INT32_MAX) &&
                       inventory.Count(StatisticsItemRow::AttackWin) == 0 &&
                       inventory.Count(StatisticsItemRow::AttackLose) == 0;
    // The second argument is the condition for clearing, hence the negation.
    NotificationBadges::Instance->SetOrClear("play/play/multiplayer/ranked", !isNew, NewBadge);
}

// A level that asks for a player level is new again until it is begun.
bool IsNew(const Campaign& campaign) {
    const Ptr<const CampaignLevelRow> step = campaign.CurrentCampaignLevel();
    if (!step || !Account::Instance->IsPlayerLevelRequirementMet(campaign.Data->PlayerLevelRequirement)) {
        return false;
    }
    // The first level stands for the whole step, so Levels must not be empty. With a gate, the
    // badge depends on the gate being met and Progress being 0, even if the campaign was seen;
    // without one, only Seen decides.
    const Ptr<const PlayerLevelRow> gate = step->Levels.front()->PlayerLevelRequirement;
    return gate ? Account::Instance->IsPlayerLevelRequirementMet(gate) && campaign.Progress == 0 : !campaign.Seen();
}

void UpdateCampaignBadge(const Shared<Campaign>& campaign) {
    // A campaign whose data names no notification path gets no badge, even when the record itself
    // yields a path.
    if (const auto path = campaign->NotificationPath(); path && !campaign->Data->NotificationPath.empty()) {
        NotificationBadges::Instance->SetOrClear(*path, !IsNew(*campaign), NewBadge);
    }
}

void UpdateEventBadge(const Shared<Event>& event) {
    const auto path = event->NotificationPath();
    // Only sets the badge. Within this feeder, clearing is done by ClearBadges when the event is
    // removed.
    if (path && !event->Seen() && event->State == Protocol::EventState::Active &&
        Account::Instance->IsPlayerLevelRequirementMet(event->Data->PlayerLevelRequirement)) {
        NotificationBadges::Instance->Set(*path, NewBadge);
    }
}

void UpdateStackBadge(const Shared<InventoryItem>& item) {
    SetBadges(item->NotificationPath(), {{NotificationBadgeType::New, item->Seen() ? 0 : 1},
                                         {NotificationBadgeType::Upgrade, item->AvailableUpgrades()}});
}

void UpdateOfferBadge(const Shared<Offer>& offer) {
    // As with events, an offer that fails the test is left as it is, and removal clears its badge.
    if (const auto path = offer->NotificationPath(); path && !offer->Seen()) {
        NotificationBadges::Instance->Set(*path, NewBadge);
    }
}

void UpdateQuestBadge(const Shared<Quest>& quest) {
    if (const auto path = quest->NotificationPath()) {
        // Both badges can show at once, for a quest that is completed but not yet seen.
        SetBadges(*path, {{NotificationBadgeType::New, quest->Seen() ? 0 : 1},
                          {NotificationBadgeType::Claim, quest->State == Protocol::QuestState::Completed ? 1 : 0}});
    }
}

} // namespace

void AccountBadges::OnEnable() {
    // Needs no signal for joining, because Account::LoadComplete raises OnXPChange. The same
    // signal follows a claimed reward, which lowers the count.
    Observe(Account::OnXPChange, &AccountBadges::Refresh);
}

void AccountBadges::Refresh() {
    const int count = Account::Instance->UnclaimedLevelRewardCount();
    NotificationBadges::Instance->SetOrClear("account/unclaimed_level_rewards", count == 0,
                                             {NotificationBadgeType::Claim, count});
}

void CampaignBadges::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &CampaignBadges::Refresh);
    // Player level requirements decide whether a campaign counts as new, so a new level means
    // testing all of them again.
    Observe(Account::OnPlayerLevelChanged, &CampaignBadges::RefreshCampaigns);
    Observe(Inventory::OnAnyChange, &CampaignBadges::OnItemChange);
    Observe(Campaigns::OnUpdate, &UpdateCampaignBadge);
}

void CampaignBadges::Refresh() {
    UpdateRankedBadge();
    RefreshCampaigns();
}

void CampaignBadges::RefreshCampaigns() {
    ForEach(Campaigns::Instance->State(), &UpdateCampaignBadge);
}

void CampaignBadges::OnItemChange(const Shared<InventoryItem>& item) {
    // The ranked badge depends on card stacks and attack counters, which are all inventory items,
    // so it is tested on each change. The campaigns depend on the inventory only through
    // experience.
    UpdateRankedBadge();
    if (item->TypeID == CurrencyItemRow::Xp->ID) {
        RefreshCampaigns();
    }
}

void EventBadges::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &EventBadges::Refresh);
    Observe(Events::OnAdd, &UpdateEventBadge);
    Observe(Events::OnUpdate, &UpdateEventBadge);
    Observe(Events::OnRemove, &ClearBadges<Event>);
    Observe(Account::OnPlayerLevelChanged, &EventBadges::OnPlayerLevelChanged);
}

void EventBadges::Refresh() {
    ForEach(Events::Instance->State(), &UpdateEventBadge);
}

void EventBadges::OnPlayerLevelChanged() {
    for (const Shared<Event>& event : std::vector(Events::Instance->State().All())) {
        // Events without a level requirement cannot be affected by a new level and are skipped, as
        // are those that have no data row.
        if (event->Data && event->Data->PlayerLevelRequirement) {
            UpdateEventBadge(event);
        }
    }
}

void InventoryBadges::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &InventoryBadges::Refresh);
    Observe(Inventory::OnAdd, &UpdateStackBadge);
    // The lambda drops the signal's second argument, which UpdateStackBadge does not take.
    Observe(Inventory::OnUpdateLevel, [](const Shared<InventoryItem>& item, auto) { UpdateStackBadge(item); });
    Observe(Inventory::OnMove, &InventoryBadges::OnMove);
    Observe(Inventory::OnUpdateCount, &InventoryBadges::OnUpdateCount);
    Observe(Inventory::OnRemove, &ClearBadges<InventoryItem>);
}

void InventoryBadges::Refresh() {
    ForEach(Inventory::Instance->Items(), &UpdateStackBadge);
}

void InventoryBadges::OnMove(const Shared<InventoryItem>& item, int oldContext, int) {
    // The path contains the context, so the old one has to be rebuilt from oldContext. When item
    // 42 moves from context 3 to 7, the badge under 3/42 is cleared before the one for the new
    // place is set; otherwise it would stay behind.
    NotificationBadges::Instance->Clear(
        fmt::format("{}/{}/{}", InventoryItem::NotificationPathRoot, oldContext, item->ItemID));
    UpdateStackBadge(item);
}

// Every upgrade costs gold.
void InventoryBadges::OnUpdateCount(const Shared<InventoryItem>& item, std::optional<int>) {
    // A change in gold can alter the available upgrades of any stack, so all are gone over again.
    // For other items only the changed stack is updated.
    item->TypeID == CurrencyItemRow::Gold->ID ? Refresh() : UpdateStackBadge(item);
}

void OfferBadges::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &OfferBadges::Refresh);
    Observe(Offers::OnAdd, &UpdateOfferBadge);
    // ClearBadges finds the badge through the path of the removed record, so that record must
    // still be able to give its path.
    Observe(Offers::OnRemove, &ClearBadges<Offer>);
}

void OfferBadges::Refresh() {
    ForEach(Offers::Instance->State(), &UpdateOfferBadge);
}

void QuestBadges::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &QuestBadges::Refresh);
    Observe(Quests::OnAdd, &UpdateQuestBadge);
    // Runs the same function as OnAdd: SetBadges replaces the whole list, so a quest that has just
    // been completed gains its Claim badge and one that has been seen loses its New badge.
    Observe(Quests::OnUpdate, &UpdateQuestBadge);
    Observe(Quests::OnRemove, &ClearBadges<Quest>);
}

void QuestBadges::Refresh() {
    ForEach(Quests::Instance->State(), &UpdateQuestBadge);
}
