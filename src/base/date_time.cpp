/*
 * Implements time arithmetic, calendar conversion and the clock over 64-bit tick counts. Calendar
 * fields pass through std::chrono, shifted between its 1970 epoch and year 1. DateTime sums
 * saturate as TimeSpans first and are then clamped to the calendar's range.
 */
#include "base/date_time.h"

#include "base/math.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <ctime>

namespace {

// 719162 days, from the start of year 1 to 1970.
constexpr int64_t UnixEpochDay = DateTime::UnixEpoch().Ticks / TimeSpan::TicksPerDay;
// Lies below DateTime::Min(), so it cannot be mistaken for an instant in range.
constexpr int64_t FollowsDevice = -1;

std::atomic<int64_t> stoppedClock = FollowsDevice;

std::chrono::year_month_day CalendarDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

} // namespace

TimeSpan TimeSpan::FromTicks(double ticks) {
    // Rounds to the nearest tick, halves away from zero, before saturating; NaN gives 0.
    return {Math::Saturate<int64_t>(std::round(ticks))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // A sum overflows only when both signs agree, so the left one tells which end was passed.
    return __builtin_add_overflow(Ticks, other.Ticks, &sum.Ticks) ? (Ticks < 0 ? Min() : Max()) : sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    // Overflow needs a left side of the other sign, zero counting as positive: 0 - Min() gives
    // Max().
    return __builtin_sub_overflow(Ticks, other.Ticks, &difference.Ticks) ? (Ticks < 0 ? Min() : Max()) : difference;
}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = std::chrono::year(year) / month / day;
    // The plain numbers are checked because chrono stores month and day in narrow types, where a
    // large value could turn into a valid one. ok() then refuses dates such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay;
    return DateTime{days * TimeSpan::TicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

DateTime DateTime::ToLocalTime() const {
    const std::time_t seconds = (*this - UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
    std::tm local{};
    // The offset is the one in force at that instant, daylight saving included. Adding it to the
    // full tick count keeps the fraction of a second; if the conversion fails, the time stays
    // unshifted.
    return localtime_r(&seconds, &local) ? *this + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond} : *this;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {std::clamp((TimeSpan{Ticks} + span).Ticks, Min().Ticks, Max().Ticks)};
}

DateTime Clock::UtcNow() {
    // Read once into a local, so that a Set on another thread cannot come between the test and the
    // use.
    if (const int64_t ticks = stoppedClock; ticks != FollowsDevice) {
        return {ticks};
    }
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count() / 100};
}

void Clock::Set(std::optional<DateTime> now) {
    stoppedClock = now ? now->Ticks : FollowsDevice;
}
