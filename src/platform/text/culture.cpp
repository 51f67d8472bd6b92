/*
 * Builds a Culture from ICU's locale data and caches it by name. Get loads a name on first
 * request; Load reads the number rules, then the date rules, and falls back to the invariant
 * values if either fails. Current asks the device first and uses the shared fallback name when
 * there is no region. The fallback and the cache have a mutex each, and Current takes the
 * fallback's before the cache's.
 */
#include "platform/text/culture.h"

#include "platform/device.h"

#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>

#include <map>
#include <memory>
#include <mutex>

namespace {

std::string ToUtf8(icu::UnicodeString text) {
    // Few fonts have the narrow no-break space.
    text.findAndReplace(u"\u202F", u"\u00A0");
    std::string utf8;
    return text.toUTF8String(utf8);
}

// ICU's date patterns differ from ours in two letters.
std::string BestPattern(icu::DateTimePatternGenerator& generator, const char16_t* skeleton, UErrorCode& status) {
    std::string pattern;
    bool quoted = false;
    for (const char c : ToUtf8(generator.getBestPattern(skeleton, status))) {
        // Quoted text is copied with its quotes, because DateFormat reads the same quoting;
        // letters inside it must not be taken for fields.
        quoted ^= c == '\'';
        if (!quoted && c == 'y') {
            // Any run of y becomes one four-digit year: the first y adds "yyyy" and those after it
            // add nothing. "M/d/yy" and "M/d/y" both give "M/d/yyyy".
            pattern += pattern.ends_with('y') ? "" : "yyyy";
        } else if (!quoted && (c == 'a' || c == 'B')) {
            pattern += "tt";
        } else {
            pattern += !quoted && c == 'K' ? 'h' : c;
        }
    }
    return pattern;
}

bool ReadNumberRules(const icu::Locale& locale, Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(locale, status));
    // The cast gives null for a null format too, so the check below covers a failed creation as
    // well as another class.
    const auto* percent = dynamic_cast<const icu::DecimalFormat*>(format.get());
    if (U_FAILURE(status) || !percent) {
        return false;
    }
    using Symbols = icu::DecimalFormatSymbols;
    const Symbols& symbols = *percent->getDecimalFormatSymbols();
    culture.DecimalSeparator = ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol));
    culture.GroupSeparator = ToUtf8(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol));
    culture.NegativeSign = ToUtf8(symbols.getSymbol(Symbols::kMinusSignSymbol));
    culture.PercentGroupSeparator = culture.GroupSeparator;
    icu::UnicodeString affix;
    // The affixes carry the percent sign with any space beside it. ToUtf8 works on its own copy,
    // so one buffer can serve both calls.
    culture.PercentPrefix = ToUtf8(percent->getPositivePrefix(affix));
    culture.PercentSuffix = ToUtf8(percent->getPositiveSuffix(affix));
    return true;
}

bool ReadDateRules(const icu::Locale& locale, Culture& culture) {
    using Symbols = icu::DateFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    // ICU calls do nothing once status holds a failure, so one check after both is enough.
    const Symbols symbols(locale, status);
    if (U_FAILURE(status)) {
        return false;
    }
    culture.ShortDatePattern = BestPattern(*generator, u"yMd", status);
    culture.ShortTimePattern = BestPattern(*generator, u"jm", status);
    culture.LongTimePattern = BestPattern(*generator, u"jms", status);
    // The first separator found wins: "dd.MM.yyyy" gives a full stop. A pattern without any of the
    // three leaves the default "/".
    if (const std::size_t at = culture.ShortDatePattern.find_first_of("/.-"); at != std::string::npos) {
        culture.DateSeparator = culture.ShortDatePattern[at];
    }

    int count = 0;
    const icu::UnicodeString* periods = symbols.getAmPmStrings(count);
    culture.DayPeriods = {ToUtf8(periods[0]), ToUtf8(periods[1])};
    const icu::UnicodeString* days = symbols.getWeekdays(count, Symbols::STANDALONE, Symbols::ABBREVIATED);
    for (std::size_t day = 0; day < culture.ShortDayNames.size(); ++day) {
        // ICU numbers weekdays from UCAL_SUNDAY, which is 1, while ShortDayNames starts with
        // Sunday at 0.
        culture.ShortDayNames[day] = ToUtf8(days[UCAL_SUNDAY + day]);
    }
    return U_SUCCESS(status);
}

Culture Load(const std::string& name) {
    // The formatter writes Latin digits and Gregorian dates, so it needs the symbols that go with them.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(name + "-u-ca-gregory-nu-latn", status);
    Culture culture;
    // A well-formed tag can name a language that ICU does not know; its three-letter code is then
    // empty.
    const bool known = U_SUCCESS(status) && *locale.getISO3Language() != '\0';
    // A reader that fails may have filled in some fields already, so a fresh Culture is returned
    // instead of the half-read one.
    return known && ReadNumberRules(locale, culture) && ReadDateRules(locale, culture) ? culture : Culture();
}

} // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

namespace {

std::mutex fallbackMutex;
std::string fallback;

} // namespace

const Culture& Culture::Current() {
    const std::string region = Device::RegionalLocale();
    if (!region.empty()) {
        return Get(region);
    }
    // Held until Get returns, since Get works on a view of the fallback string. The result refers
    // to a cached culture or the invariant one, not to that string, so it may outlive the lock.
    const std::scoped_lock lock(fallbackMutex);
    return Get(fallback);
}

void Culture::SetFallback(std::string name) {
    const std::scoped_lock lock(fallbackMutex);
    fallback = std::move(name);
}

const Culture& Culture::Get(std::string_view name) {
    if (name.empty()) {
        return Invariant();
    }
    static std::mutex mutex;
    // Entries are not erased, and a map does not move its nodes on insertion, so a returned
    // reference stays valid after the lock is gone. An unknown name is cached with the invariant
    // values and is not looked up in ICU again.
    static std::map<std::string, Culture, std::less<>> cultures;
    const std::scoped_lock lock(mutex);
    auto found = cultures.find(name);
    if (found == cultures.end()) {
        found = cultures.emplace(name, Load(std::string(name))).first;
    }
    return found->second;
}
