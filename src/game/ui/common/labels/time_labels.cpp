/*
 * Writes durations and dates into text components. The time stamp label picks between today,
 * yesterday and a full format by comparing calendar dates in local time.
 */
#include "game/ui/common/labels/time_labels.h"

#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/time/time_format.h"

using Zarn::UIUtils::FormatTime;
using Zarn::UIUtils::TimeFormat;

void TimeLabel::Prepare(int duration) {
    m_text->SetText(FormatTime(TimeSpan::FromSeconds(duration), TimeFormat::SingleStamp));
}

void DurationLabel::Prepare(int duration) {
    m_label->SetText(FormatTime(TimeSpan::FromSeconds(duration), TimeFormat::DoubleStamp));
}

void DateLabel::Prepare(DateTime dateTime) {
    const Culture& language = Culture::Get(Zarn::Localization::Instance->CurrentLocale().value_or(""));
    m_textDay->SetText(Formatting::Format(language, "{0:ddd}", dateTime));
    // The pattern puts the month before the day whatever the language; only the weekday above
    // follows the locale.
    m_textDate->SetText(Formatting::Format("{0:MM/dd}", dateTime));
}

void TimeStampLabel::Show(DateTime timeStamp, const char* todayID, const char* yesterdayID, const char* otherFormat) {
    const DateTime local = timeStamp.ToLocalTime();
    const DateTime today = Clock::UtcNow().ToLocalTime().Date();
    // Dates are compared, not elapsed hours: a stamp of 23:50 seen at 00:10 is already
    // yesterday's. Anything else, a future day included, takes the other format.
    if (local.Date() == today || local.Date() == today - OneDay) {
        m_textTimeStamp->SetTextAndArguments(local.Date() == today ? todayID : yesterdayID,
                                             Formatting::Format("{0:t}", local));
    } else {
        m_textTimeStamp->SetTextID(Formatting::Format(otherFormat, local));
    }
}
