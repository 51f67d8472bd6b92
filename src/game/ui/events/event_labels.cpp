/*
 * Draws the entries of the event list, from the shared title and state visuals to variants for
 * campaigns, competitions, minigames and quests. A list filters events, instantiates the template
 * named by the event's UI row and calls `Prepare`, which stores the event and calls the virtual
 * `Refresh`. After that, entries follow the update signals they observe and refresh again when
 * their own event, campaign, minigame or quests are concerned. `Refresh` therefore runs many times
 * on one entry, so variants that build child objects clear the old ones first. The two lists
 * differ in which events they accept and how they order them.
 */
#include "game/ui/events/event_labels.h"

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/minigames.h"
#include "game/systems/live_ops/quests.h"
#include "game/ui/battle/play/campaign_label.h"
#include "game/ui/battle/play/play_view.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/common/popups/show_info_view.h"
#include "game/ui/events/event_views.h"
#include "game/ui/events/quests.h"
#include "game/ui/events/wheel_of_fortune.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/items/item_label_base.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/time/countdowns.h"

namespace {

// Null both when the event has no data row and when that row has no UI row, so a non-null result
// also proves that `e.Data` is set.
Ptr<const EventUIRow> UIOf(const Event& e) {
    return e.Data ? e.Data->EventUI : nullptr;
}

void SetBadge(const Ref<NotificationBadge>& badge, const Shared<Event>& e) {
    if (badge) {
        const auto path = e->NotificationPath();
        // An event without a path gets an empty list, which replaces whatever path the badge held
        // before.
        badge->SetPath(path ? std::vector{*path} : std::vector<std::string>{});
    }
}

void PrepareRoad(QuestsRoadList& road, const Shared<Event>& e) {
    road.MaxRequirement = QuestsRoadList::LengthOf(*e);
    road.Prepare(e);
}

void PrepareTopThree(const Ref<EventLeaderboardPlayerList>& list, const Shared<Event>& e) {
    if (list && e->Data && e->Data->Leaderboard) {
        list->Prepare(e, false, 3);
    }
}

std::optional<int> IndexOf(const Event& e) {
    const auto ui = UIOf(e);
    return ui ? ui->Index : std::nullopt;
}

// An absent index comes before every present one.
bool IndexBefore(const Event& a, const Event& b) {
    const auto x = IndexOf(a), y = IndexOf(b);
    // Presence is compared before value, so an absent index and a present 0 stay distinct, with
    // the absent one first. Two absent indices compare as 0 < 0, which is false both ways, so they
    // count as equal, as a sort requires.
    return x.has_value() != y.has_value() ? !x.has_value() : x.value_or(0) < y.value_or(0);
}

void PlaceInOrder(std::vector<Shared<Event>> order, const tsl::ordered_map<Shared<Event>, Ref<EventLabel>>& labels) {
    int position = 0;
    for (const Shared<Event>& e : order) {
        // The position moves on only when a label is found, so events without one leave no gap:
        // with labels for the first and third of three events, these get positions 0 and 1.
        if (const auto found = labels.find(e); found != labels.end() && found->second) {
            found->second->Owner().SetSiblingIndex(position++);
        }
    }
}

} // namespace

// The title.

void EventTitleLabel::Prepare(Shared<Event> e) {
    m_event = std::move(e);
    SetBadge(m_notificationBadge, m_event);
    if (m_event->Data) {
        m_textTitle->SetTextID(m_event->Data->Title);
    }
    if (m_infoButton) {
        const auto ui = UIOf(*m_event);
        const bool info = ui && !ui->InfoDescription.empty();
        m_infoButton->Owner().SetActive(info);
        if (info) {
            // `Data` needs no check of its own here, because `info` is true only when `UIOf` found
            // a row through it.
            m_infoButton->Prepare(m_event->Data->Title, ui->InfoDescription);
        }
    }
    Refresh();
}

