/*
 * Builds the frame that views live in: root canvases, view layers, and the transitions and buttons
 * of screens and dialogs. MakeScreen and MakeDialog prepare a view's root through MakeView and
 * differ in their clips and in what stays visible below. Layer creates the view manager and wires
 * in the dimming, input blocker and loading indicator that it controls.
 */
#include "content/kit/views.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "zarn/ui/close_buttons.h"
#include "zarn/ui/input_receiver.h"
#include "zarn/ui/view_manager.h"

namespace Kit {
namespace {

// The triggers find their clips by name, so the clips passed in must be called "View In" and "View
// Out". "Rest" comes first and moves nothing.
AnimatorController ViewTransition(AnimationClip in, AnimationClip out) {
    return AnimatorController({AnimationClip("Rest"), std::move(in), std::move(out)})
        .OnTrigger("In", "View In")
        .OnTrigger("Out", "View Out");
}

const AnimatorController ScreenTransition = ViewTransition(AnimationClip("View In").Alpha("", {{0, 0}, {0.15f, 1}}),
                                                           AnimationClip("View Out").Alpha("", {{0, 1}, {0.1f, 0}}));

// OutBack overshoots, so the dialog grows from 0.8 to slightly more than 1 before it settles. The
// fade is over at 0.12 s, halfway through the growth.
const AnimatorController DialogTransition = ViewTransition(
    AnimationClip("View In").Alpha("", {{0, 0}, {0.12f, 1}}).Scale("", {{0, 0.8f}, {0.25f, 1, Ease::OutBack}}),
    AnimationClip("View Out").Alpha("", {{0, 1}, {0.12f, 0}}).Scale("", {{0, 1}, {0.12f, 0.9f, Ease::InQuad}}));

const AnimatorController DimmingFade =
    AnimatorController({AnimationClip("Clear").Alpha("", {{0, 0}}), AnimationClip("Dimmed").Alpha("", {{0, 0.72f}})})
        .OnBool("In", true, "Dimmed", {.blend = 0.15f})
        .OnBool("In", false, "Clear", {.blend = 0.15f});

// Unscaled time keeps the transitions running at their own speed when game time is slowed or
// stopped.
Animator& AnimateUnscaled(Object& object, const AnimatorController& controller) {
    Animator& animator = object.Add<Animator>(controller);
    animator.m_unscaledTime = true;
    return animator;
}

void MakeView(Zarn::View& view, const AnimatorController& transition) {
    Object& root = Hide(Stretch(view));
    root.Add<CanvasGroup>();
    AnimateUnscaled(root, transition);
    view.m_bgInput = true;
}

} // namespace

void MakeScreen(Zarn::View& view) {
    MakeView(view, ScreenTransition);
    // The screen fades in from nothing, so the view below has to stay visible until the fade is
    // over.
    view.m_showPreviousDuringTransition = true;
}

void MakeDialog(Zarn::View& view) {
    MakeView(view, DialogTransition);
    view.m_showDimming = true;
    view.m_showPrevious = true;
}

Object& DialogPanel(Node view, float width) {
    return PlaceFitted(Panel(view, "Panel"), At::Center, {}, width);
}

Button& CloseButton(Node panel) {
    constexpr float Side = 104;
    Button& button = IconButton(panel, "Close", "ui/close", Palette::Red, Side);
    Place(button, At::TopRight, Vec2(Side), {-20, -20}).GetRect().SetPivot(At::Center);
    button.Owner().Add<Zarn::ViewCloseButton>();
    return button;
}

Zarn::TextLocalizer& Header(Node column, std::string titleID) {
    constexpr float Side = 112;
    Object& header = Row(column, "Header");
    IconButton(header, "Back", "ui/back", Palette::Violet, Side).Owner().Add<Zarn::ViewCloseButton>();
    Zarn::TextLocalizer& title = Title(header, "Title", std::move(titleID));
    FlexWidth(title);
    // An empty space as wide as the back button balances it, so the title between them is centred
    // in the row.
    Gap(header, Side);
    return title;
}

Object& RootCanvas(Object& roots, std::string name, int sortingOrder) {
    Object& canvas = roots.AddChild(std::move(name));
    canvas.GetRect();
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>(sortingOrder);
    canvas.Add<Raycaster>();
    return canvas;
}

Zarn::ViewManager& Layer(Node parent, std::string name) {
    // The name is still needed for m_layer, so it is copied here and moved only on the next line.
    auto& layer = Group(parent, name).Add<Zarn::ViewManager>();
    layer.m_layer = std::move(name);
    layer.m_views = Group(layer, "Stack");

    // The dimming is a child of the stack, among the views, and not a sibling of the stack. It
    // starts fully transparent, like the "Clear" clip.
    Object& dimming = Picture(*layer.m_views, "Dimming", nullptr, Palette::Ink.WithAlpha(0)).Owner();
    OnClick(dimming.Add<Button>(), layer, &Zarn::ViewManager::DimmingClicked);
    layer.m_dimming = AnimateUnscaled(dimming, DimmingFade);

    // Later siblings lie over earlier ones: the blocker covers the stack, and the spinner stays
    // visible above the blocker.
    layer.m_inputBlocker = Hide(Group(layer, "Input Blocker").Add<Zarn::InputReceiver>());
    layer.m_loadingIndicator = Hide(Place(Spinner(layer, "Loading"), At::Center, Vec2(140)));
    return layer;
}

} // namespace Kit
