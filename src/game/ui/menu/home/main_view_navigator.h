#pragma once

#include "game/ui/common/selectors/tab_navigator.h"

class MainViewNavigator;
class SnappingScroller;

// A page of the home screen.
class MainViewScreen : public Component {
public:
    std::string m_idText;
    Ref<MainViewNavigator> m_navigator;

    const TabRow& Data() const { return GetTabRow(m_idText); }

    // For the pager's activation of this page.
    void SetActive();
};

// Slides the home screen to one page.
class MainViewNavigatorButton : public TabButton {
public:
    MainViewScreen* Tab() const { return m_tab.Get(); }

    void Prepare(MainViewNavigator& navigator, MainViewScreen& tab);
    void OnClick();

private:
    Ref<MainViewScreen> m_tab;
    Ref<MainViewNavigator> m_navigator;
};

// The home screen's tab bar. The selection follows the pager, never the click itself.
class MainViewNavigator : public Component {
public:
    Ref<SnappingScroller> m_scroller;
    // In the pager's order.
    std::vector<Ref<MainViewScreen>> m_views;
    Ref<MainViewScreen> m_initialTab;
    Template<MainViewNavigatorButton> m_buttonPrefab;
    Ref<Object> m_buttonParent;

    void Prepare();
    void GoToView(MainViewScreen& screen);
    void SetActiveView(MainViewScreen& screen);

private:
    void OnCreate() override;

    MainViewNavigatorButton* ButtonOf(const MainViewScreen* screen) const;

    std::vector<Ref<MainViewNavigatorButton>> m_buttons;
    Ref<MainViewScreen> m_current;
};