void EventTitleLabel::Refresh() {
    if (!m_event) {
        return;
    }
    using Protocol::EventState;
    using Zarn::UIUtils::TimeFormat;
    m_announcedContent->SetActive(m_event->State == EventState::Announced);
    m_activeContent->SetActive(m_event->State == EventState::Active);
    m_endedContent->SetActive(m_event->State == EventState::Ended);
    // The timers are set whatever the state is; the state decides only which content is visible.
    m_announcedTimer->Prepare(m_event->StartTime, TimeFormat::DoubleStamp);
    const auto ui = UIOf(*m_event);
    m_activeTimer->Prepare(ui ? ui->EndText : std::string(), m_event->EndTime, TimeFormat::DoubleStamp);
    m_endedTimer->Prepare(m_event->RemoveTime, TimeFormat::DoubleStamp);
}

void EventTitleLabel::OnEnable() {
    Observe(Events::OnUpdate, &EventTitleLabel::OnEventUpdate);
}

void EventTitleLabel::OnEventUpdate(const Shared<Event>& e) {
    // Compares the object, not the ID. An event sent again as a new object is handled by the list,
    // which replaces the whole entry.
    if (e == m_event) {
        Refresh();
    }
}

// The base entry.

void EventLabel::Prepare(Shared<Event> e) {
    m_event = std::move(e);
    m_titleLabel->Prepare(m_event);
    SetBadge(m_notificationBadgeNew, m_event);
    SetBadge(m_notificationBadge, m_event);
    // As `Refresh` is virtual, a subclass's override already runs here, before the rest of that
    // subclass's own `Prepare`. Overrides must cope with members that are not yet filled in.
    Refresh();
}

void EventLabel::Refresh() {
    if (!m_event) {
        return;
    }
    for (const StateVisuals& visuals : m_states) {
        const bool current = visuals.State == m_event->State;
        for (const Ref<Object>& content : visuals.Content) {
            // Entries are applied in order, so an object listed under two states ends up as the
            // later entry sets it.
            content->SetActive(current);
        }
        if (m_layoutElement && current) {
            m_layoutElement->SetPreferredHeight(visuals.Height);
        }
    }
    const auto requirement = m_event->Data ? m_event->Data->PlayerLevelRequirement : nullptr;
    if (m_contentLocked && requirement) {
        const auto level = Account::Instance->CurrentLevel();
        // An unknown player level counts as locked. With a requirement of 5, level 4 is locked and
        // level 5 is open.
        m_contentLocked->SetActive(!level || level->Level < requirement->Level);
        m_textLocked->SetArguments(requirement->Level);
    }
}

void EventLabel::OnEnable() {
    Observe(Events::OnUpdate, &EventLabel::OnEventUpdate);
    // Enabling can come before `Prepare`, in which case `Refresh` finds no event and returns.
    Refresh();
}

void EventLabel::OnEventUpdate(const Shared<Event>& e) {
    if (e == m_event) {
        Refresh();
    }
}

void EventLabel::MarkSeen() const {
    if (m_event) {
        m_event->SetSeen();
    }
}

// Playable entries.

Shared<Campaign> EventLabelPlayable::FirstCampaign() const {
    // Null when there is no event, no campaign system yet, or no campaign with this event's ID;
    // callers check for it.
    if (!m_event || !Campaigns::Instance) {
        return nullptr;
    }
    const int64_t id = m_event->EventID;
    return Campaigns::Instance->State().FindFirst([id](const Campaign& c) { return c.EventID == id; });
}

void EventLabelPlayable::Refresh() {
    EventLabel::Refresh();
    if (!m_event) {
        return;
    }
    using Protocol::EventState;
    if (m_event->State == EventState::Announced || m_event->State == EventState::Ended) {
        m_campaignLabel->Owner().SetActive(false);
    } else if (m_event->State == EventState::Active) {
        m_campaignLabel->Owner().SetActive(true);
        // An active event's campaign may not be there yet. `Campaigns_OnAdd` then fills the card
        // in when it arrives.
        if (const auto campaign = FirstCampaign()) {
            m_campaign = campaign;
            m_campaignLabel->Prepare(campaign);
        }
    }
}

