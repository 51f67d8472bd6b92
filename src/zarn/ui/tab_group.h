#pragma once

#include "engine/scene/object.h"

namespace Zarn {

class TabGroup;

// A page that becomes its group's only visible one whenever it is enabled.
class Tab : public Component {
public:
    // The nearest one above, unless set.
    Ref<TabGroup> m_tabGroup;

protected:
    void OnEnable() override;
};

// Shows one page at a time.
class TabGroup : public Component {
public:
    void ShowTab(Tab& tab);

private:
    Ref<Tab> m_tab;
};

} // namespace Zarn
