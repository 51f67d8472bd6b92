#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/template.h"

class Button;
class Image;
class LayoutElement;
class NotificationBadge;
class TabNavigator;
struct TabRow;

namespace Zarn {
class TextLocalizer;
}

// Throws when the data has no such tab.
const TabRow& GetTabRow(const std::string& idText);

// A page that becomes its navigator's current one whenever it is enabled.
class Tab : public Component {
public:
    std::string m_idText;
    Ref<TabNavigator> m_navigator;

    const TabRow& Data() const { return GetTabRow(m_idText); }

private:
    void OnEnable() override;
};

// Shows a tab's name, icon and badge, and whether it is selected. A locked one stays locked, selected or not.
class TabButton : public Component {
public:
    Ref<Button> m_button;
    Ref<Object> m_contentUp;
    Ref<Object> m_contentDown;
    // Optional.
    Ref<Object> m_contentLocked;
    std::vector<Ref<Image>> m_icons;
    Ref<Zarn::TextLocalizer> m_text;
    // Optional: widens while selected.
    Ref<LayoutElement> m_layoutElement;
    Ref<NotificationBadge> m_notificationBadge;

    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }

protected:
    void ShowTab(const TabRow& data);

private:
    void SetSelected(bool selected);
    Tween ScaleSequence(float to);

    bool m_locked = false;
    Tween m_scaleSequence;
};

// Opens one page of a TabNavigator.
class TabNavigatorButton : public TabButton {
public:
    Tab* GetTab() const { return m_tab.Get(); }

    void Prepare(Tab& tab);
    void OnClick();

private:
    Ref<Tab> m_tab;
};

// Shows one of its pages at a time, with a row of buttons made from the pages' data.
class TabNavigator : public Component {
public:
    bool m_prepareOnAwake = true;
    // The last one's button comes first.
    std::vector<Ref<Tab>> m_views;
    Template<TabNavigatorButton> m_buttonPrefab;
    Ref<Object> m_buttonParent;

    bool Prepared() const { return m_prepared; }
    void Prepare();
    void SetActiveView(Tab& view);

private:
    void OnCreate() override;

    TabNavigatorButton* ButtonOf(const Tab* tab) const;

    bool m_prepared = false;
    std::vector<Ref<TabNavigatorButton>> m_buttons;
    Ref<Tab> m_current;
};
