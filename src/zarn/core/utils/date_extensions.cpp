/*
 * Snaps dates to grid lines by integer division of their ticks, with Floor as the base of the
 * other snapping functions, and places dates within weeks and intervals.
 */
#include "zarn/core/utils/date_extensions.h"

#include <algorithm>

namespace Zarn::DateExtensions {
namespace {

// Keeps the divisions below from dividing by zero.
int64_t Step(TimeSpan span) {
    return std::max<int64_t>(span.Ticks, 1);
}

} // namespace

DateTime Floor(DateTime date, TimeSpan span) {
    return {date.Ticks / Step(span) * Step(span)};
}

DateTime Ceil(DateTime date, TimeSpan span) {
    // With a step of 10, 20 stays 20 and 21 becomes 30.
    return Floor(date + TimeSpan{Step(span) - 1}, span);
}

DateTime Round(DateTime date, TimeSpan span) {
    return Floor(date + TimeSpan{Step(span) / 2 + 1}, span);
}

DateTime NextFloor(DateTime date, TimeSpan span) {
    return Floor(date, span) + TimeSpan{Step(span)};
}

int64_t Total(DateTime date, TimeSpan span) {
    return static_cast<int32_t>(date.Ticks / Step(span));
}

DateTime Min(DateTime a, DateTime b) {
    return std::min(a, b);
}

DateTime Max(DateTime a, DateTime b) {
    return std::max(a, b);
}

DateTime StartOfWeek(DateTime date, int startOfWeek) {
    // The added 7 keeps the remainder from going negative: for a Sunday in a week that starts on
    // Monday, (7 + 0 - 1) % 7 goes back 6 days.
    return date.Date() - TimeSpan::FromDays((7 + date.DayOfWeek() - startOfWeek) % 7);
}

float InverseLerp(DateTime a, DateTime b, DateTime value) {
    if (a == b) {
        return 0;
    }
    return std::clamp(static_cast<float>((value - a).Ticks) / static_cast<float>((b - a).Ticks), 0.0f, 1.0f);
}

} // namespace Zarn::DateExtensions
