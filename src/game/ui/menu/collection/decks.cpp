/*
 * Shows the equipped cards in decks of slots, carries out swaps, and sums the stats of each
 * loadout. OnCreate gives each slot a context and an index, and the slot then reads its own stack
 * from the inventory and redraws on inventory events. A swap takes two steps: SetPendingSwap
 * stores a card and lights the slots, then SwapPendingWith or MovePendingTo finishes the job,
 * unless a press elsewhere cancels it. The deck subclasses differ in their context and in what
 * Refresh displays. DefenseScreen can also refill the defence loadout at random.
 */
#include "game/ui/menu/collection/decks.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/battle/hero/player.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/common/labels/stat_label.h"
#include "game/ui/menu/cards/card.h"
#include "zarn/core/stats.h"
#include "zarn/core/utils/random_picks.h"

namespace {

constexpr TweenOptions ScrollToTop{.duration = 0.25f, .ease = Ease::InOutSine};

using StatSet = Zarn::Stats<Ptr<const StatAttributeRow>>;

// Returns a separate list in slot order, so a caller may move items while looping over it. A null
// context gives an empty list.
std::vector<Shared<InventoryItem>> ItemsIn(Ptr<const InventoryContextRow> context) {
    std::vector<Shared<InventoryItem>> items;
    for (const Shared<InventoryItem>& item : Inventory::Instance->Items()) {
        if (context && item->Context == context->ID) {
            items.push_back(item);
        }
    }
    std::ranges::sort(items, {}, [](const Shared<InventoryItem>& item) { return item->Index; });
    return items;
}

void AddStat(StatSet& stats, Ptr<const StatRow> stat, float value) {
    // A stat without an attribute has nothing to be summed under and is skipped.
    if (stat && stat->Attribute) {
        stats.Add(stat->Attribute, stat->Operation, value, stat->Priority);
    }
}

// One label for each attribute, in the order of the attributes' first appearance.
void ShowStats(const StatSet& stats, Object& parent) {
    parent.DestroyChildren();
    for (const auto& [attribute, value] : stats.Values()) {
        StatLabel::Create(parent).Prepare(attribute, value, std::nullopt, StatLabel::ValueType::From, false);
    }
}

template <class TRow>
Ptr<const TRow> StatsAt(const Zarn::RowRefs<TRow>& rows, std::optional<int> level) {
    for (const Ptr<const TRow> row : rows) {
        if (level && row->Level == *level) {
            return row;
        }
    }
    return nullptr;
}

void ShowHeroHP(StatLabel& label) {
    // Stays 0 when the lookup below throws, so the label still gets a number.
    float hp = 0;
    try {
        hp = Player::GetCombinedHP();
    } catch (const std::exception&) {
        // No hero is equipped yet.
    }
    label.Prepare(StatRow::HP, hp, std::nullopt, StatLabel::ValueType::From, false);
}

} // namespace

// --- CardSlot ---

void CardSlot::Prepare(Deck& deck, Ptr<const InventoryContextRow> context, int index) {
    m_deck = deck;
    m_context = context;
    m_index = index;
    // The card's menu uses this deck to start a swap.
    m_card->TargetDeck = deck;
    Refresh();
}

void CardSlot::Refresh() {
    // A slot that has no context yet is treated as empty.
    const Shared<InventoryItem> item = m_context ? Inventory::Instance->GetByIndex(m_context, m_index) : nullptr;
    if (!item || !item->Data) {
        m_card->Owner().SetActive(false);
        return;
    }
    m_card->Prepare(item, item->Data);
    // This makes CardUI treat the card as in the deck, so it does not offer Use.
    m_card->Equipped = true;
    m_card->TargetContext = m_context;
    m_card->Owner().SetActive(true);
}

void CardSlot::SetHighlighted(bool highlighted) {
    m_highlight->SetActive(highlighted);
    m_animation->Play(highlighted ? m_clipHighlighted : m_clipReset);
}

