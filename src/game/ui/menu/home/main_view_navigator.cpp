/*
 * Keeps the home screen's tab bar in step with its pager. A click only asks the scroller to select
 * a page; the highlight changes when a page's SetActive calls SetActiveView. Swiping and clicking
 * thus share one path, and m_current remembers the page whose button is selected.
 */
#include "game/ui/menu/home/main_view_navigator.h"

#include "game/data/rows/config_rows.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "zarn/core/utils/extensions.h"

void MainViewScreen::SetActive() {
    m_navigator->SetActiveView(*this);
}

void MainViewNavigatorButton::Prepare(MainViewNavigator& navigator, MainViewScreen& tab) {
    m_navigator = navigator;
    m_tab = tab;
    ShowTab(tab.Data());
}

void MainViewNavigatorButton::OnClick() {
    m_navigator->GoToView(*m_tab);
}

void MainViewNavigator::Prepare() {
    // Clears the buttons already under the parent, so a repeated call does not double the bar.
    Zarn::Extensions::DestroyAllChildrenWith<MainViewNavigatorButton>(*m_buttonParent);
    m_buttons.clear();
    for (const Ref<MainViewScreen>& page : m_views) {
        MainViewNavigatorButton& button = m_buttonPrefab.Instantiate(*m_buttonParent);
        button.Owner().SetName(page->Data().IDText);
        button.Prepare(*this, *page);
        m_buttons.emplace_back(button);
    }
}

void MainViewNavigator::GoToView(MainViewScreen& screen) {
    m_scroller->Select(screen.Owner());
}

void MainViewNavigator::SetActiveView(MainViewScreen& screen) {
    if (m_current == &screen) {
        return;
    }
    // On the first activation m_current is null. No button matches it, since each was prepared
    // with a page, so nothing is deselected.
    if (MainViewNavigatorButton* button = ButtonOf(m_current.Get())) {
        button->Deselect();
    }
    m_current = screen;
    if (MainViewNavigatorButton* button = ButtonOf(&screen)) {
        button->Select();
    }
}

void MainViewNavigator::OnCreate() {
    // The buttons must exist before the first page is chosen, or its activation would find none to
    // select.
    Prepare();
    GoToView(*m_initialTab);
}

MainViewNavigatorButton* MainViewNavigator::ButtonOf(const MainViewScreen* screen) const {
    const auto found = std::ranges::find(m_buttons, screen, &MainViewNavigatorButton::Tab);
    return found != m_buttons.end() ? found->Get() : nullptr;
}
