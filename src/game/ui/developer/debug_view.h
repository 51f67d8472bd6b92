#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "game/systems/battles/campaigns.h"
#include "zarn/ui/view.h"

class Button;
class CanvasGroup;
class InputField;
struct InventoryItem;
class Text;

namespace Zarn {
class TextLocalizer;
}

// The developer's tools that change the test account on the server.
class DebugView : public Zarn::View {
public:
    Ref<Object> m_tabProgress;
    Ref<Object> m_tabItems;

    void SetActiveTab(Object& tab);
    void ShowProgress() { SetActiveTab(*m_tabProgress); }
    void ShowItems() { SetActiveTab(*m_tabItems); }
    void ShowGuild() { SetActiveTab(*m_tabGuild); }

    Ref<Object> m_tabGuild;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> m_tab;
};

// One campaign, whose progress can be typed in.
class DebugCampaignLabel : public Component {
public:
    Ref<Text> m_textTitle;
    Ref<Text> m_progress;
    Ref<InputField> m_inputField;

    void Prepare(const Shared<Campaign>& campaign);
    void OnEndEdit(const std::string& str);

protected:
    void OnEnable() override;

private:
    void OnUpdate(const Shared<Campaign>& campaign);
    void Refresh();

    Shared<Campaign> m_campaign;
};

class DebugProgressView : public Component {
public:
    Template<DebugCampaignLabel> m_campaignPrefab;
    Ref<Object> m_campaignParent;
    Ref<InputField> m_inputRating;
    Ref<InputField> m_inputEventID;

    void SetRating(const std::string& rating);
    void TriggerEvent();
    void TriggerAllOffers();
    // Needs no view: the tutorial's command gives the minimums also when the debug view has never been opened.
    static void SetMinimums();

protected:
    void OnEnable() override;

private:
    void OnItemAdded(const Shared<InventoryItem>& item);
};

// An item with its count, and its level for cards.
class DebugItemLabel : public Component {
public:
    Ref<Object> m_itemParent;
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<InputField> m_inputFieldCount;
    Ref<InputField> m_inputFieldLevel;
    Ref<CanvasGroup> m_canvasLevel;
    bool m_showCount = true;

    void Prepare(Ptr<const ItemRow> data);
    void Add();
    void Remove();
    void AddToGuild();
    void SetLevel();
    void OnEndEditCount(const std::string& str);
    void OnEndEditLevel(const std::string& str);

    int Count() const { return m_count; }
    std::optional<int> Level() const { return m_level; }

protected:
    void OnEnable() override;

private:
    void OnItemChanged(const Shared<InventoryItem>& item);
    void Refresh();

    Ptr<const ItemRow> m_data;
    int m_count = 1;
    std::optional<int> m_level;
};

// Sets the level of every owned card of a table at once.
class DebugItemLevelLabel : public Component {
public:
    Ref<InputField> m_inputField;

    void Prepare(std::vector<Ptr<const ItemRow>> items) { m_datas = std::move(items); }
    void OnEndEdit(const std::string& str);

private:
    std::vector<Ptr<const ItemRow>> m_datas;
};

// The item tables, one tab each.
class DebugItemSelection : public Component {
public:
    Template<DebugItemLevelLabel> m_itemLevelPrefab;
    Template<DebugItemLabel> m_itemDisplayPrefab;
    Template<DebugItemLabel> m_itemDisplayWithLevelPrefab;
    Ref<Object> m_itemDisplayParent;
    Template<Button> m_tabButtonPrefab;
    Ref<Object> m_tabButtonParent;
    Ref<Object> m_itemsTab;
    Ref<Object> m_mainTab;

    void ShowMainTab();
    void GiveAllItems();
    void ShowTable(const std::vector<Ptr<const ItemRow>>& rows);

protected:
    void OnStart() override;
    void OnEnable() override;
};

class DebugGuildView : public Component {
public:
    Template<DebugItemLabel> m_itemDisplayPrefab;
    Ref<Object> m_itemDisplayParent;

protected:
    void OnEnable() override;
};

// A whole number typed by a developer; anything else is logged.
std::optional<int> ParseDebugInteger(const std::string& text);
