/*
 * Declares the card lists of the collection menu. The abstract CardCollection holds the cards and
 * learns which kind it lists through three pure virtual queries: two inventory contexts and the
 * item rows. A new kind of card is therefore a subclass that answers them. The order of the cards
 * follows a sort value, tied to a settings row that the sort button shares.
 */
#pragma once

#include "game/data/rows/forward.h"
#include "zarn/ui/settings/settings_control.h"

class Card;
class Deck;
struct InventoryItem;

namespace Zarn {
struct SettingsRow;
}

// Flips a two-way sort setting, and names the order in force.
class SettingsSortButton : public Zarn::SettingsControl {
public:
    void OnToggle();

protected:
    void OnValueChanged(int64_t value) override;

private:
    Ptr<const Zarn::SettingsRow> m_row;

    // Gives the collection access to m_row, which is private and has no public setter.
    friend class CardCollection;
};

// Every card of one kind: owned ones outside the loadout, then those not found yet.
class CardCollection : public Component {
public:
    Ref<Object> m_parent;
    Ref<Zarn::TextLocalizer> m_textFoundX;
    std::string m_sortSettingID;
    Ref<SettingsSortButton> m_sortButton;
    Ref<Deck> m_targetDeck;

    virtual Ptr<const InventoryContextRow> Context() const = 0;
    virtual Ptr<const InventoryContextRow> LoadoutContext() const = 0;
    virtual std::vector<Ptr<const ItemRow>> Items() const = 0;

    // The reference follows later changes to the list, so copy it before a loop that may alter the
    // collection.
    const std::vector<Ref<Card>>& Cards() const { return m_cards; }

    void Prepare();
    void Refresh();
    // 0 puts rarity first and 1 level first; any other value is taken as 0.
    std::vector<Ref<Card>> SortedCards(int64_t sortMethod) const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnAddOrRemove(const Shared<InventoryItem>& item);
    // The item already holds its new place when this runs, so the place it left comes in the two
    // arguments.
    void OnMove(const Shared<InventoryItem>& item, int oldContext, int oldIndex);
    void OnSettingChange(int id, int64_t value);
    void OnInstanceJoined();
    // Yields the number that SortedCards takes as its sortMethod.
    int64_t SortValue() const;

    Ptr<const Zarn::SettingsRow> m_settingsRow;
    std::vector<Ref<Card>> m_cards;
    bool m_prepareOnRefresh = false;
};

class DefenseCollection : public CardCollection {
public:
    Ptr<const InventoryContextRow> Context() const override;
    Ptr<const InventoryContextRow> LoadoutContext() const override;
    std::vector<Ptr<const ItemRow>> Items() const override;
};

class GearCollection : public CardCollection {
public:
    Ptr<const InventoryContextRow> Context() const override;
    Ptr<const InventoryContextRow> LoadoutContext() const override;
    std::vector<Ptr<const ItemRow>> Items() const override;
};

class ProjectileCollection : public CardCollection {
public:
    Ptr<const InventoryContextRow> Context() const override;
    Ptr<const InventoryContextRow> LoadoutContext() const override;
    std::vector<Ptr<const ItemRow>> Items() const override;
};

// The heroes, of whom one leads at a time.
class HeroCollection : public CardCollection {
public:
    Ptr<const InventoryContextRow> Context() const override;
    Ptr<const InventoryContextRow> LoadoutContext() const override;
    std::vector<Ptr<const ItemRow>> Items() const override;
};
