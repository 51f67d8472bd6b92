#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"

#include <gtest/gtest.h>

// Checks, in English and in Finnish, that each of the `count` tabs under `owner` shows its text at a size that reads on
// a narrow screen, and gives it room. `settle` runs the frames that a change of language takes.
template <class Settle>
void ExpectLegibleTabs(Object& owner, size_t count, Settle settle) {
    for (const char* locale : {"en", "fi"}) {
        Zarn::Localization::Instance->SetCurrentLocale(locale);
        settle();
        const auto tabs = owner.FindAllInChildren<TabNavigatorButton>();
        ASSERT_EQ(tabs.size(), count);
        for (const TabNavigatorButton* tab : tabs) {
            const Text& text = tab->m_text->GetText();
            // Half a pixel to a canvas unit at 540 pixels wide: below 30 units a text reads at less than 15 pixels.
            EXPECT_GE(text.GetLayout().FontSize(), 30) << locale << " " << text.ShownText();
            EXPECT_GE(text.GetRect().Height(), text.GetLayout().FontSize()) << locale << " " << text.ShownText();
        }
    }
}
