#pragma once

#include "game/data/rows/forward.h"
#include "zarn/ui/view.h"

class Image;
class ScrollView;

namespace Zarn {
class TextLocalizer;
}

// Lists the arenas, and scrolls to the player's.
class ArenaView : public Zarn::View {
public:
    Ref<Object> m_labelParent;
    Ref<ScrollView> m_scrollRect;

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(ScrollToCurrent()); }

    Routine ScrollToCurrent();
};

// The chests that one arena pays.
class ArenaInfoView : public Zarn::View {
public:
    Ref<Zarn::TextLocalizer> m_textArenaName;
    Ref<Image> m_themeIcon;
    Ref<Object> m_rewardsParent;

    void Prepare(Ptr<const ArenaRow> data);
};
