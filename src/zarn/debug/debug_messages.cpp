#include "zarn/debug/debug_messages.h"

#include "engine/async/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "zarn/debug/debug_message_listener.h"

namespace Zarn {

void DebugMessage::Prepare(std::string condition) {
    m_text->SetText(std::move(condition));
    Increment();
}

void DebugMessage::Increment() {
    m_destroyTimer = Lifetime;
    if (m_countText) {
        ++m_count;
        m_countText->SetText(fmt::format(" x {}", m_count));
        m_countText->Owner().SetActive(m_count > 1);
    }
}

void DebugMessage::OnFrame() {
    m_destroyTimer -= Time::UnscaledDelta();
    m_canvasGroup->SetAlpha(m_destroyTimer);
    if (m_destroyTimer <= 0) {
        Owner().Destroy();
    }
}

void DebugMessages::OnFrame() {
    for (const DebugMessageListener::Entry& entry : m_listener->TakeQueue()) {
        if (entry.Type < Log::Severity::Error) {
            continue;
        }
        if (m_previous && entry.Condition == m_previousCondition && entry.StackTrace == m_previousStackTrace) {
            m_previous->Increment();
        } else {
            m_previous = m_messageTemplate.Instantiate(*m_parent);
            m_previous->Prepare(entry.Condition);
            m_previousCondition = entry.Condition;
            m_previousStackTrace = entry.StackTrace;
        }
    }
}

} // namespace Zarn
