#pragma once

#include "engine/scene/template.h"
#include "game/ui/menu/cards/card_visuals.h"

class CardStateInfo;
class CardUI;
class Deck;
class NotificationBadge;
struct InventoryItem;

// A collectible card: one that follows the player's inventory, or a preview with a fixed level and count.
class Card : public Component {
public:
    Ref<CardVisuals> Visuals;
    Template<CardUI> m_cardUIPrefab;
    Ref<CardStateInfo> m_cardStateInfo;
    Ref<NotificationBadge> m_notificationBadge;
    // The inner object, which can be lifted above the neighbouring cards.
    Ref<Object> m_canvasObject;
    Ref<Animation> m_animation;
    AnimationClip m_clipHighlighted;
    AnimationClip m_clipReset;

    // Set by a loadout screen: whether the card is in the loadout, and which context that is.
    std::optional<bool> Equipped;
    Ptr<const InventoryContextRow> TargetContext;
    // The deck whose pending card a tap on this one swaps with.
    Ref<Deck> TargetDeck;

    static Card& Create(Object& parent);

    const Shared<InventoryItem>& Item() const { return m_item; }
    Ptr<const ItemRow> Data() const { return m_data; }
    std::optional<int> Level() const;

    // `item` is empty for a card that has not been found.
    void Prepare(Shared<InventoryItem> item, Ptr<const ItemRow> data);
    void Prepare(Ptr<const ItemRow> data, std::optional<int> level, std::optional<int> count);
    void Refresh();

    void SetOnClick(Action onClick) { m_onClick = std::move(onClick); }
    void SetHighlighted(bool highlighted);
    // Draws the card above its neighbours.
    void SetUIActive(bool active);
    // Scrolls the vertical list that holds the card, if any, just far enough to show all of `area`.
    void Reveal(RectTransform& area);

    // A tap: places the deck's pending card, shows the details of a card whose menu is open, runs the card's own
    // action, opens the menu of an owned card, or else shows the card's details.
    void OnClick();
    // The open menu, if any; a closed one is forgotten at once, although it is destroyed only after the frame.
    CardUI* Menu() const { return m_cardUI.Get(); }
    void ForgetMenu(const CardUI& menu);

private:
    void OnEnable() override;

    void OnAnyChange(const Shared<InventoryItem>& item);
    void ShowNotFound();
    void OpenMenu();
    Routine AnimateMove(Ref<RectTransform> rect, Vec2 offset);

    Shared<InventoryItem> m_item;
    Ptr<const ItemRow> m_data;
    std::optional<int> m_overrideLevel;
    bool m_isInventoryItem = false;
    Action m_onClick;
    Ref<CardUI> m_cardUI;
};
