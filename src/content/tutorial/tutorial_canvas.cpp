/*
 * Builds the tutorial's canvas: a hidden dimming layer that takes clicks, a blank spot for
 * pointers, and a second canvas in front with two text boxes and two pointers, all hidden at
 * first. The manager is created early because the dimming's button and the triggers refer to it.
 * The triggers are filled last from the home screen, which is searched once, inactive objects
 * included, so it has to be built before this runs.
 */
#include "content/tutorial/tutorial_canvas.h"

#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "engine/animation/animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_triggers.h"
#include "game/tutorial/tutorial_widgets.h"
#include "game/ui/battle/play/play_buttons.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/menu/home/main_view_navigator.h"

namespace {

// The empty path makes each of these clips act on the object that plays it, so one clip can serve
// several objects.
const AnimationClip PopIn = AnimationClip("Pop In").Scale("", {{0, 0.6f}, {0.25f, 1, Ease::OutBack}});
const AnimationClip Tapping =
    AnimationClip("Tapping")
        .Move("", {{0, {30, -40}}, {0.4f, {0, 0}, Ease::InQuad}, {0.9f, {30, -40}, Ease::OutQuad}})
        .Looping();
const AnimationClip Swiping =
    AnimationClip("Swiping")
        .Move("", {{0, {-220, 0}}, {0.9f, {220, 0}, Ease::InOutSine}, {1.8f, {-220, 0}, Ease::InOutSine}})
        .Looping();

void AddLabel(Object& parent, std::string name, Vec2 anchor, float offset) {
    Object& box = Kit::Row(parent, std::move(name), {.spacing = Metrics::Spacing, .padding = {36, 24}});
    Kit::Backed(Kit::Hide(Kit::PlaceFitted(box, anchor, {0, offset}, 900)), Shapes::Outlined(Palette::Paper, 48));
    // It plays on enable by default, so the box pops in whenever it is activated.
    box.Add<Animation>(PopIn);
    auto& label = box.Add<TutorialLabel>();
    label.m_icon = Kit::Icon(box, "Icon", {}, 150);
    label.m_text = Kit::Body(box, "Text");
    Kit::FlexWidth(*label.m_text);
}

void AddPointer(Object& parent, std::string name, const AnimationClip& motion) {
    Object& pointer = Kit::Hide(Kit::Place(Kit::Group(parent, std::move(name)), Kit::At::Center, {}));
    // The indicator sits on the outer object and the clip moves only the hand inside it, so moving
    // the pointer does not disturb the motion.
    pointer.Add<TutorialIndicator>();
    Kit::Place(Kit::Icon(pointer, "Hand", "ui/hand", 190), Kit::At::TopLeft, Vec2(190), {-10, -10})
        .Add<Animation>(motion);
}

void AddTriggers(Object& canvas, TutorialManager& manager, Object& views) {
    const SnappingScroller& pager = *Ptr(views.FindInChildren<MainView>(Inactive::Include))->m_snappingScroller;
    const auto page = [&](std::string_view tab) {
        const std::vector<MainViewScreen*> pages = pager.Owner().FindAllInChildren<MainViewScreen>(Inactive::Include);
        // Pages are told apart by their tab's text ID. If no page carries it the result is null,
        // and so is the trigger's field.
        const auto found = std::ranges::find(pages, tab, &MainViewScreen::m_idText);
        return found != pages.end() ? (*found)->Owner().Find<SnappingScrollerElement>() : nullptr;
    };
    auto& triggers = canvas.Add<TutorialTriggers>();
    triggers.m_tutorialManager = manager;
    triggers.m_mainViewScroll = pager.m_scrollRect;
    triggers.m_buttonPractice = Ptr(views.FindInChildren<ButtonPractice>(Inactive::Include))->m_button;
    triggers.m_attackView = page("TAB_ATTACK");
    triggers.m_defenseView = page("TAB_DEFENCE");
    // The loop does not stop at a match: of several tabs with this ID the last is kept, and with
    // none the field is left as it was.
    for (const Tab* tab : views.FindAllInChildren<Tab>(Inactive::Include)) {
        if (tab->m_idText == "TAB_HEROES") {
            triggers.m_heroTab = tab->Owner();
        }
    }
}

} // namespace

void BuildTutorial(Object& roots, Object& views) {
    Object& canvas = Kit::RootCanvas(roots, "Tutorial", CanvasOrder::Tutorial);
    auto& manager = canvas.Add<TutorialManager>();
    manager.m_dimming = Kit::Backed(Kit::Hide(Kit::Group(canvas, "Dimming")), nullptr, Palette::Ink.WithAlpha(0.6f));
    // The dimming object is itself the button, and it is reached through the field set just above,
    // so the order matters.
    Kit::OnClick(manager.m_dimming->Owner().Add<Button>(), manager, &TutorialManager::OnBackgroundClicked);
    // Something for a pointer to stand on where the interface has nothing.
    Kit::Place(Kit::Group(canvas, "Field"), Kit::At::Center, {}, {0, -120});

    // Above what is lifted, and without a raycaster, so that it is never in the way.
    Object& front = Kit::SafeArea(canvas, "Front").Add<Canvas>(CanvasOrder::TutorialFront).Owner();
    AddLabel(front, "Top", Kit::At::Top, -330);
    // The field is centred on screens of every shape, so this keeps clear of the hero.
    AddLabel(front, "Bottom", Kit::At::Center, -490);
    AddPointer(front, "Tap", Tapping);
    AddPointer(front, "Swipe", Swiping);
    AddTriggers(canvas, manager, views);
}
