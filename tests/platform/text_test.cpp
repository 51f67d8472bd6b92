/*
 * Checks number, date and placeholder formatting, the reading of the device's locale, and Unicode
 * text helpers, by comparing results with literal strings. Tables of cases go through ExpectAll
 * with an explicit culture. Where Format gets no culture, its result can depend on state that the
 * whole process shares: the LC_ALL variable and the fallback language. The tests of that state
 * therefore set it anew before each formatting call.
 */
#include "platform/device.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "support/log_capture.h"

#include <cstdlib>

namespace {

using Formatting::Format;

// Month, day, minute and second are below ten and the hour is past noon, so that missing zeros and
// a 12-hour clock show in the expected text.
const DateTime Afternoon = *DateTime::From(2026, 3, 9, 14, 5, 7);

// A row carries a single argument, so its format can refer to {0} only.
struct Case {
    const char* Format;
    FormatArg Argument;
    const char* Expected;
};

void ExpectAll(const Culture& culture, std::initializer_list<Case> cases) {
    for (const Case& one : cases) {
        // All rows fail on this same line, so the format is printed to tell which one it was.
        EXPECT_EQ(Format(culture, one.Format, one.Argument), one.Expected) << one.Format;
    }
}

// 1.25 and 0.125 are exact in binary and thus real ties: F1 gives 1.3, where rounding to even
// would give 1.2. The section of a picture is chosen after rounding: -0.01 becomes 0 and takes the
// first section, hence "+0". A quoted percent sign is plain text and does not multiply by 100.
TEST(Formatting, WritesNumbersAndRoundsHalvesAwayFromZero) {
    ExpectAll(Culture::Invariant(), {
                                        {"{0}", 4.99f, "4.99"},
                                        {"{0}", 0.1 + 0.2, "0.3"},
                                        {"{0}", 0.00025, "0.00025"},
                                        {"{0}", 1200, "1200"},
                                        {"{0}", INT64_MIN, "-9223372036854775808"},
                                        {"{0:F1}K", 1.25f, "1.3K"},
                                        {"{0:F1}K", -1.25f, "-1.3K"},
                                        {"{0:F1}M", 0.995f, "1.0M"},
                                        {"{0:N0}K", 99.5f, "100K"},
                                        {"{0:N0}", 999999.5, "1,000,000"},
                                        {"{0:N0}", 0.5f, "1"},
                                        {"{0:N0}", -0.04f, "0"},
                                        {"{0:N}", -1234, "-1,234.00"},
                                        {"{0:P0}", 0.25f, "25 %"},
                                        {"{0:D3}", -7, "-007"},
                                        {"{0:00}", 3, "03"},
                                        {"{0:0%}", 0.125f, "13%"},
                                        {"{0:#,0.0#}", 1234.5, "1,234.5"},
                                        {"{0:0.#'%'}", -2.5f, "-2.5%"},
                                        {"{0:+0;-#}", 12.0f, "+12"},
                                        {"{0:+0;-#}", -7.6f, "-8"},
                                        {"{0:+0.#;-0.#}", 0.5f, "+0.5"},
                                        {"{0:+0.#;-0.#}", -0.01f, "+0"},
                                        {"{0:+0;-0;none}", 0, "none"},
                                        {"{0:N0}", std::nanf(""), "NaN"},
                                    });
}

TEST(Formatting, FillsPlaceholders) {
    EXPECT_EQ(Format("{1}{0}{1} {{{0}}}", "a", 2), "2a2 {a}");
    // Padding counts characters, not bytes: "ä" takes two bytes in UTF-8 but still gets two spaces
    // to fill a width of 3. A value longer than its width, like 05 in a width of 1, is not cut.
    EXPECT_EQ(Format("[{0,3}|{0,-3}|{1,1:00}]", "ä", 5), "[  ä|ä  |05]");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}", "{1}"), "{1}");
}

TEST(Formatting, LogsAFaultyFormatAndReturnsItAsItIs) {
    LogCapture log;
    for (const char* format : {"{1}", "{-1}", "{0", "0}", "{}", "{x}", "{0:Q}", "{0:D}", "{0,999999999}"}) {
        EXPECT_EQ(Format(format, 1.5f), format);
        // The capture outlives the loop, so finding exactly one error each time relies on
        // TakeErrors removing what it returns.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(format)));
    }
}

