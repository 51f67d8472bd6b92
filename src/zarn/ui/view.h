#pragma once

#include "engine/async/task.h"
#include "engine/scene/object.h"

namespace Zarn {

class ViewManager;

// Its address stands for the view type T, which may be only declared.
template <class T>
inline constexpr char ViewKey = 0;

// A screen, dialog or popup. Its object lies directly under a layer's views container and is inactive until shown. It
// may carry an animator with the states "View In" and "View Out", entered through the triggers "In" and "Out".
class View : public Component {
public:
    enum class State { Out, TransitionIn, In, TransitionOut };

    bool m_showDimming = false;
    // The dimming catches the pointer, so that the views below get none.
    bool m_bgInput = false;
    // The view below stays visible: for as long as this one is above it, or only while this one comes and goes.
    bool m_showPrevious = false;
    bool m_showPreviousDuringTransition = false;
    // While this view is in use, further requests get copies. Its object must be the root of a template.
    bool m_supportsCloning = false;

    // Runs once, when the view next leaves its stack.
    Action OnClose;

    // The view of this type on the named layer, or on the front-most layer that has one, with OnClose cleared,
    // built on first use but not shown: for tests and for code that reads a view. Screens open views with Open.
    template <std::derived_from<View> T>
    static T& Create(std::string_view layer = {}) {
        T& view = GetInstance<T>(layer);
        view.OnClose = nullptr;
        return view;
    }
    // Gets the view of this type on the front-most layer that has one, building it from its template on first use,
    // clears OnClose, calls Prepare with the arguments if there are any, and shows it. Throws when no layer has such a
    // view.
    template <std::derived_from<View> T, class... Args>
    static T& Open(Args&&... args) {
        T& view = Create<T>();
        PrepareView(view, std::forward<Args>(args)...);
        view.Show();
        return view;
    }
    // The same, prepared by another of its methods: Open<ChestView>(&ChestView::PrepareHurry, ...).
    template <std::derived_from<View> T, class U, class Result, class... Parameters, class... Args>
        requires std::derived_from<T, U>
    static T& Open(Result (U::*prepare)(Parameters...), Args&&... args) {
        T& view = Create<T>();
        (view.*prepare)(std::forward<Args>(args)...);
        view.Show();
        return view;
    }
    // The same, in place of the top view.
    template <std::derived_from<View> T, class... Args>
    static T& OpenInstead(Args&&... args) {
        T& view = Create<T>();
        PrepareView(view, std::forward<Args>(args)...);
        view.ShowInstead();
        return view;
    }
    // The same, in place of the whole stack.
    template <std::derived_from<View> T, class... Args>
    static T& OpenAlone(Args&&... args) {
        T& view = Create<T>();
        PrepareView(view, std::forward<Args>(args)...);
        view.ShowAlone();
        return view;
    }

    bool ShowDimming() const { return m_showDimming; }
    bool BGInput() const { return m_bgInput; }
    bool ShowPrevious() const { return m_showPrevious; }
    bool ShowPreviousDuringTransition() const { return m_showPreviousDuringTransition; }
    bool SupportsCloning() const { return m_supportsCloning; }
    // A clone is destroyed when it leaves its stack.
    bool IsClone() const { return m_isClone; }
    // The view's own switch, and no request holding its input. Apart from these, a view that has left its stack takes
    // no input, even while it still plays its way out.
    bool InputEnabled() const { return m_inputEnabled && m_inputHolds == 0; }
    State TransitionState() const { return m_state; }
    bool IsTopmost() const;
    ViewManager& GetViewManager() const;

    // Does nothing when the view is already on its stack, at any depth.
    void Show();
    // In place of the top view, or of the whole stack.
    void ShowInstead();
    void ShowAlone();
    void Close();
    // While disabled, the view stays visible but ignores the pointer.
    void HandleInput(bool enabled);
    // Holds from outside the view, such as its requests to the server, which count apart from its own switch: the
    // view takes input again once every hold is released and the switch is on.
    void HoldInput(bool hold);

protected:
    // Like Create, but OnClose is kept.
    template <std::derived_from<View> T>
    static T& GetInstance(std::string_view layer = {}) {
        return static_cast<T&>(Obtain(KindOf<T>(), layer));
    }
    template <std::derived_from<View> T>
    static T& GetInstance(ViewManager& manager) {
        return static_cast<T&>(Obtain(KindOf<T>(), manager));
    }

    // The first two run before the transition starts, the third after it. Overrides call the base.
    virtual void Pushed() {}
    virtual void Popped();
    virtual void OnBecameTopmost() {}

    virtual Task<> TransitionIn();
    virtual Task<> TransitionOut();
    // Sets the animator's trigger and waits until the state has played, the view is deactivated, or another of its
    // transitions takes over. Without such a state it is done at once.
    Task<> Transition(std::string trigger, std::string state);

    void OnDestroy() override;

private:
    friend class ViewManager;

    struct Kind {
        const std::type_info& Type;
        const void* Key;
        View* (*FindOn)(const Object&);
    };

    template <class T, class... Args>
    static void PrepareView(T& view, Args&&... args) {
        if constexpr (sizeof...(Args) > 0) {
            view.Prepare(std::forward<Args>(args)...);
        }
    }

    template <class T>
    static Kind KindOf() {
        return {typeid(T), &ViewKey<T>, [](const Object& object) -> View* { return object.Find<T>(); }};
    }

    static View& Obtain(const Kind& kind, std::string_view layer);
    static View& Obtain(const Kind& kind, ViewManager& manager);
    static View* LookUp(const Kind& kind, ViewManager& manager);
    View& Clone(const Kind& kind);

    // These join a transition in the same direction that is still playing, instead of starting it over.
    Task<> Enter();
    Task<> Leave();
    bool IsPlaying(State state) const;
    // Set when the view leaves its stack and cleared when it is put on one.
    void SetClosed(bool closed);
    void ApplyInput();
    Task<> Play(State during, State after, std::string trigger, std::string animatorState);

    mutable Ref<ViewManager> m_viewManager;
    State m_state = State::Out;
    // Counts the transitions, so that one can tell that it has been superseded.
    int m_transitionNumber = 0;
    Task<> m_transition;
    // Ends when the view is deactivated during or after its latest transition.
    Life m_shown;
    bool m_isClone = false;
    bool m_inputEnabled = true;
    bool m_closed = false;
    int m_inputHolds = 0;
};

// Follows the view on its own object. Each hook runs right after the view's.
class ViewAttachment : public Component {
public:
    virtual void OnPushed() {}
    virtual void OnPopped() {}
    virtual void OnBecameTopmost() {}
};

} // namespace Zarn
