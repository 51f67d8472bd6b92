#pragma once

#include "zarn/ui/view.h"

class Tab;
class TabNavigator;

// The choice of game modes.
class PlayView : public Zarn::View {
public:
    Ref<TabNavigator> m_navigator;
    Ref<Tab> m_journeyTab;

    // Brings the endless campaign's card into sight. Throws when there is none.
    void GoToEternal();
};
