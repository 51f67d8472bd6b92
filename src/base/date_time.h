#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

// A length of time in ticks of 100 ns. Arithmetic saturates, because both ends of the range arrive from the wire.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    static constexpr TimeSpan Min() { return {INT64_MIN}; }
    static constexpr TimeSpan Max() { return {INT64_MAX}; }
    static TimeSpan FromTicks(double ticks);
    static TimeSpan FromMilliseconds(double count) { return FromTicks(count * TicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromTicks(count * TicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromTicks(count * TicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromTicks(count * TicksPerHour); }
    static TimeSpan FromDays(double count) { return FromTicks(count * TicksPerDay); }

    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    // The fields of "days, hours:minutes:seconds".
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan{} - *this; }
    TimeSpan operator*(double factor) const { return FromTicks(static_cast<double>(Ticks) * factor); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};

// An instant in ticks of 100 ns from the start of year 1; UTC unless said otherwise. Arithmetic stops at Min and Max.
struct DateTime {
    int64_t Ticks = 0;

    static constexpr DateTime Min() { return {0}; }
    static constexpr DateTime Max() { return {3'155'378'975'999'999'999}; }
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000}; }

    // Absent when the fields name no instant of the years 1 to 9999.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int Year() const;
    int Month() const;
    int Day() const;
    // Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }
    DateTime ToLocalTime() const;
    // "2026-01-31 23:59:00"
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{Ticks} - TimeSpan{other.Ticks}; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;
};

// The device's clock: the only place where the time of day is read. Safe across threads.
namespace Clock {

DateTime UtcNow();

// For tests: stops the clock at `now`, or lets it follow the device again.
void Set(std::optional<DateTime> now);

} // namespace Clock