// FFF drops trailing zeros, and the point before them when no digit is left: 120 ms gives ".12", a
// whole second gives nothing.
TEST(Formatting, WritesDatePictures) {
    const char* stamp = "{0:yyyy-MM-dd HH:mm:ss.FFF}";
    ExpectAll(Culture::Invariant(), {
                                        {stamp, Afternoon, "2026-03-09 14:05:07"},
                                        {stamp, Afternoon + TimeSpan::FromMilliseconds(120), "2026-03-09 14:05:07.12"},
                                        {"{0}", DateTime::Min(), "01/01/0001 00:00:00"},
                                        {"{0:g}", DateTime::Max(), "12/31/9999 23:59"},
                                    });
}

TEST(Formatting, FollowsTheCulture) {
    // The slash in a date picture stands for the culture's own separator, so MM/dd comes out as
    // 03.09 in Finnish.
    ExpectAll(Culture::Get("fi-FI"), {
                                         {"{0:N1}", 1234.56f, "1\u00A0234,6"},
                                         {"{0:P0}", 0.25f, "25\u00A0%"},
                                         {"{0:g}", Afternoon, "9.3.2026 14.05"},
                                         {"{0:ddd MM/dd}", Afternoon, "ma 03.09"},
                                     });
    ExpectAll(Culture::Get("en-US"), {{"{0:P0}", 0.25f, "25%"}, {"{0:g}", Afternoon, "3/9/2026 2:05\u00A0PM"}});
    // An unknown name is no error; the date comes out month first, as with the invariant culture.
    ExpectAll(Culture::Get("no such place"), {{"{0:d}", Afternoon, "03/09/2026"}});
}

TEST(Device, ReadsLocalesFromTheEnvironment) {
    for (const auto& [setting, code] : {std::pair("fi_FI.UTF-8", "fi-FI"), {"de_DE@euro", "de-DE"}, {"C.UTF-8", ""}}) {
        setenv("LC_ALL", setting, 1);
        EXPECT_EQ(Device::LanguageLocale(), code);
        EXPECT_EQ(Format("{0}", 1.5f), *code ? "1,5" : "1.5");
    }
}

TEST(Formatting, WithoutRegionalSettingsFollowsTheLanguageThatThePlayerReads) {
    // The percent format tells the cultures apart. A region in LC_ALL wins over the language:
    // fi_FI with "en" still gives the Finnish form.
    for (const auto& [setting, language, percent] : {std::tuple("C.UTF-8", "en", "25%"),
                                                     {"C.UTF-8", "fi", "25\u00A0%"},
                                                     {"fi_FI.UTF-8", "en", "25\u00A0%"},
                                                     {"C", "", "25 %"}}) {
        setenv("LC_ALL", setting, 1);
        Culture::SetFallback(language);
        EXPECT_EQ(Format("{0:P0}", 0.25f), percent) << setting << " " << language;
    }
}

TEST(Unicode, CountsAndCutsInUtf16Units) {
    EXPECT_EQ(Unicode::Utf16Length("aä😀"), 4u);
    // The emoji takes two UTF-16 units, the third and fourth. A limit of 3 would split it, so the
    // cut falls before it.
    EXPECT_EQ(Unicode::Utf16Prefix("aä😀b", 3), "aä");
    EXPECT_EQ(Unicode::Utf16Prefix("aä😀b", 4), "aä😀");
}

TEST(Unicode, HandlesCaseSpaceAndMalformedText) {
    EXPECT_EQ(Unicode::ToUpper("äiti"), "ÄITI");
    EXPECT_LT(Unicode::CompareIgnoreCase("b", "C"), 0);
    EXPECT_EQ(Unicode::CompareIgnoreCase("Ää", "äÄ"), 0);
    EXPECT_EQ(Unicode::Trim("\u00A0 a b\n"), "a b");
    EXPECT_EQ(Unicode::Trim("  "), "");
    EXPECT_FALSE(Unicode::IsValid("a\xC3"));
    // The literal is in two pieces because a hex escape takes in all hex digits that follow, and
    // "b" is one.
    EXPECT_EQ(Unicode::Decode("a\xFF"
                              "b"),
              U"a\uFFFDb");
}

} // namespace