// Takes another card from the same loadout, never the slot's own card or one without a stack.
bool CardSlot::Accepts(const Card& card) const {
    return &card != m_card.Get() && card.Item() && m_context && card.Item()->Context == m_context->ID;
}

void CardSlot::OnPointerClick(PointerEvent&) {
    // Without a pending card, a click on the slot does nothing here.
    if (m_deck && m_deck->PendingSwap) {
        m_deck->MovePendingTo(m_context, m_index);
    }
}

void CardSlot::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &CardSlot::Refresh);
    Observe(Inventory::OnAdd, &CardSlot::OnAddOrRemove);
    Observe(Inventory::OnRemove, &CardSlot::OnAddOrRemove);
    Observe(Inventory::OnMove, &CardSlot::OnMove);
    // A negative index names no place in the inventory, so there is nothing to read yet.
    if (m_index >= 0) {
        Refresh();
    }
}

void CardSlot::OnAddOrRemove(const Shared<InventoryItem>& item) {
    if (IsHere(item->Context, item->Index)) {
        Refresh();
    }
}

void CardSlot::OnMove(const Shared<InventoryItem>& item, int oldContext, int oldIndex) {
    // Both ends of the move are tested. When an item goes from index 2 to index 5, slots 2 and 5
    // redraw and slot 3 does not; testing the new place alone would leave the old card standing in
    // slot 2.
    if (IsHere(item->Context, item->Index) || IsHere(oldContext, oldIndex)) {
        Refresh();
        // Stopping first lets the clip start again when a second move arrives while it is still
        // playing.
        m_cardMoveAnimation->Stop();
        m_cardMoveAnimation->Play(m_clipOnEquip);
    }
}

bool CardSlot::IsHere(int context, int index) const {
    // Index values repeat across contexts, so the context has to match as well.
    return m_context && context == m_context->ID && index == m_index;
}

// --- Deck ---

int Deck::CountIn(Ptr<const InventoryContextRow> context) {
    // Counts stacks, not copies: one stack of 10 copies counts as 1. A null context gives 0.
    return static_cast<int>(std::ranges::count_if(Inventory::Instance->Items(), [&](const Shared<InventoryItem>& item) {
        return context && item->Context == context->ID;
    }));
}

// Passing null drops the pending card and turns the highlights off.
void Deck::SetPendingSwap(Card* card) {
    PendingSwap = card;
    // OnFrame skips this frame, because the press that chose the card would otherwise cancel the
    // swap at once.
    m_pendingSinceFrame = Time::FrameCount();
    ShowHighlights(card != nullptr);
    if (card) {
        // Scrolls only when the card sits in a vertical list; a card without such a parent skips
        // this.
        if (ScrollView* list = card->Owner().FindInParents<ScrollView>(); list && list->m_vertical) {
            Tween::Value(list, list->NormalizedPosition(1), 1.0f, ScrollToTop,
                         [list](float position) { list->SetNormalizedPosition(1, position); });
        }
    }
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnDeckHighlighted, false);
}

void Deck::SwapPendingWith(Card& card) {
    // The pending card is cleared before the inventory call, so handlers that run during the swap
    // find nothing pending. It also ends the pending state when the check below fails.
    const Ref<Card> pending = std::exchange(PendingSwap, nullptr);
    ShowHighlights(false);
    // Either may have lost its stack to a join, or never have had one.
    if (pending && pending->Item() && card.Item()) {
        Inventory::Instance->SwapItems(pending->Item(), card.Item());
    }
}

void Deck::MovePendingTo(Ptr<const InventoryContextRow> context, int index) {
    const Ref<Card> pending = std::exchange(PendingSwap, nullptr);
    ShowHighlights(false);
    if (pending && pending->Item() && context) {
        // Passes the index of the chosen slot, whereas CardUI::Use names only the context.
        Inventory::Instance->MoveItem(pending->Item(), context, index);
    }
}

bool Deck::Accepts(const Card& card) const {
    return card.Item() && Context() && card.Item()->Context == Context()->ID;
}

