#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/input/pointer_event.h"
#include "game/data/rows/forward.h"

class Animation;
class ArenaBuffLabel;
class Card;
class Deck;
class StatLabel;
struct InventoryItem;

// One numbered place of a loadout. A tap on it while a card is pending puts that card here.
class CardSlot : public Component, public IPointerClickHandler {
public:
    Ref<Card> m_card;
    Ref<Object> m_highlight;
    Ref<Animation> m_animation;
    AnimationClip m_clipHighlighted;
    AnimationClip m_clipReset;
    Ref<Animation> m_cardMoveAnimation;
    AnimationClip m_clipOnDragEnter;
    AnimationClip m_clipOnDragExit;
    AnimationClip m_clipResetDrag;
    AnimationClip m_clipOnEquip;

    int Index() const { return m_index; }

    void Prepare(Deck& deck, Ptr<const InventoryContextRow> context, int index);
    void Refresh();
    void SetHighlighted(bool highlighted);
    bool Accepts(const Card& card) const;
    void OnPointerClick(PointerEvent& eventData) override;

private:
    void OnEnable() override;

    void OnAddOrRemove(const Shared<InventoryItem>& item);
    void OnMove(const Shared<InventoryItem>& item, int oldContext, int oldIndex);
    bool IsHere(int context, int index) const;

    Ref<Deck> m_deck;
    Ptr<const InventoryContextRow> m_context;
    int m_index = -1;
};

// A loadout of one kind of card: its slots, a summary of what it holds, and the card waiting to be placed.
class Deck : public Component {
public:
    std::vector<Ref<CardSlot>> m_slots;
    // The card waiting to be placed, if any.
    Ref<Card> PendingSwap;

    // How many stacks lie in a context.
    static int CountIn(Ptr<const InventoryContextRow> context);

    const std::vector<Ref<CardSlot>>& Slots() const { return m_slots; }
    virtual Ptr<const InventoryContextRow> Context() const = 0;

    // Empty clears it.
    void SetPendingSwap(Card* card);
    void SwapPendingWith(Card& card);
    void MovePendingTo(Ptr<const InventoryContextRow> context, int index);
    bool Accepts(const Card& card) const;
    virtual void Refresh() = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void OnMove(const Shared<InventoryItem>& item, int oldContext, int oldIndex);
    void OnUpdateLevel(const Shared<InventoryItem>& item, std::optional<int> oldLevel);
    void ShowHighlights(bool highlighted);

    int64_t m_pendingSinceFrame = -1;
    bool m_highlighted = false;
};

// The blocks that defend the player's castle, with their number, their health and the arena's bonus.
class DefenseDeck : public Deck {
public:
    Ref<Object> m_statParent;
    Ref<Object> m_contentEmpty;
    Ref<Object> m_practiceButton;
    Ref<ArenaBuffLabel> m_buffLabel;
    Ref<Object> m_buffsContent;

    Ptr<const InventoryContextRow> Context() const override;
    void Refresh() override;

protected:
    void OnEnable() override;

private:
    void ShowBuff();
};

// The projectiles of a volley, with what they do on a hit, joined with the hero's own stats.
class ProjectileDeck : public Deck {
public:
    Ref<Object> m_statParent;
    Ref<Object> m_contentEmpty;

    Ptr<const InventoryContextRow> Context() const override;
    void Refresh() override;
};

// The hero's gear, and the health that hero and gear give.
class GearDeck : public Deck {
public:
    Ref<StatLabel> m_heroHPStatLabel;

    Ptr<const InventoryContextRow> Context() const override;
    void Refresh() override;
};

class HeroDeck : public Deck {
public:
    Ref<StatLabel> m_heroHPStatLabel;

    Ptr<const InventoryContextRow> Context() const override;
    void Refresh() override;
};

// The home screen's defence page.
class DefenseScreen : public Component {
public:
    void OnActive();
    // Empties the defence and fills it again with blocks chosen at random.
    void RandomizeDeck();
};

// Tells whether a projectile is in use.
class ProjectileLabel : public Component {
public:
    Ref<Object> m_contentActive;
    Ref<Object> m_contentInactive;

    void Prepare(Ptr<const ProjectileRow> data, bool active);
};
