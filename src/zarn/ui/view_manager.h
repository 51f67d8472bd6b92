#pragma once

#include "engine/scene/template.h"
#include "zarn/ui/view.h"

class Animator;
class Image;

namespace Zarn {

// One layer of the interface: a stack of views and the transitions between them. The stack changes inside each call,
// and the transition runs on by itself. One whose view has stopped being the top changes nothing more.
class ViewManager : public Component {
public:
    static inline Signal<View&> OnPush;
    static inline Signal<View&> OnPop;
    static inline Signal<View&> OnBecameTopmost;

    std::string m_layer;
    // The parent of the views and the dimming.
    Ref<Object> m_views;
    Ref<View> m_initialView;
    // Has a bool "In", and an image on its object.
    Ref<Animator> m_dimming;
    Ref<Object> m_inputBlocker;
    Ref<Object> m_loadingIndicator;

    // A view that this layer builds from its template when it is first opened.
    struct Registration {
        const void* Key; // ViewKey of the view's type
        Template<> Source;
        Ref<Object> Built;
    };

    // The front-most first.
    static const std::vector<ViewManager*>& ViewManagers() { return sm_viewManagers; }
    static ViewManager* GetByName(std::string_view name);

    // Whether this is the top of the front-most layer that shows anything.
    static bool IsTopmostAll(const View& view) { return FrontView() == &view; }
    template <std::derived_from<View> T>
    static bool IsTopmostAll() {
        return Is<T>(FrontView());
    }

    // T may be only declared.
    template <class T>
    void Register(const Template<T>& view) {
        m_registrations.push_back({&ViewKey<T>, view});
    }
    const std::vector<Registration>& Registrations() const { return m_registrations; }
    // Builds every registered view that has not been opened yet, as tests and tools that look inside them need.
    void BuildAll();

    const std::string& Layer() const { return m_layer; }
    int ActiveCount() const { return static_cast<int>(m_stack.size()); }
    Object& Views() const { return *m_views; }
    // The bottom first.
    const std::vector<Ref<View>>& Stack() const { return m_stack; }

    bool Has(const View& view) const;
    // Goes by the exact type, while IsTopmost and PopUntil also take derived ones.
    template <std::derived_from<View> T>
    bool Has() const {
        return HasExactly(typeid(T));
    }
    bool IsTopmost(const View& view) const { return Top() == &view; }
    template <std::derived_from<View> T>
    bool IsTopmost() const {
        return Is<T>(Top());
    }

    void Push(View& view);
    void Replace(View& view);
    void PopTopmost();
    void Pop(View& view);
    void PopAll();
    template <std::derived_from<View> T>
    void PopUntil() {
        PopUntil(&Is<T>);
    }
    // Leaves only `next` on the stack.
    void MoveTo(View& next);

    // Presses the top view's close button, if it may be pressed.
    void DimmingClicked();
    void BlockInput(bool block);
    void ShowLoading(bool loading);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    friend class View;

    class RunningTransition;

    // One change of the top view. Hooks and later calls make further changes, which supersede it.
    struct Change {
        Ref<View> Top;
        int Number;
    };

    template <class T>
    static bool Is(const View* view) {
        return dynamic_cast<const T*>(view) != nullptr;
    }
    static const View* FrontView();

    void OnLateFrame() override;

    View* Top() const { return m_stack.empty() ? nullptr : m_stack.back().Get(); }
    bool HasExactly(const std::type_info& type) const;
    bool IsSpent(const View& view) const;
    bool IsCurrent(const Change& change) const { return IsAlive() && change.Number == m_changeNumber; }

    void PopUntil(bool (*isGoal)(const View*));
    std::vector<Task<>> TakeOutUntil(bool (*isGoal)(const View*));
    Change NewChange();
    Change Add(View& view);
    Change RemoveTop();
    void Notify(View& view, void (View::*hook)(), void (ViewAttachment::*attachmentHook)(), Signal<View&>& signal);
    void Dispose(View& view);

    Task<> RunPair(Ref<View> from, Change change, bool remove);
    Task<> RunList(std::vector<Task<>> leaving, Change change);
    Task<> TakeOut(Ref<View> view, bool remove);
    Task<> BringIn(Change change);
    void Finish(const Change& change);

    void OrderSiblings();
    void ShowViewsBelow(const Change& change, bool topIsComing);
    void Reveal(View& view);
    void SetDimming(bool shown, bool catchesInput);

    static inline std::vector<ViewManager*> sm_viewManagers;

    std::vector<Registration> m_registrations;
    std::vector<Ref<View>> m_stack;
    // Clones that have left, to be destroyed with the frame unless they are shown again.
    std::vector<Ref<View>> m_spentClones;
    Ref<Image> m_bgImage;
    int m_runningTransitionCount = 0;
    int m_changeNumber = 0;
};

} // namespace Zarn