void EventLabelPlayable::Campaigns_OnAdd(const Shared<Campaign>& campaign) {
    // Matched by event ID, since `m_campaign` may still be null at this point. Updates can compare
    // the object itself, because by then it has been stored.
    if (m_event && campaign->EventID == m_event->EventID) {
        m_campaign = campaign;
        m_campaignLabel->Prepare(campaign);
        Refresh();
    }
}

void EventLabelPlayable::Campaigns_OnUpdate(const Shared<Campaign>& campaign) {
    if (campaign == m_campaign) {
        Refresh();
    }
}

void EventLabelPlayable::OnEnable() {
    EventLabel::OnEnable();
    Observe(Campaigns::OnAdd, [this](const Shared<Campaign>& c) { Campaigns_OnAdd(c); });
    Observe(Campaigns::OnUpdate, [this](const Shared<Campaign>& c) { Campaigns_OnUpdate(c); });
    Refresh();
}

void EventLabelPlayable::OnDisable() {
    // The event is marked as seen when the entry goes out of use, not when it appears, so its new
    // mark can stay while the player looks at it.
    MarkSeen();
}

void EventParentLabel::Prepare(Shared<Event> e) {
    // Passes a copy, because `e` is needed again for the child list below.
    EventLabel::Prepare(e);
    m_stateHandler->Prepare(std::move(e));
}

void EventLabelButtonLeaderboards::OnClick() {
    EventLeaderboardView::Open(m_event);
}

void EventLabelButtonPlayable::Prepare(Shared<Event> e) {
    EventLabel::Prepare(std::move(e));
    const int64_t id = m_event->EventID;
    if (const auto campaign =
            Campaigns::Instance->State().FindFirst([id](const Campaign& c) { return c.EventID == id; })) {
        m_campaign = campaign;
    }
    // The refresh inside the base `Prepare` ran before the campaign was looked up, so the progress
    // text needs this second one.
    Refresh();
}

void EventLabelButtonPlayable::Refresh() {
    EventLabel::Refresh();
    if (m_campaign && m_campaign->Data) {
        // `LastCompleted` counts from zero here: a value of 2 in a campaign of 10 levels shows
        // "3/10".
        m_textProgress->SetText(
            fmt::format("{}/{}", m_campaign->LastCompleted + 1, m_campaign->CurrentCampaignLevels().size()));
    }
}

void EventLabelButtonPlayable::OnEnable() {
    EventLabel::OnEnable();
    // This class derives from `EventLabel` directly and keeps its own `m_campaign`, so it has to
    // observe the campaigns itself instead of inheriting that from `EventLabelPlayable`.
    Observe(Campaigns::OnAdd, [this](const Shared<Campaign>& c) {
        if (m_event && c->EventID == m_event->EventID) {
            m_campaign = c;
            Refresh();
        }
    });
    Observe(Campaigns::OnUpdate, [this](const Shared<Campaign>& c) {
        if (c == m_campaign) {
            Refresh();
        }
    });
}

void EventLabelButtonPlayable::OnClick() {
    EventPlayableView::Open(m_event);
}

void EventLabelButtonQuests::OnClick() {
    EventQuestsView::Open(m_event);
}

void EventLabelButtonShop::OnClick() {
    EventShopView::Open(m_event);
}

// Competitions.

void EventLabelCompetitionCampaign::Prepare(Shared<Event> e) {
    EventLabel::Prepare(e);
    PrepareRoad(*m_questsList, e);
    PrepareTopThree(m_leaderboardList, e);
    RefreshRoad();
}

void EventLabelCompetitionCampaign::OnEnable() {
    EventLabelPlayable::OnEnable();
    Observe(Quests::OnUpdate, [this](const Shared<Quest>& quest) {
        // Any quest of this event refreshes the whole road, so the match is on the event ID and no
        // single quest is remembered.
        if (m_event && quest->EventID == m_event->EventID) {
            RefreshRoad();
        }
    });
    RefreshRoad();
}

void EventLabelCompetitionCampaign::RefreshRoad() {
    if (m_event) {
        m_questsList->RefreshQuests(m_event);
    }
}

void EventLabelCompetitionCampaign::OpenLeaderboard() {
    EventLeaderboardView::Open(m_event);
}