void Deck::OnCreate() {
    for (size_t index = 0; index < m_slots.size(); ++index) {
        // A slot's position in m_slots becomes its inventory index, so reordering the list changes
        // which stack each slot shows.
        m_slots[index]->Prepare(*this, Context(), static_cast<int>(index));
    }
}

void Deck::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &Deck::Refresh);
    Observe(Inventory::OnMove, &Deck::OnMove);
    Observe(Inventory::OnUpdateLevel, &Deck::OnUpdateLevel);
    // Refresh resolves to the subclass, so each deck draws its own summary here.
    Refresh();
}

void Deck::OnFrame() {
    if (!PendingSwap) {
        // The pending card was destroyed while it waited.
        if (m_highlighted) {
            ShowHighlights(false);
        }
        return;
    }
    // The swap stays pending in the frame it began, while nothing is pressed, and all through a
    // tutorial.
    if (Time::FrameCount() == m_pendingSinceFrame || !Input::WasPressed(PointerButton::Left) ||
        TutorialManager::InTutorial()) {
        return;
    }
    const Vec2 pointer = Input::PointerPosition();
    // A press on a slot is left to the slot's click handler. Clearing the pending card here could
    // take it away before that handler uses it.
    for (const Ref<CardSlot>& slot : m_slots) {
        if (slot->Owner().GetRect().LocalRect().Contains(slot->Owner().GetRect().FromScreen(pointer))) {
            return;
        }
    }
    PendingSwap = nullptr;
    ShowHighlights(false);
}

void Deck::OnMove(const Shared<InventoryItem>& item, int oldContext, int) {
    // The old context counts too, or a card leaving the deck would stay in the sums.
    if (Context() && (item->Context == Context()->ID || oldContext == Context()->ID)) {
        Refresh();
    }
}

void Deck::OnUpdateLevel(const Shared<InventoryItem>& item, std::optional<int>) {
    if (Context() && item->Context == Context()->ID) {
        Refresh();
    }
}

void Deck::ShowHighlights(bool highlighted) {
    // Remembered apart from PendingSwap, so OnFrame can still turn the lights off once the pending
    // card is gone.
    m_highlighted = highlighted;
    for (const Ref<CardSlot>& slot : m_slots) {
        slot->SetHighlighted(highlighted);
    }
}

// --- The decks ---

Ptr<const InventoryContextRow> DefenseDeck::Context() const {
    return InventoryContextRow::LoadoutLevelBlock;
}

void DefenseDeck::OnEnable() {
    // The base call registers the inventory events and runs the first Refresh; without it the deck
    // would not follow its loadout.
    Deck::OnEnable();
    Observe(Account::OnRatingChange, &DefenseDeck::ShowBuff);
    ShowBuff();
}

void DefenseDeck::ShowBuff() {
    const Ptr<const ArenaRow> arena = Account::Instance->CurrentArena();
    // Tests that a buff is present, not its size, so a buff of 0 would still show the label.
    const bool buffed = arena && arena->DefenseHPBuff;
    m_buffsContent->SetActive(buffed);
    if (buffed) {
        m_buffLabel->Prepare(*arena->DefenseHPBuff);
    }
}

void DefenseDeck::Refresh() {
    const std::vector<Shared<InventoryItem>> items = ItemsIn(Context());
    m_contentEmpty->SetActive(items.empty());
    m_practiceButton->SetActive(!items.empty());

    const Ptr<const ArenaRow> arena = Account::Instance->CurrentArena();
    // The buff is a fraction added to 1, and no arena or no buff gives 0.
    const float buff = arena ? arena->DefenseHPBuff.value_or(0) : 0;
    StatSet stats;
    for (const Shared<InventoryItem>& item : items) {
        const auto card = item->Data.As<LevelBlockItemRow>();
        if (!card || !card->LevelBlock) {
            continue;
        }
        for (const Ptr<const LevelBlockStatRow> row : card->LevelBlock->Stats) {
            // Two empty levels compare equal, so without the first test a row without a level
            // would match a stack without one.
            if (row->Level && row->Level == item->Level) {
                // For a buff of 0.2 and a row with 100 HP and a Count of 3, these two calls pass 3
                // monsters and 1.2 * 100 * 3 = 360 HP.
                AddStat(stats, StatRow::MonsterCount, static_cast<float>(row->Count));
                // An indestructible block adds nothing to the health to get through.
                AddStat(stats, StatRow::HP, (buff + 1) * row->HP.value_or(0) * static_cast<float>(row->Count));
            }
        }
    }
    ShowStats(stats, *m_statParent);
}

