/*
 * Keeps the enabled canvases sorted back to front, and walks that list forwards to draw and
 * backwards to hit-test, so that what is seen in front is hit first. Both walks go down each
 * canvas's object tree, reading groups, clips and graphics from the interface state of the
 * rectangles. They leave out inactive objects and those with an enabled canvas of their own, which
 * have their own turn in the list. Root canvases are also scaled and sized to the screen, on
 * enabling and in FitAll.
 */
#include "engine/ui/canvas.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace {

const InterfaceState& StateOf(const Object& object) {
    static const InterfaceState None;
    RectTransform* rect = object.FindRect();
    return rect ? rect->Interface() : None;
}

// OwnCanvas is set only while a canvas is enabled, so the objects under a disabled one are drawn
// and hit as part of the canvas above.
bool BelongsToParentCanvas(const Object& object) {
    return object.IsActiveInHierarchy() && !StateOf(object).OwnCanvas;
}

float InheritedAlpha(const Object* object) {
    if (!object) {
        return 1;
    }
    const CanvasGroup* group = StateOf(*object).Group;
    return (group ? group->Alpha() : 1) * InheritedAlpha(object->Parent());
}

bool LetsPointerThrough(const Object& object) {
    const CanvasGroup* group = StateOf(object).Group;
    return group && !group->BlocksRaycasts();
}

// Covers only the groups above the canvas; one on its own object is checked by HitTree.
bool TakesPointer(const Canvas& canvas) {
    for (const Object* above = canvas.Owner().Parent(); above; above = above->Parent()) {
        if (LetsPointerThrough(*above)) {
            return false;
        }
    }
    const Raycaster* raycaster = canvas.Owner().Find<Raycaster>();
    return raycaster && raycaster->IsEnabled();
}

void DrawTree(DrawList& list, const Object& object, float alpha);

void DrawChildren(DrawList& list, const Object& object, float alpha) {
    for (const Object* child : object.Children()) {
        if (BelongsToParentCanvas(*child)) {
            DrawTree(list, *child, alpha);
        }
    }
}

void DrawTree(DrawList& list, const Object& object, float alpha) {
    const InterfaceState& state = StateOf(object);
    if (state.Group) {
        alpha *= state.Group->Alpha();
    }
    // Group alphas only multiply on the way down, so nothing below could show again. A graphic's
    // own alpha is not passed on, and a transparent one still has its children drawn.
    if (alpha <= 0) {
        return;
    }
    if (state.Drawn) {
        const Color color = state.Drawn->GetColor();
        state.Drawn->DrawKept(list, Affine::From(object.LocalToWorld()), color.WithAlpha(color.A * alpha));
    }
    // The object's own graphic is already drawn and stays uncut; the clip holds for its children
    // only, which are skipped altogether when its bounds are out of view.
    if (!state.Clip) {
        DrawChildren(list, object, alpha);
    } else if (const Rect bounds = object.FindRect()->WorldBounds(); list.IsVisible(bounds, {})) {
        list.PushClip(bounds);
        DrawChildren(list, object, alpha);
        list.PopClip();
    }
}

Graphic* HitTree(const Object& object, Vec2 point) {
    const InterfaceState& state = StateOf(object);
    if (LetsPointerThrough(object) || (state.Clip && !object.FindRect()->ContainsScreenPoint(point))) {
        return nullptr;
    }
    // The reverse of the drawing order: last child first, and the object itself after all its
    // children, since they are drawn over it.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        const Object& child = object.Child(i);
        if (Graphic* hit = BelongsToParentCanvas(child) ? HitTree(child, point) : nullptr) {
            return hit;
        }
    }
    const bool hit = state.Drawn && state.Drawn->IsRaycastTarget() && object.FindRect()->ContainsScreenPoint(point);
    return hit ? state.Drawn : nullptr;
}

} // namespace

void Canvas::DrawAll(DrawList& list) {
    for (const Canvas* canvas : sm_canvases) {
        DrawTree(list, canvas->Owner(), InheritedAlpha(canvas->Owner().Parent()));
    }
}

Graphic* Canvas::HitTest(Vec2 screenPoint) {
    for (auto canvas = sm_canvases.rbegin(); canvas != sm_canvases.rend(); ++canvas) {
        if (Graphic* hit = TakesPointer(**canvas) ? HitTree((*canvas)->Owner(), screenPoint) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

void Canvas::FitAll() {
    // Resizing runs hooks, which may enable and disable canvases.
    for (size_t i = 0; i < sm_canvases.size(); ++i) {
        sm_canvases[i]->FitToScreen();
    }
}

void Canvas::SetSortingOrder(int order) {
    m_sortingOrder = order;
    SceneChanges::NoteShape();
    Sort();
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Owner().Parent() ? Owner().Parent()->FindInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Root().Owner().Find<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::Size) : 1;
}

void Canvas::OnCreate() {
    FitToScreen();
}

void Canvas::OnEnable() {
    Owner().GetRect().Interface().OwnCanvas = this;
    sm_canvases.push_back(this);
    Sort();
    FitToScreen();
}

void Canvas::OnDisable() {
    Owner().GetRect().Interface().OwnCanvas = nullptr;
    std::erase(sm_canvases, this);
}

// Has to be stable: OnEnable appends before sorting, which puts the newest canvas in front of its
// equals.
void Canvas::Sort() {
    std::ranges::stable_sort(sm_canvases, {}, &Canvas::m_sortingOrder);
}

void Canvas::FitToScreen() {
    if (&Root() != this) {
        return;
    }
    const float scale = ScaleFactor();
    // Written as a negation so that a NaN scale is refused along with zero and negative ones; the
    // division below relies on it.
    if (!(scale > 0) || (scale == m_scale && Screen::Size == m_screenSize && Screen::SafeArea == m_safeArea)) {
        return;
    }
    // Noted before the object is changed, so that a hook which leads back here finds nothing new
    // and returns.
    m_scale = scale;
    m_screenSize = Screen::Size;
    m_safeArea = Screen::SafeArea;
    Owner().SetLocalScale(scale);
    Owner().SetPosition(m_screenSize / 2.0f);
    // In canvas units: a screen of 540 by 960 at scale 0.5 gives a canvas of 1080 by 1920.
    Owner().GetRect().SetSize(m_screenSize / scale);
    OnScreenChanged.Raise();
}

// For a reference of 1080 by 1920, a screen of 540 by 1200 has ratios 0.5 and 0.625. Fit takes
// 0.5; Match gives 0.5 at 0, 0.625 at 1, and about 0.56 at 0.5, the blend being geometric.
float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / m_referenceResolution;
    if (m_mode == Mode::Fit) {
        return std::min(ratio.x, ratio.y);
    }
    const float match = Math::Clamp01(m_match);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}
