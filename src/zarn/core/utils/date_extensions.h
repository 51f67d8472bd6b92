#pragma once

#include "base/date_time.h"

// Dates on a grid of equal spans that starts with year 1. A span that is not positive counts as one tick.
namespace Zarn::DateExtensions {

DateTime Floor(DateTime date, TimeSpan span);
DateTime Ceil(DateTime date, TimeSpan span);
DateTime Round(DateTime date, TimeSpan span);
// The first grid line after the date, even when that lies on one.
DateTime NextFloor(DateTime date, TimeSpan span);
// The number of whole spans before the date, cut to 32 bits.
int64_t Total(DateTime date, TimeSpan span);

DateTime Min(DateTime a, DateTime b);
DateTime Max(DateTime a, DateTime b);

// Midnight of the latest `startOfWeek` (Sunday is 0) that is not after the date.
DateTime StartOfWeek(DateTime date, int startOfWeek);
// How far `value` is from `a` to `b`, within 0 and 1.
float InverseLerp(DateTime a, DateTime b, DateTime value);

} // namespace Zarn::DateExtensions
