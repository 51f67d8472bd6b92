/*
 * Drives countdowns from the server's clock. The tickers refresh once a second through OnTick,
 * while the slider refreshes every frame, and both skip the update without a connection.
 * CountupTimer instead adds up unscaled frame time.
 */
#include "zarn/ui/time/countdowns.h"

#include "engine/async/time.h"
#include "engine/ui/widgets/slider.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/connection.h"

namespace Zarn {

void ServerClockTicker::Refresh() {
    if (Connection::Instance) {
        OnTick(Connection::UtcNow());
    }
}

Routine ServerClockTicker::Tick() {
    while (IsActiveAndEnabled()) {
        Refresh();
        co_await WaitRealSeconds(1);
    }
}

void CountdownTimer::Prepare(DateTime target, UIUtils::TimeFormat format, Action onComplete) {
    Prepare("{0}", target, format, std::move(onComplete));
}

void CountdownTimer::Prepare(std::string text, DateTime target, UIUtils::TimeFormat format, Action onComplete) {
    m_label->SetTextID(std::move(text));
    m_format = format;
    Prepare(target, std::move(onComplete));
}

void CountdownTimer::Prepare(DateTime target, Action onComplete) {
    m_onComplete = std::move(onComplete);
    // An unchanged target waits for the next tick. The callback is set first because Refresh may
    // already run it.
    if (std::exchange(m_target, target) != target) {
        Refresh();
    }
}

void CountdownTimer::OnTick(DateTime now) {
    const TimeSpan remaining = m_target - now;
    // Adding a second less one tick rounds up: 4.2 seconds left show as 5, and exactly 4 stay 4.
    m_label->SetArguments(UIUtils::FormatTime(remaining + TimeSpan{TimeSpan::TicksPerSecond - 1}, m_format));
    if (remaining <= TimeSpan{} && m_onComplete) {
        // Emptied before the call, so it runs once and may itself prepare a new countdown.
        std::exchange(m_onComplete, nullptr)();
    }
}

void CountdownEffect::Prepare(DateTime endsAt, Action onChange) {
    m_endsAt = endsAt;
    m_onChange = std::move(onChange);
}

void CountdownEffect::OnTick(DateTime now) {
    const int secondsLeft = Math::CeilToInt((m_endsAt - now).TotalSeconds());
    // Calls a copy, as the callback may replace m_onChange. With m_secondCount 3, 2.4 seconds left
    // count as 3 and qualify; 0 doesn't.
    if (const Action onChange = m_onChange; onChange && secondsLeft >= 1 && secondsLeft <= m_secondCount) {
        onChange();
    }
}

void CountdownSlider::Prepare(DateTime startTime, DateTime endTime, Type type) {
    m_startTime = startTime;
    m_endTime = endTime;
    m_type = type;
    m_slider->SetMaxValue(static_cast<float>((endTime - startTime).TotalSeconds()));
}

void CountdownSlider::Refresh() {
    if (Connection::Instance) {
        const DateTime now = Connection::UtcNow();
        const TimeSpan shown = m_type == Type::Down ? m_endTime - now : now - m_startTime;
        m_slider->SetValue(static_cast<float>(shown.TotalSeconds()));
    }
}

void CountupTimer::OnFrame() {
    m_label->SetText(UIUtils::FormatTime(TimeSpan::FromSeconds(m_timer), UIUtils::TimeFormat::DoubleStamp));
    m_timer += Time::UnscaledDelta();
}

} // namespace Zarn
