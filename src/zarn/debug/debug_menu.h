#pragma once

#include "engine/scene/template.h"
#include "zarn/core/singleton_behaviour.h"

class Text;

namespace Zarn {

class DebugButton;

// The developer's panel of buttons, which the Tab key opens and closes.
class DebugMenu : public SingletonBehaviour<DebugMenu> {
public:
    Ref<Object> m_panel;
    Template<DebugButton> m_buttonTemplate;
    Ref<Object> m_buttonParent;

    // These do nothing without a menu. An entry also goes when its context is destroyed.
    static void AddButton(Tracked* context, std::string text, ::Action action);
    static void AddShortcut(Tracked* context, std::function<bool()> shortcut, ::Action action);
    static void Remove(const Tracked* context);

    void Show();
    void Hide();

protected:
    void OnFrame() override;

private:
    struct Entry {
        Ref<Tracked> Context;
        std::string Text;
        ::Action Action;
        std::function<bool()> Shortcut;
        bool Deleted = false;

        bool IsGone() const { return Deleted || !Context; }
    };

    void RunShortcuts();

    std::vector<Entry> m_entries;
};

// The developer menu's start-up step, which has nothing to wait for.
class InitDebugMenu : public InitializableBehaviour {
protected:
    void DeclareInitRules(InitRules& rules) const override { rules.Named("DebugMenu"); }
    Task<> InitAsync(CancellationToken) override { return {}; }
};

// Shows the frames of the last second.
class FPSLabel : public Component {
public:
    Ref<Text> m_text;

    void Clear();

protected:
    void OnFrame() override;

private:
    float m_time = 0;
    int m_frames = 0;
};

} // namespace Zarn
