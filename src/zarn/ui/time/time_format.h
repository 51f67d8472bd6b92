#pragma once

#include "base/date_time.h"

namespace Zarn::UIUtils {

// "2h", "2h 14m" and "14:05". The last shows no unit above minutes.
enum class TimeFormat { SingleStamp, DoubleStamp, Digital };

// Localized. Smaller units are cut off, and a negative span counts as none.
std::string FormatTime(TimeSpan span, TimeFormat format);

} // namespace Zarn::UIUtils