Ptr<const InventoryContextRow> ProjectileDeck::Context() const {
    return InventoryContextRow::LoadoutProjectile;
}

void ProjectileDeck::Refresh() {
    const std::vector<Shared<InventoryItem>> items = ItemsIn(Context());
    m_contentEmpty->SetActive(items.empty());
    StatSet stats;
    for (const Shared<InventoryItem>& item : items) {
        const auto card = item->Data.As<ProjectileItemRow>();
        if (!card || !card->Projectile) {
            continue;
        }
        for (const Ptr<const ProjectileStatRow> row : card->Projectile->Stats) {
            if (row->Level == item->Level) {
                AddStat(stats, StatRow::BulletCount, static_cast<float>(row->Count));
                // The hit stats are gathered once for each projectile, so a Count of 3 gathers the
                // same OnHit list three times.
                for (int copy = 0; copy < row->Count; ++copy) {
                    StatLabel::GatherStats(stats, row->OnHit);
                }
            }
        }
    }
    try {
        // The hero's stats are gathered before the join starts, so if that throws, the projectile
        // sums are still untouched.
        stats.LeftJoin(Player::GatherStats());
    } catch (const std::exception&) {
        // Without a hero the projectiles show their own stats.
    }
    ShowStats(stats, *m_statParent);
}

Ptr<const InventoryContextRow> GearDeck::Context() const {
    return InventoryContextRow::LoadoutGear;
}

void GearDeck::Refresh() {
    // Shows the hero's combined HP, not a sum over the gear. Deck calls this again when gear
    // enters, leaves or changes level.
    ShowHeroHP(*m_heroHPStatLabel);
}

Ptr<const InventoryContextRow> HeroDeck::Context() const {
    return InventoryContextRow::LoadoutHero;
}

void HeroDeck::Refresh() {
    ShowHeroHP(*m_heroHPStatLabel);
}

// --- The defence page ---

void DefenseScreen::OnActive() {
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnDefenseScreen, false);
}

void DefenseScreen::RandomizeDeck() {
    Inventory& inventory = *Inventory::Instance;
    const Ptr<const InventoryContextRow> loadout = InventoryContextRow::LoadoutLevelBlock;
    // Each move raises events that refresh the page, so the stacks are listed first.
    for (const Shared<InventoryItem>& item : ItemsIn(loadout)) {
        // A stack without a primary context stays in the loadout.
        if (item->Data && item->Data->PrimaryContext) {
            inventory.MoveItem(item, item->Data->PrimaryContext);
        }
    }
    // Listed after the loadout has been cleared, so blocks that were just returned can be drawn
    // again.
    std::vector<Shared<InventoryItem>> blocks = ItemsIn(InventoryContextRow::ItemLevelBlock);
    Zarn::Extensions::Shuffle(blocks);
    const int size = loadout->MaxSize.value_or(0);
    // Stops at the smaller of the two numbers: 5 places and 3 blocks give 3 moves. A loadout
    // without a MaxSize gets none.
    for (int i = 0; i < size && i < static_cast<int>(blocks.size()); ++i) {
        inventory.MoveItem(blocks[i], loadout);
    }
}

// The look depends on the flag alone; the row is not read.
void ProjectileLabel::Prepare(Ptr<const ProjectileRow>, bool active) {
    m_contentActive->SetActive(active);
    m_contentInactive->SetActive(!active);
}