void EventLabelCompetitionSkillCampaign::Refresh() {
    // Runs first because it is what finds `m_campaign`, whose data supplies the card levels below.
    EventLabelPlayable::Refresh();
    if (!m_campaign || !m_campaign->Data) {
        return;
    }
    // Without this, every campaign or event update would add another copy of the deck.
    m_deckParent->DestroyChildren();
    std::vector<Shared<InventoryItem>> deck;
    for (const Shared<InventoryItem>& item : Inventory::Instance->Items()) {
        if (item->Context == InventoryContextRow::LoadoutProjectile->ID) {
            deck.push_back(item);
        }
    }
    // The inventory's own order is not relied on; the cards follow the items' `Index`.
    std::ranges::sort(deck, {}, &InventoryItem::Index);
    for (const Shared<InventoryItem>& item : deck) {
        Card::Create(*m_deckParent).Prepare(item->Data, m_campaign->Data->CardLevelOverride, std::nullopt);
    }
}

void EventLabelCompetitionEternal::Prepare(Shared<Event> e) {
    EventLabel::Prepare(e);
    PrepareRoad(*m_questsList, e);
    PrepareTopThree(m_leaderboardList, e);
    RefreshRoad();
}

void EventLabelCompetitionEternal::OnEnable() {
    // The base here is `EventLabel`, not `EventLabelPlayable`, so there are no campaign observers,
    // and marking the event as seen needs an `OnDisable` of its own.
    EventLabel::OnEnable();
    Observe(Quests::OnUpdate, [this](const Shared<Quest>& quest) {
        if (m_event && quest->EventID == m_event->EventID) {
            RefreshRoad();
        }
    });
    RefreshRoad();
}

void EventLabelCompetitionEternal::OnDisable() {
    MarkSeen();
}

void EventLabelCompetitionEternal::RefreshRoad() {
    if (m_event) {
        m_questsList->RefreshQuests(m_event);
    }
}

void EventLabelCompetitionEternal::OpenLeaderboard() {
    EventLeaderboardView::Open(m_event);
}

void EventLabelCompetitionEternal::GoToEternal() {
    // Climbs from the direct parent towards the root and stops at the first ancestor through which
    // a `PlayView` is found. If there is none, the call does nothing.
    for (Object* parent = Owner().Parent(); parent; parent = parent->Parent()) {
        if (PlayView* view = parent->Find<PlayView>()) {
            view->GoToEternal();
            return;
        }
    }
}

// Daily levels.

void EventLabelDailyLevels::Refresh() {
    if (!m_event) {
        return;
    }
    using Protocol::EventState;
    if (m_event->State == EventState::Announced || m_event->State == EventState::Ended) {
        m_campaignLabel->Owner().SetActive(false);
        m_campaignBossLabel->Owner().SetActive(false);
    } else if (m_event->State == EventState::Active) {
        if (const auto campaign = FirstCampaign()) {
            m_campaign = campaign;
            m_campaignLabel->Prepare(campaign);
            m_campaignBossLabel->Prepare(campaign);
            // Both cards are prepared with the same campaign and the two conditions are opposites,
            // so exactly one is visible: a `LastCompleted` of 4 shows the normal card, 5 the boss
            // card.
            m_campaignLabel->Owner().SetActive(!ShowsBoss(campaign->LastCompleted));
            m_campaignBossLabel->Owner().SetActive(ShowsBoss(campaign->LastCompleted));
        }
    }
    if (m_campaign) {
        // The stored tier counts from zero and the shown one from one, a missing index being shown
        // as tier 1. With three tiers, index 1 shows tier 2 and the next-tier hint; index 2 shows
        // tier 3 without it, since 3 < 3 is false. Without campaign data the tier count is 0,
        // which hides the hint too.
        const int tier = m_campaign->TierIndex.value_or(0) + 1;
        m_textTier->SetArguments(tier);
        const int tiers = m_campaign->Data ? static_cast<int>(m_campaign->Data->Tiers.size()) : 0;
        m_textNextTier->SetActive(tier < tiers);
    }
}

