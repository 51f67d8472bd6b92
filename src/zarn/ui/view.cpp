/*
 * Gives a view its place on a ViewManager's stack and plays its way in and out. The calls that
 * show or close a view pass on to the manager, which calls back Enter and Leave. These run the
 * overridable TransitionIn and TransitionOut, which go through Play and Transition to the
 * animator. m_transitionNumber ties the coroutines together: a transition that finds it changed
 * has been superseded. Obtain and LookUp find, copy or build the object of a view.
 */
#include "zarn/ui/view.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "zarn/ui/view_manager.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

[[noreturn]] void ThrowNotFound(const std::type_info& type) {
    throw std::runtime_error(fmt::format("Unable to find a View of type '{}'", TypeName(type)));
}

} // namespace

bool View::IsTopmost() const {
    return GetViewManager().IsTopmost(*this);
}

ViewManager& View::GetViewManager() const {
    if (!m_viewManager) {
        m_viewManager = Owner().FindInParents<ViewManager>();
    }
    return *m_viewManager;
}

void View::Show() {
    if (!GetViewManager().Has(*this)) {
        GetViewManager().Push(*this);
    }
}

void View::ShowInstead() {
    GetViewManager().Replace(*this);
}

void View::ShowAlone() {
    GetViewManager().MoveTo(*this);
}

void View::Close() {
    GetViewManager().Pop(*this);
}

void View::HandleInput(bool enabled) {
    m_inputEnabled = enabled;
    ApplyInput();
}

void View::HoldInput(bool hold) {
    // The count stops at 0, so a release without a hold is not saved up: after it, the next hold
    // still gives 1 and blocks the input.
    m_inputHolds = std::max(0, m_inputHolds + (hold ? 1 : -1));
    ApplyInput();
}

void View::SetClosed(bool closed) {
    if (closed != m_closed) {
        m_closed = closed;
        ApplyInput();
    }
}

void View::ApplyInput() {
    Owner().GetOrAdd<CanvasGroup>().SetBlocksRaycasts(InputEnabled() && !m_closed);
}

void View::Popped() {
    // The callback may show this view again and set a new one.
    if (const Action onClose = std::exchange(OnClose, nullptr)) {
        onClose();
    }
}

Task<> View::TransitionIn() {
    return Play(State::TransitionIn, State::In, "In", "View In");
}

Task<> View::TransitionOut() {
    return Play(State::TransitionOut, State::Out, "Out", "View Out");
}

Task<> View::Transition(std::string trigger, std::string state) {
    const Ref<Animator> animator = Owner().Find<Animator>();
    if (!animator || !animator->HasState(state)) {
        co_return;
    }
    // Dialogs also open over a paused game.
    animator->m_unscaledTime = true;
    animator->SetTrigger(trigger);
    // Both are taken before waiting. A later Play raises m_transitionNumber, which ends this wait,
    // and *shown is tested first, so nothing else is read once the view has been deactivated.
    const int number = m_transitionNumber;
    const Life shown = EnabledLife();
    co_await WaitWhile([&] {
        return *shown && number == m_transitionNumber && animator && animator->CurrentState() == state &&
               animator->NormalizedTime() < 1;
    });
}

void View::OnDestroy() {
    // Uses m_viewManager as it is, without a search through the parents. Pop ignores a view that
    // is not on the stack.
    if (m_viewManager && m_viewManager->IsActiveAndEnabled()) {
        Close();
    }
}

View& View::Obtain(const Kind& kind, std::string_view layer) {
    // ViewManagers has the front-most layer first, so the first match wins. An empty layer name
    // accepts every manager.
    for (ViewManager* manager : ViewManager::ViewManagers()) {
        if (View* view = layer.empty() || manager->Layer() == layer ? LookUp(kind, *manager) : nullptr) {
            return *view;
        }
    }
    ThrowNotFound(kind.Type);
}

View& View::Obtain(const Kind& kind, ViewManager& manager) {
    View* view = LookUp(kind, manager);
    if (!view) {
        ThrowNotFound(kind.Type);
    }
    return *view;
}

View* View::LookUp(const Kind& kind, ViewManager& manager) {
    for (const Object* child : manager.Views().Children()) {
        View* view = kind.FindOn(*child);
        // A spent clone is about to be destroyed, so it is not handed out again.
        if (!view || manager.IsSpent(*view)) {
            continue;
        }
        // Both tests are needed: a view on the stack may be inactive because it is covered, and
        // one that has left the stack is still active while it plays its way out.
        if (view->m_supportsCloning && (child->IsActive() || manager.Has(*view))) {
            view = &view->Clone(kind);
        }
        view->m_viewManager = manager;
        return view;
    }
    for (ViewManager::Registration& registration : manager.m_registrations) {
        // Built reads as empty once its object is gone, so a destroyed view is built again here.
        if (registration.Key == kind.Key && !registration.Built) {
            registration.Built = registration.Source.GetAsset()->Instantiate(&manager.Views());
            View& view = *Ptr(kind.FindOn(*registration.Built));
            view.m_viewManager = manager;
            return &view;
        }
    }
    return nullptr;
}

View& View::Clone(const Kind& kind) {
    const TemplateAsset* source = Owner().SourceTemplate();
    if (!source) {
        throw std::logic_error(fmt::format("{} cannot be cloned, since no template made it", Owner().Path()));
    }
    // The root is made inactive, so the copy stays hidden until BringIn activates it.
    View& clone = *Ptr(kind.FindOn(source->Instantiate(Owner().Parent(), [](Object& root) { root.SetActive(false); })));
    clone.m_isClone = true;
    return clone;
}

Task<> View::Enter() {
    if (m_state == State::In) {
        return {};
    }
    // The assignment belongs to the last branch alone: a transition in progress is returned as it
    // is, otherwise the new one is stored and returned.
    return IsPlaying(State::TransitionIn) ? m_transition : m_transition = TransitionIn();
}

Task<> View::Leave() {
    // A hidden view has nothing to play. m_state stays as it was here, and Dispose sets it for a
    // view that is removed.
    if (!Owner().IsActiveInHierarchy()) {
        return {};
    }
    return IsPlaying(State::TransitionOut) ? m_transition : m_transition = TransitionOut();
}

bool View::IsPlaying(State state) const {
    return m_state == state && *m_shown;
}

Task<> View::Play(State during, State after, std::string trigger, std::string animatorState) {
    // If Leave starts number 5 while number 4 still plays in, number 4 wakes, finds 5 and leaves
    // m_state alone.
    const int number = ++m_transitionNumber;
    m_state = during;
    m_shown = EnabledLife();
    co_await Transition(std::move(trigger), std::move(animatorState));
    if (number == m_transitionNumber) {
        // A view that was hidden halfway in must come in anew.
        m_state = *m_shown ? after : State::Out;
    }
}

} // namespace Zarn
