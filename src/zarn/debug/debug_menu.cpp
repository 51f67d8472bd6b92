#include "zarn/debug/debug_menu.h"

#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "zarn/debug/debug_button.h"

namespace Zarn {

void DebugMenu::AddButton(Tracked* context, std::string text, ::Action action) {
    if (Instance) {
        Instance->m_entries.push_back({.Context = context, .Text = std::move(text), .Action = std::move(action)});
    }
}

void DebugMenu::AddShortcut(Tracked* context, std::function<bool()> shortcut, ::Action action) {
    if (Instance) {
        Instance->m_entries.push_back(
            {.Context = context, .Action = std::move(action), .Shortcut = std::move(shortcut)});
    }
}

void DebugMenu::Remove(const Tracked* context) {
    if (Instance) {
        for (Entry& entry : Instance->m_entries) {
            entry.Deleted = entry.Deleted || entry.Context == context;
        }
    }
}

void DebugMenu::Show() {
    m_buttonParent->DestroyChildren();
    for (const Entry& entry : m_entries) {
        if (!entry.Text.empty() && !entry.IsGone()) {
            m_buttonTemplate.Instantiate(*m_buttonParent).Prepare(entry.Text, Bind(entry.Context.Get(), entry.Action));
        }
    }
    m_panel->SetActive(true);
}

void DebugMenu::Hide() {
    m_panel->SetActive(false);
    m_buttonParent->DestroyChildren();
}

void DebugMenu::OnFrame() {
    if (Input::WasPressed(Key::Tab)) {
        m_panel->IsActive() ? Hide() : Show();
    }
    if (!InputField::AnyHasFocus()) {
        RunShortcuts();
    }
    std::erase_if(m_entries, std::mem_fn(&Entry::IsGone));
}

void DebugMenu::RunShortcuts() {
    // An action may add entries.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (const Entry& entry = m_entries[i]; entry.Shortcut && !entry.IsGone() && entry.Shortcut()) {
            const ::Action action = entry.Action;
            action();
        }
    }
}

void FPSLabel::Clear() {
    m_time = 0;
    m_frames = 0;
}

void FPSLabel::OnFrame() {
    m_time += Time::UnscaledDelta();
    ++m_frames;
    if (m_time >= 1) {
        m_text->SetText(std::to_string(Math::RoundToEven(static_cast<float>(m_frames) / m_time)));
        Clear();
    }
}

} // namespace Zarn