// Replaces the base version so that the boss card is prepared along with the normal one.
void EventLabelDailyLevels::Campaigns_OnAdd(const Shared<Campaign>& campaign) {
    if (m_event && campaign->EventID == m_event->EventID) {
        m_campaign = campaign;
        m_campaignLabel->Prepare(campaign);
        m_campaignBossLabel->Prepare(campaign);
        Refresh();
    }
}

// Minigames.

void EventLabelMinigame::Refresh() {
    EventLabel::Refresh();
    if (!m_event) {
        return;
    }
    SetBadge(m_notification, m_event);
    const int64_t id = m_event->EventID;
    // Looked up anew on every refresh, so the member turns null when no minigame belongs to the
    // event, and `OnClick` then does nothing.
    m_minigame = Minigames::Instance->State().FindFirst([id](const Minigame& m) { return m.EventID == id; });
    if (!m_minigame || !m_minigame->Data) {
        return;
    }
    m_mainPrizeParent->DestroyChildren();
    const auto prizes = m_minigame->Data->Prizes;
    if (!prizes) {
        return;
    }
    std::vector<Ptr<const ItemRow>> shown;
    for (const int index : m_minigame->Data->MainPrizeIndices) {
        const auto prize = std::ranges::find(prizes->Contents, std::optional(index), &BundleContentRow::Index);
        // Skips an index that no row carries, a row without an item, and an item already shown. If
        // indices 1 and 4 lead to the same item, it appears once, with the multiplier of whichever
        // index is listed first.
        if (prize == prizes->Contents.end() || !(*prize)->Item ||
            std::ranges::find(shown, (*prize)->Item) != shown.end()) {
            continue;
        }
        shown.push_back((*prize)->Item);
        // A missing multiplier counts as 1, and the cast drops any fraction, so 2.5 becomes 2.
        const int count = static_cast<int>((*prize)->Multiplier.value_or(1));
        ItemLabelBase::Create((*prize)->Item, count, *m_mainPrizeParent,
                              {.showName = false, .showCount = false, .showSubtitle = false});
    }
}

void EventLabelMinigame::OnEnable() {
    EventLabel::OnEnable();
    Observe(Minigames::OnAdd, &EventLabelMinigame::Minigames_OnAdd);
    Observe(Minigames::OnUpdate, &EventLabelMinigame::Minigames_OnUpdate);
}

void EventLabelMinigame::Minigames_OnAdd(const Shared<Minigame>& minigame) {
    // Matched by event ID, because before the minigame is added `m_minigame` is null and there is
    // no object to compare.
    if (m_event && minigame->EventID == m_event->EventID) {
        Refresh();
    }
}

void EventLabelMinigame::Minigames_OnUpdate(const Shared<Minigame>& minigame) {
    if (minigame == m_minigame) {
        Refresh();
    }
}

void EventLabelMinigame::OnClick() {
    // Other types of minigame have no view to open from here, so a click on them has no effect.
    if (m_minigame && m_minigame->Data && m_minigame->Data->Type == MinigameRow::MinigameType::WheelOfFortune) {
        WheelOfFortuneView::Open(m_event, m_minigame);
    }
}

// Quests.

void EventLabelQuests::Prepare(Shared<Event> e) {
    EventLabel::Prepare(e);
    m_questsList->Prepare(std::move(e));
}

void EventLabelQuests::OnDisable() {
    MarkSeen();
}

void EventLabelQuestsLeaderboard::Prepare(Shared<Event> e) {
    EventLabel::Prepare(e);
    m_questsList->Prepare(e);
    // Without a UI row the description text is left as it was.
    if (const auto ui = UIOf(*e)) {
        m_textDescription->SetTextID(ui->InfoDescription);
    }
}

void EventLabelQuestsLeaderboard::OnDisable() {
    MarkSeen();
}

void EventLabelQuestsLeaderboard::OpenLeaderboard() {
    EventLeaderboardView::Open(m_event);
}

// The lists.

