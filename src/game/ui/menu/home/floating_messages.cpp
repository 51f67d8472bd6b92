/*
 * Queues short texts and turns them into toasts on the next frame, each counting down its own
 * lifetime.
 */
#include "game/ui/menu/home/floating_messages.h"

#include "engine/async/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace {

constexpr float Lifetime = 4;
constexpr int MaxShown = 5;

} // namespace

const std::string& FloatingMessage::GetText() const {
    return m_textLabel->GetText();
}

void FloatingMessage::Prepare(std::string text) {
    m_textLabel->SetText(std::move(text));
    m_destroyTimer = Lifetime;
}

void FloatingMessage::OnFrame() {
    if (m_destroyTimer <= 0) {
        Owner().Destroy();
        return;
    }
    // Unscaled time keeps toasts running out while the game's time scale is zero.
    m_destroyTimer -= Time::UnscaledDelta();
    m_canvasGroup->SetAlpha(m_destroyTimer);
}

void FloatingMessages::CreateMessage(std::string message) {
    m_queue.push_back(std::move(message));
    // With five shown, the oldest makes room at once.
    if (m_messageParent->ChildCount() >= MaxShown) {
        m_messageParent->Child(0).DestroyNow();
    }
}

void FloatingMessages::OnFrame() {
    // The queue is emptied before the loop, so a text added during it waits for the next frame.
    for (std::string& text : std::exchange(m_queue, {})) {
        if (m_previousMessage && m_previousMessage->GetText() == text) {
            m_previousMessage->Owner().DestroyNow();
        }
        m_previousMessage = m_messagePrefab.Instantiate(*m_messageParent);
        m_previousMessage->Prepare(std::move(text));
    }
}
