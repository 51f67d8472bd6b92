#pragma once

#include "base/date_time.h"
#include "engine/scene/object.h"

class Text;

namespace Zarn {
class TextLocalizer;
}

// A number of seconds in its largest unit.
class TimeLabel : public Component {
public:
    Ref<Text> m_text;

    void Prepare(int duration);
};

// A number of seconds in its two largest units.
class DurationLabel : public Component {
public:
    Ref<Text> m_label;

    void Prepare(int duration);
};

// A weekday with its month and day, shown as given and not in local time.
class DateLabel : public Component {
public:
    Ref<Text> m_textDay;
    Ref<Text> m_textDate;

    void Prepare(DateTime dateTime);
};

// A UTC time stamp by the local calendar, with today and yesterday named.
class TimeStampLabel : public Component {
public:
    static constexpr TimeSpan OneDay{TimeSpan::TicksPerDay};

    Ref<Zarn::TextLocalizer> m_textTimeStamp;

    void PrepareDateTime(DateTime timeStamp) { Show(timeStamp, "MI_TODAY_AT", "MI_YESTERDAY_AT", "{0:g}"); }
    void PrepareDate(DateTime timeStamp) { Show(timeStamp, "MI_TODAY", "MI_YESTERDAY", "{0:d}"); }

private:
    void Show(DateTime timeStamp, const char* todayID, const char* yesterdayID, const char* otherFormat);
};
