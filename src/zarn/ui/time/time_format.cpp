/*
 * Turns a time span into text, choosing the largest unit that isn't zero and falling back to
 * seconds, so an empty span still gives a text.
 */
#include "zarn/ui/time/time_format.h"

#include "platform/text/format.h"
#include "zarn/data/localization.h"

namespace Zarn::UIUtils {

std::string FormatTime(TimeSpan span, TimeFormat format) {
    span = std::max(span, TimeSpan{});
    if (format == TimeFormat::Digital) {
        return Formatting::Format("{0}:{1:00}", span.Minutes(), span.Seconds());
    }

    const auto stamp = [format](const char* aloneID, const char* pairID, int major, int minor) {
        // A smaller unit of zero is dropped: 2 hours and 0 minutes read as hours alone, even as a
        // DoubleStamp.
        return format == TimeFormat::DoubleStamp && minor > 0
                   ? Formatting::Format(Localization::Get(pairID), major, minor)
                   : Formatting::Format(Localization::Get(aloneID), major);
    };
    // Only the next unit down is looked at, so 2 days, 0 hours and 30 minutes show just the days.
    if (span.Days() > 0) {
        return stamp("TIMEFORMAT_DAYS", "TIMEFORMAT_DAYS_HOURS", span.Days(), span.Hours());
    }
    if (span.Hours() > 0) {
        return stamp("TIMEFORMAT_HOURS", "TIMEFORMAT_HOURS_MINUTES", span.Hours(), span.Minutes());
    }
    if (span.Minutes() > 0) {
        return stamp("TIMEFORMAT_MINUTES", "TIMEFORMAT_MINUTES_SECONDS", span.Minutes(), span.Seconds());
    }
    return Formatting::Format(Localization::Get("TIMEFORMAT_SECONDS"), span.Seconds());
}

} // namespace Zarn::UIUtils
