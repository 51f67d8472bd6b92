/*
 * Swaps pages within a group; m_tab changes before any SetActive, so a repeated ShowTab for the
 * same tab returns at once.
 */
#include "zarn/ui/tab_group.h"

namespace Zarn {

void Tab::OnEnable() {
    if (!m_tabGroup) {
        m_tabGroup = Owner().FindInParents<TabGroup>();
    }
    m_tabGroup->ShowTab(*this);
}

void TabGroup::ShowTab(Tab& tab) {
    if (m_tab == &tab) {
        return;
    }
    if (const Ref<Tab> previous = std::exchange(m_tab, tab)) {
        previous->Owner().SetActive(false);
    }
    tab.Owner().SetActive(true);
}

} // namespace Zarn
