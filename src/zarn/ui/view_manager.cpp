/*
 * Keeps the stack of one layer and plays the transitions that follow from its changes. Each public
 * call changes m_stack and runs the hooks at once, then starts RunPair or RunList, which let the
 * old views out, bring the new top in and finally announce it. Hooks and waits can lead to further
 * calls, so every change carries a number, and IsCurrent is asked again after steps that may have
 * run foreign code. All managers share one list, sorted from front to back.
 */
#include "zarn/ui/view_manager.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "zarn/ui/close_buttons.h"

namespace Zarn {
namespace {

int SortingOrderOf(const ViewManager* manager) {
    const Canvas* canvas = manager->Owner().FindInParents<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

bool Contains(const std::vector<Ref<View>>& views, const View& view) {
    return std::ranges::find(views, &view, &Ref<View>::Get) != views.end();
}

// As the goal of TakeOutUntil it is not met by any view, so the whole stack is emptied.
bool Never(const View*) {
    return false;
}

} // namespace

// Blocks the layer's input for as long as any transition runs, however that ends.
class ViewManager::RunningTransition {
public:
    // Only the first and the last of overlapping transitions switch the blocker: the count goes 0,
    // 1, 2, 1, 0, with calls at the first and last steps. TakeOut and BringIn also switch it in
    // between.
    explicit RunningTransition(ViewManager& manager) : m_manager(manager) {
        if (m_manager.m_runningTransitionCount++ == 0) {
            m_manager.BlockInput(true);
        }
    }
    RunningTransition(const RunningTransition&) = delete;
    ~RunningTransition() {
        if (--m_manager.m_runningTransitionCount == 0) {
            m_manager.BlockInput(false);
        }
    }

private:
    ViewManager& m_manager;
};

ViewManager* ViewManager::GetByName(std::string_view name) {
    const std::vector<ViewManager*> managers = Scenes::FindAll<ViewManager>();
    // If several layers share the name, the first that Scenes::FindAll returns is taken.
    const auto found = std::ranges::find(managers, name, &ViewManager::m_layer);
    return found != managers.end() ? *found : nullptr;
}

bool ViewManager::Has(const View& view) const {
    return Contains(m_stack, view);
}

void ViewManager::Push(View& view) {
    // The old top must be read before Add changes it. A view that is already on top covers
    // nothing, so it is not sent out first.
    const Ref<View> covered = IsTopmost(view) ? nullptr : Top();
    RunPair(covered, Add(view), false);
}

void ViewManager::Replace(View& view) {
    // If the view replaces itself, RunPair sees the same view on both sides, plays it out and then
    // in again.
    const Ref<View> replaced = Top();
    if (!m_stack.empty()) {
        RemoveTop();
    }
    RunPair(replaced, Add(view), true);
}

void ViewManager::PopTopmost() {
    if (!m_stack.empty()) {
        const Ref<View> popped = Top();
        RunPair(popped, RemoveTop(), true);
    }
}

void ViewManager::Pop(View& view) {
    if (IsTopmost(view)) {
        PopTopmost();
    } else if (Has(view)) {
        // No NewChange here, so a transition of the present top goes on undisturbed. Numbers count
        // up from 0, so the -1 below matches none, and RunPair just plays this view's way out.
        std::erase(m_stack, Ref(view));
        view.SetClosed(true);
        Notify(view, &View::Popped, &ViewAttachment::OnPopped, OnPop);
        // The top stays what it is, so this is a change that is never current.
        RunPair(view, {nullptr, -1}, true);
    }
}

void ViewManager::PopAll() {
    PopUntil(&Never);
}

void ViewManager::MoveTo(View& next) {
    // If `next` is itself on the stack, it is taken out with the rest, which runs its Popped hook
    // and OnClose, and then added again.
    std::vector<Task<>> leaving = TakeOutUntil(&Never);
    RunList(std::move(leaving), Add(next));
}

void ViewManager::DimmingClicked() {
    const View* top = Top();
    ViewCloseButton* button = top ? top->Owner().FindInChildren<ViewCloseButton>() : nullptr;
    if (button && button->IsEnabled() && top->InputEnabled()) {
        button->Close();
    }
}

void ViewManager::BlockInput(bool block) {
    // A plain switch without a count: the latest caller decides.
    if (m_inputBlocker) {
        m_inputBlocker->SetActive(block);
    }
}

void ViewManager::ShowLoading(bool loading) {
    if (m_loadingIndicator) {
        m_loadingIndicator->SetActive(loading);
    }
}

void ViewManager::OnCreate() {
    if (m_dimming) {
        m_dimming->m_unscaledTime = true;
        m_bgImage = m_dimming->Owner().Find<Image>();
    }
    sm_viewManagers.push_back(this);
    // Orders of 0, 10 and 5 become 10, 5, 0, and equal ones keep their order of creation. The
    // orders are read just here, so a later change to a canvas counts only when another manager is
    // created.
    std::ranges::stable_sort(sm_viewManagers, std::greater(), SortingOrderOf);
}

void ViewManager::OnStart() {
    if (!m_initialView || Has(*m_initialView)) {
        return;
    }
    if (!m_initialView->Owner().IsActive()) {
        Push(*m_initialView);
        return;
    }
    // An initial view that is already active counts as shown, without hooks or transition. It goes
    // to the bottom, since other views may have been pushed before this start.
    m_initialView->m_viewManager = this;
    m_initialView->m_state = View::State::In;
    m_stack.insert(m_stack.begin(), m_initialView);
    OrderSiblings();
}

void ViewManager::BuildAll() {
    for (Registration& registration : m_registrations) {
        if (!registration.Built) {
            registration.Built = registration.Source.GetAsset()->Instantiate(&Views());
        }
    }
}

void ViewManager::OnDestroy() {
    std::erase(sm_viewManagers, this);
}

const View* ViewManager::FrontView() {
    // Top serves as the test: a layer with an empty stack gives null and is passed over.
    const auto front = std::ranges::find_if(sm_viewManagers, &ViewManager::Top);
    return front != sm_viewManagers.end() ? (*front)->Top() : nullptr;
}

void ViewManager::OnLateFrame() {
    // The list is emptied before the loop, since destroying a view runs its OnDestroy and may
    // change the list. A clone that was shown again is gone from it, because Add erases it.
    for (const Ref<View>& clone : std::exchange(m_spentClones, {})) {
        if (clone) {
            clone->Owner().DestroyNow();
        }
    }
}

bool ViewManager::HasExactly(const std::type_info& type) const {
    return std::ranges::any_of(m_stack, [&](const Ref<View>& entry) {
        const View* view = entry.Get();
        // The null test comes first, because typeid of a dereferenced null pointer throws
        // std::bad_typeid.
        return view && typeid(*view) == type;
    });
}

bool ViewManager::IsSpent(const View& view) const {
    return Contains(m_spentClones, view);
}

void ViewManager::PopUntil(bool (*isGoal)(const View*)) {
    std::vector<Task<>> leaving = TakeOutUntil(isGoal);
    // Even when the goal is already on top and nothing leaves, this is a new change, so
    // OnBecameTopmost is announced again.
    RunList(std::move(leaving), NewChange());
}

std::vector<Task<>> ViewManager::TakeOutUntil(bool (*isGoal)(const View*)) {
    std::vector<Task<>> leaving;
    // Views that a Popped hook pushes meanwhile are taken out too. The tasks run without being
    // awaited, so the views leave side by side.
    while (!m_stack.empty() && !isGoal(Top())) {
        const Ref<View> view = Top();
        RemoveTop();
        leaving.push_back(TakeOut(view, true));
    }
    return leaving;
}

ViewManager::Change ViewManager::NewChange() {
    return {Top(), ++m_changeNumber};
}

ViewManager::Change ViewManager::Add(View& view) {
    // This saves a clone that would be destroyed with the frame. The next line keeps each view on
    // the stack once, so showing a lower one moves it up.
    std::erase(m_spentClones, Ref(view));
    std::erase(m_stack, Ref(view));
    m_stack.emplace_back(view);
    view.m_viewManager = this;
    view.SetClosed(false);
    // The number is taken before the hooks run. If this is change 5 and Pushed opens another view
    // as change 6, then 5 is outdated and its BringIn does nothing.
    const Change change = NewChange();
    Notify(view, &View::Pushed, &ViewAttachment::OnPushed, OnPush);
    return change;
}

ViewManager::Change ViewManager::RemoveTop() {
    // The stack must not be empty, which the callers check. The view may be null if it was
    // destroyed while on the stack, and its entry is still dropped.
    View* view = Top();
    m_stack.pop_back();
    const Change change = NewChange();
    if (view) {
        view->SetClosed(true);
        Notify(*view, &View::Popped, &ViewAttachment::OnPopped, OnPop);
    }
    return change;
}

// A hook that fails must not keep the stack from its transition.
void ViewManager::Notify(View& view, void (View::*hook)(), void (ViewAttachment::*attachmentHook)(),
                         Signal<View&>& signal) {
    Log::Guard([&] { (view.*hook)(); });
    for (ViewAttachment* attachment : view.Owner().FindAll<ViewAttachment>()) {
        Log::Guard([&] { (attachment->*attachmentHook)(); });
    }
    Log::Guard([&] { signal.Raise(view); });
}

void ViewManager::Dispose(View& view) {
    // Set by hand, since Leave plays nothing for a hidden view. State and list come before the
    // deactivation, whose hooks may show the view again: Add then finds the clone in the list and
    // takes it out.
    view.m_state = View::State::Out;
    if (view.m_isClone) {
        m_spentClones.emplace_back(view);
    }
    view.Owner().SetActive(false);
}

Task<> ViewManager::RunPair(Ref<View> from, Change change, bool remove) {
    // Null if a hook has already made a newer change. The old view then still leaves, but nothing
    // is brought in.
    const Ref<View> to = IsCurrent(change) ? change.Top : nullptr;
    {
        // The inner block ends this before Finish, so the hooks there no longer count as part of
        // the transition.
        const RunningTransition running(*this);
        if (remove && from && (from == to || !Has(*from))) {
            if (to && from->ShowPreviousDuringTransition()) {
                Reveal(*to);
            }
            co_await TakeOut(from, true);
        } else if (!remove && from && to && !to->ShowPrevious() && !to->ShowPreviousDuringTransition()) {
            co_await TakeOut(from, false);
        }
        co_await BringIn(change);
        if (!remove && from && to && IsCurrent(change) && to->ShowPreviousDuringTransition()) {
            from->Owner().SetActive(false);
        }
    }
    Finish(change);
}

Task<> ViewManager::RunList(std::vector<Task<>> leaving, Change change) {
    {
        const RunningTransition running(*this);
        // The views are already leaving, so the waits overlap and last about as long as the
        // slowest.
        for (const Task<>& task : leaving) {
            co_await task;
        }
        co_await BringIn(change);
    }
    Finish(change);
}

Task<> ViewManager::TakeOut(Ref<View> view, bool remove) {
    if (!view) {
        co_return;
    }
    // Needed although RunningTransition blocks too: the BringIn of an overlapping change may have
    // released the input while the count stayed above 0.
    BlockInput(true);
    co_await view->Leave();
    // Meanwhile the view may have been shown again, and even be leaving for a second time.
    if (remove && view && !Has(*view) && !view->IsPlaying(View::State::TransitionOut)) {
        Dispose(*view);
    }
}

// Activating and deactivating views runs their hooks, so any step may end the change.
Task<> ViewManager::BringIn(Change change) {
    const Ref<View> view = change.Top;
    if (!IsCurrent(change) || !view) {
        co_return;
    }
    SetDimming(view->ShowDimming(), view->BGInput());
    OrderSiblings();
    // While the top still comes in, views that it shows just for its transition are revealed. The
    // second call, after Enter, hides them again.
    ShowViewsBelow(change, view->TransitionState() != View::State::In);
    if (IsCurrent(change)) {
        view->Owner().SetActive(true);
    }
    if (IsCurrent(change)) {
        co_await view->Enter();
    }
    ShowViewsBelow(change, false);
    if (IsCurrent(change)) {
        // Released even if an overtaken transition still runs, so that the new top need not wait
        // for it.
        BlockInput(false);
    }
}

void ViewManager::Finish(const Change& change) {
    if (!IsCurrent(change)) {
        return;
    }
    if (change.Top) {
        Notify(*change.Top, &View::OnBecameTopmost, &ViewAttachment::OnBecameTopmost, OnBecameTopmost);
    } else {
        // Reached when the stack is empty, so the dimming stays until the last view has left.
        SetDimming(false, false);
    }
}

// The dimming lies directly behind the top view.
void ViewManager::OrderSiblings() {
    int index = 0;
    for (const Ref<View>& view : m_stack) {
        if (m_dimming && view == m_stack.back()) {
            // With A and B on the stack, A gets 0, the dimming 1 and B 2.
            m_dimming->Owner().SetSiblingIndex(index++);
        }
        view->Owner().SetSiblingIndex(index++);
    }
}

void ViewManager::ShowViewsBelow(const Change& change, bool topIsComing) {
    // A copy, since activating a view runs hooks that may change m_stack.
    const std::vector<Ref<View>> stack = m_stack;
    bool shown = true;
    for (int i = static_cast<int>(stack.size()) - 2; i >= 0 && IsCurrent(change); --i) {
        const View& above = *stack[i + 1];
        const bool isComing = topIsComing && (IsTopmost(above) || above.IsPlaying(View::State::TransitionIn));
        // One view that hides what is below it hides everything further down. For A, B, C from the
        // bottom, where just C shows its previous view, B is shown and A is hidden.
        shown = shown && (above.ShowPrevious() || (isComing && above.ShowPreviousDuringTransition()));
        if (!shown) {
            stack[i]->Owner().SetActive(false);
        } else if (Has(*stack[i])) {
            Reveal(*stack[i]);
        }
    }
}

// A view that was last animated out would stay invisible if it were only activated.
void ViewManager::Reveal(View& view) {
    view.Owner().SetActive(true);
    // The activation may have taken the view off the stack. The task of Enter is not awaited, and
    // a view that is already in plays nothing.
    if (Has(view)) {
        view.Enter();
    }
}

void ViewManager::SetDimming(bool shown, bool catchesInput) {
    if (m_dimming) {
        m_dimming->SetBool("In", shown);
    }
    if (m_bgImage) {
        m_bgImage->SetRaycastTarget(catchesInput);
    }
}

} // namespace Zarn
