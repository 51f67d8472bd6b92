#include "zarn/debug/debug_log.h"

#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "platform/window.h"

namespace Zarn {
namespace {

Color ColorOf(Log::Severity type) {
    switch (type) {
    case Log::Severity::Error:
    case Log::Severity::Exception: return {1, 0, 0};
    case Log::Severity::Warning: return {1, 0.5f, 0};
    default: return Color::White();
    }
}

} // namespace

void DebugLogMessage::Prepare(DebugMessageListener::Entry entry) {
    m_entry = std::move(entry);
    m_text->SetColor(ColorOf(m_entry.Type));
    Refresh();
}

void DebugLogMessage::OnClick() {
    m_open = !m_open;
    Refresh();
    Clipboard::SetText(WithTrace());
}

std::string DebugLogMessage::WithTrace() const {
    return m_entry.StackTrace.empty() ? m_entry.Condition : m_entry.Condition + "\n" + m_entry.StackTrace;
}

void DebugLogMessage::Refresh() {
    const TimeSpan time = m_entry.TimeStamp.TimeOfDay();
    const std::string_view condition = m_entry.Condition;
    m_text->SetText(fmt::format("[{:02}:{:02}:{:02}] {}", time.Hours(), time.Minutes(), time.Seconds(),
                                m_open ? WithTrace() : condition.substr(0, condition.find('\n'))));
}

void DebugLogContent::TakeEntries() {
    std::vector<DebugMessageListener::Entry> entries = m_listener->TakeQueue();
    for (DebugMessageListener::Entry& entry : entries) {
        m_messageTemplate.Instantiate(*m_parent).Prepare(std::move(entry));
    }
    if (!entries.empty() && m_scrollRect->Owner().IsActiveInHierarchy()) {
        m_scrollRect->SetNormalizedPosition(1, 0);
    }
}

} // namespace Zarn