bool EventLabelListBase::HasEntry(const Event& e) {
    // Both lists use this in `AddFilter`, and `CreateLabel` depends on it: it dereferences the UI
    // row and instantiates the template without checking either.
    const auto ui = UIOf(e);
    return ui && ui->ListPrefab;
}

void EventLabelListBase::AddUpdateListeners() {
    Observe(Events::OnAdd, &EventLabelListBase::OnAddEvent);
    Observe(Events::OnUpdate, [this](const Shared<Event>& e) { OnUpdate(e); });
    Observe(Events::OnRemove, [this](const Shared<Event>& e) { OnRemove(e); });
}

// An event sent again is a new object under the same ID: its old entry goes first.
void EventLabelListBase::OnAddEvent(const Shared<Event>& e) {
    // The old keys are collected first because removing an entry while looping over `m_labels`
    // could invalidate the loop's iterators.
    std::vector<Shared<Event>> stale;
    for (const auto& [key, label] : m_labels) {
        if (key != e && key->EventID == e->EventID) {
            stale.push_back(key);
        }
    }
    for (const Shared<Event>& key : stale) {
        OnRemove(key);
    }
    OnAdd(e);
}

std::vector<Shared<Event>> EventLabelListBase::GetStates() const {
    return {Events::Instance->State().begin(), Events::Instance->State().end()};
}

bool EventLabelListBase::StateContainsKey(const Shared<Event>& key) const {
    // Finding the ID is not enough: if the system now holds a newer object under the same ID, the
    // old key counts as gone.
    return Events::Instance->Get(key->EventID) == key;
}

EventLabel& EventLabelListBase::CreateLabel(const Shared<Event>& e) {
    return UIOf(*e)->ListPrefab.Instantiate(*m_labelParent);
}

void EventLabelListBase::PrepareLabel(EventLabel& label, const Shared<Event>& e) {
    label.Prepare(e);
}

void EventsList::Sort(std::vector<Shared<Event>>& events) {
    std::ranges::stable_sort(events, [](const Shared<Event>& a, const Shared<Event>& b) {
        // Activity outweighs the start time. An announced event starting on day 1 and active ones
        // from days 3 and 2 come out as the active one from day 2, the active one from day 3, then
        // the announced one.
        const bool activeA = a->State == Protocol::EventState::Active;
        const bool activeB = b->State == Protocol::EventState::Active;
        if (activeA != activeB) {
            return activeA;
        }
        if (a->StartTime != b->StartTime) {
            return a->StartTime < b->StartTime;
        }
        return IndexBefore(*a, *b);
    });
}

bool EventsList::AddFilter(const Shared<Event>& e) const {
    // Events with a parent are left out here, as `EventChildLabels` shows them inside the parent's
    // entry.
    return HasEntry(*e) && !e->ParentID;
}

void EventsList::OnLabelsChanged() {
    std::vector<Shared<Event>> order;
    for (const auto& [key, label] : m_labels) {
        order.push_back(key);
    }
    // The map's keys are copied and sorted apart from it, so `m_labels` keeps its own order and
    // just the scene objects move.
    Sort(order);
    PlaceInOrder(std::move(order), m_labels);
}

void EventChildLabels::Prepare(Shared<Event> e) {
    // Has to be set before `OnInit`, since `AddFilter` rejects every event while there is no
    // parent.
    m_parentEvent = std::move(e);
    OnInit();
}

bool EventChildLabels::AddFilter(const Shared<Event>& e) const {
    // An event without a parent has an empty `ParentID`, which never equals an ID, so top-level
    // events stay out.
    return HasEntry(*e) && m_parentEvent && e->ParentID == m_parentEvent->EventID;
}

void EventChildLabels::OnLabelsChanged() {
    std::vector<Shared<Event>> order;
    for (const auto& [key, label] : m_labels) {
        order.push_back(key);
    }
    // State and start time play no part among children. Those with equal or absent indices keep
    // the order they have in `m_labels`.
    std::ranges::stable_sort(order, [](const Shared<Event>& a, const Shared<Event>& b) { return IndexBefore(*a, *b); });
    PlaceInOrder(std::move(order), m_labels);
}
