#pragma once

#include "engine/scene/template.h"
#include "zarn/debug/debug_message_listener.h"

class ScrollView;
class Text;

namespace Zarn {

// One line of the console. Its template binds the tap to OnClick.
class DebugLogMessage : public Component {
public:
    Ref<Text> m_text;

    void Prepare(DebugMessageListener::Entry entry);
    // Switches between the first line and the whole entry, and copies the entry.
    void OnClick();

private:
    void Refresh();
    std::string WithTrace() const;

    DebugMessageListener::Entry m_entry;
    bool m_open = false;
};

// The console's list, which takes in the log while it is enabled.
class DebugLogContent : public Component {
public:
    Ref<DebugMessageListener> m_listener;
    Ref<Object> m_parent;
    Ref<ScrollView> m_scrollRect;
    Template<DebugLogMessage> m_messageTemplate;

protected:
    void OnEnable() override { TakeEntries(); }
    void OnFrame() override { TakeEntries(); }

private:
    void TakeEntries();
};

// Shows and hides the console.
class DebugLog : public Component {
public:
    Ref<Object> m_root;

    void Show(bool show) { m_root->SetActive(show); }
};

} // namespace Zarn
