#pragma once

#include "game/ui/menu/items/item_label_base.h"

class TrophyLabel;

// Shows the name and picture of an arena's theme. An arena without one goes by its own name.
void ShowArenaTheme(const ArenaRow& arena, Zarn::TextLocalizer& name, Image& picture);
// Replaces the children of `parent` with one label for each kind of chest that a victory in the arena may bring.
void ShowVictoryChests(const ArenaRow& arena, Object& parent, ItemLabelOptions options);

// The extra health that defenders have in an arena.
class ArenaBuffLabel : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textDescription;

    void Prepare(float value);
};

// The card of one arena in the list of all.
class ArenaTitleLabel : public Component {
public:
    // The trainer's card is never marked as the current one.
    bool m_isTutorial = false;
    Ref<Image> m_icon;
    Ref<Zarn::TextLocalizer> m_textArenaName;
    Ref<Object> m_cardUnlockContent;
    Ref<Object> m_cardParent;
    Ref<Object> m_contentCurrent;
    // The rest are optional.
    Ref<Text> m_textArenaIndex;
    Ref<TrophyLabel> m_trophyReqLabel;
    Ref<Object> m_contentLocked;
    Ref<Object> m_buffContent;
    Ref<ArenaBuffLabel> m_buffLabel;

    Ptr<const ArenaRow> Data() const { return m_data; }

    void Prepare(Ptr<const ArenaRow> data);
    void Refresh();
    void OnInfo();

private:
    void OnEnable() override;

    void ShowUnlocks();

    Ptr<const ArenaRow> m_data;
};

// An empty holder for the reward of an arena's quest.
class ArenaQuestLabel : public Component {
public:
    Ref<Object> m_rewardParent;

    void Prepare(Ptr<const QuestRow> data);

private:
    Ptr<const QuestRow> m_data;
};

// Shows the player's arena, and opens the list of all.
class ButtonArenas : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textArena;
    Ref<Zarn::TextLocalizer> m_textThemeName;
    Ref<Image> m_icon;

    void OnClick();

private:
    void OnEnable() override;

    void Refresh();
};
