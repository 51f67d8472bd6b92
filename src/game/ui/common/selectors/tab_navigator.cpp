/*
 * Keeps one tab current and its button in step. Enabling a tab calls SetActiveView, which switches
 * off the previous tab and updates both buttons; a click shows the tab and leaves the rest to that
 * path. Buttons can be made after a tab has become current, and Prepare then catches up on the
 * selection.
 */
#include "game/ui/common/selectors/tab_navigator.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/widgets/button.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/ui/common/labels/notification_badge.h"
#include "zarn/core/utils/extensions.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/view.h"

namespace {

constexpr float SelectedWidth = 1.5f;
constexpr TweenOptions WidthChange{.duration = 0.3f, .ease = Ease::OutCubic};

} // namespace

const TabRow& GetTabRow(const std::string& idText) {
    // The first row with the text wins, and an unknown text throws.
    for (Ptr<const TabRow> row : GameData::Tabs) {
        if (row->IDText == idText) {
            return *row;
        }
    }
    throw std::out_of_range("There is no tab '" + idText + "'");
}

void Tab::OnEnable() {
    m_navigator->SetActiveView(*this);
}

void TabButton::ShowTab(const TabRow& data) {
    m_locked = data.Locked;
    m_text->SetTextID(data.Name);
    for (const Ref<Image>& icon : m_icons) {
        icon->SetSprite(data.Icon);
        icon->Owner().SetActive(static_cast<bool>(data.Icon));
    }
    if (m_contentLocked) {
        m_contentLocked->SetActive(data.Locked);
    }
    // Only the locked case is settled here; SetSelected picks between the two contents and reads
    // m_locked, so it has to come after ShowTab.
    if (data.Locked) {
        m_contentUp->SetActive(false);
        m_contentDown->SetActive(false);
    }
    if (data.BadgePaths) {
        std::vector<NotificationBadges::PathFilter> paths;
        for (const auto& [path, types] : data.BadgePaths) {
            paths.push_back({path, types});
        }
        m_notificationBadge->SetFilteredPath(std::move(paths));
    }
    m_button->SetInteractable(!data.Locked);
}

void TabButton::SetSelected(bool selected) {
    m_contentUp->SetActive(!selected && !m_locked);
    m_contentDown->SetActive(selected && !m_locked);
    if (m_layoutElement) {
        // The old tween must stop first, or both would write the width. The new one starts from
        // the present width, so an interrupted change goes on without a jump.
        m_scaleSequence.Stop();
        m_scaleSequence = ScaleSequence(selected ? SelectedWidth : 1);
    }
    m_button->SetInteractable(!selected && !m_locked);
}

Tween TabButton::ScaleSequence(float to) {
    return Tween::Value(m_layoutElement.Get(), m_layoutElement->FlexibleWidth(), to, WidthChange,
                        &LayoutElement::SetFlexibleWidth);
}

void TabNavigatorButton::Prepare(Tab& tab) {
    m_tab = tab;
    Owner().SetName(tab.Data().Name);
    ShowTab(tab.Data());
}

void TabNavigatorButton::OnClick() {
    if (auto* view = m_tab->Owner().Find<Zarn::View>()) {
        view->ShowAlone();
    } else {
        m_tab->Owner().SetActive(true);
    }
}

void TabNavigator::OnCreate() {
    if (m_prepareOnAwake && !m_prepared) {
        Prepare();
    }
}

void TabNavigator::Prepare() {
    m_prepared = true;
    Zarn::Extensions::DestroyAllChildrenWith<TabNavigatorButton>(*m_buttonParent);
    m_buttons.clear();
    // Runs from the last view to the first, so the buttons are created in the reverse order of
    // m_views.
    for (auto tab = m_views.rbegin(); tab != m_views.rend(); ++tab) {
        m_buttons.emplace_back(m_buttonPrefab.Instantiate(*m_buttonParent))->Prepare(**tab);
    }
    if (TabNavigatorButton* button = ButtonOf(m_current.Get())) {
        button->Select();
    }
}

void TabNavigator::SetActiveView(Tab& view) {
    // Ends the recursion: activating the view below may run Tab::OnEnable, which calls this method
    // again.
    if (m_current == &view) {
        return;
    }
    // m_current changes before the previous tab is switched off, so that calls made meanwhile
    // already see the new one.
    if (const Ref<Tab> previous = std::exchange(m_current, view)) {
        previous->Owner().SetActive(false);
        if (TabNavigatorButton* button = ButtonOf(previous.Get())) {
            button->Deselect();
        }
    }
    if (TabNavigatorButton* button = ButtonOf(&view)) {
        button->Select();
    }
    view.Owner().SetActive(true);
}

TabNavigatorButton* TabNavigator::ButtonOf(const Tab* tab) const {
    const auto found = std::ranges::find(m_buttons, tab, &TabNavigatorButton::GetTab);
    // Null for a tab without a button, as before Prepare has run.
    return found != m_buttons.end() ? found->Get() : nullptr;
}
