/*
 * Shows queued banners one after another. Enqueue adds to the queue and starts DisplaySequence
 * only if none is running; that routine then drains the queue, including whatever is added while
 * it waits. The flag m_isDisplaying ties the two together and keeps two routines from driving the
 * same labels and animator.
 */
#include "game/ui/menu/home/game_notifications.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/common/audio/sfx_params.h"

namespace {

constexpr float PauseBetween = 0.5f;

// A missing text hides the label's whole object, while a text that is present but empty leaves it
// active.
void ShowIfSet(Text& label, const std::optional<std::string>& text) {
    label.Owner().SetActive(text.has_value());
    label.SetText(text.value_or(""));
}

} // namespace

void GameNotifications::Enqueue(std::optional<std::string> title, std::optional<std::string> body,
                                Ptr<const Sprite> icon, Ptr<const SFXParams> sfx, float duration) {
    m_notifications.push_back({std::move(title), std::move(body), icon, sfx, duration});
    if (!m_isDisplaying) {
        StartRoutine(DisplaySequence());
    }
}

Routine GameNotifications::DisplaySequence() {
    m_isDisplaying = true;
    while (!m_notifications.empty()) {
        // Moved into the routine before the waits, since the entry leaves the queue at once.
        const Notification next = std::move(m_notifications.front());
        m_notifications.pop_front();
        Display(next);
        // With a Duration of 3, "In" goes false after 3 seconds and the next banner comes at 3.5,
        // which leaves time to slide out.
        co_await WaitRealSeconds(next.Duration);
        m_animator->SetBool("In", false);
        co_await WaitRealSeconds(PauseBetween);
    }
    m_isDisplaying = false;
}

void GameNotifications::Display(const Notification& notification) {
    ShowIfSet(*m_textTitle, notification.Title);
    ShowIfSet(*m_textBody, notification.Body);
    m_icon->SetSprite(notification.Sprite ? notification.Sprite : m_defaultSprite);
    (notification.SFX ? notification.SFX : m_notificationSFX)->Play();
    m_animator->SetBool("In", true);
}
