#pragma once

#include <array>
#include <string>
#include <string_view>

// How a region writes numbers and dates. A default-constructed one is the invariant culture; copy one to vary it.
struct Culture {
    static const Culture& Invariant();
    // The device's regional settings, or where it has none, those of the fallback.
    static const Culture& Current();
    // The language that the player reads, whose culture stands in for missing regional settings.
    static void SetFallback(std::string name);
    // By language or language-region code; the invariant culture for an empty or unknown one.
    static const Culture& Get(std::string_view name);

    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string NegativeSign = "-";
    std::string PercentGroupSeparator = ",";
    std::string PercentPrefix;
    std::string PercentSuffix = " %";

    std::string DateSeparator = "/";
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string ShortTimePattern = "HH:mm";
    std::string LongTimePattern = "HH:mm:ss";
    std::array<std::string, 2> DayPeriods = {"AM", "PM"};
    std::array<std::string, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};
