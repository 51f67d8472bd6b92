/*
 * Checks the two sheet formats, the parsing of single cells, and the provider that chooses between
 * a shipped and a downloaded copy of a file. A sheet in the Google format is a timestamp line
 * followed by data, and its hash covers the data alone. The provider goes by timestamps until
 * Require names a hash for a file, and by that hash afterwards. Its tests work in a temporary
 * folder and write both kinds of copy there directly.
 */
#include "platform/encoding.h"
#include "platform/files.h"
#include "zarn/data/sheets/cell_text.h"
#include "zarn/data/sheets/csv.h"
#include "zarn/data/sheets/google_data_format_provider.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using namespace testing;
using namespace Zarn;

TEST(GoogleDataFormat, ReadsBackWhatItWrote) {
    // The first row sets the width: the second row is padded to two cells and the third loses
    // "dropped". Cells are trimmed, and a line break inside one, CRLF or LF, becomes \032. The
    // escapes are octal because they end after three digits, whereas a hexadecimal one would
    // swallow the B that follows.
    const auto written = GoogleDataFormat::Write({{"A", "B"}, {" x\r\ny\nz "}, {"1", "2", "dropped"}}, -7);
    EXPECT_EQ(written.Text, "-7\nA\036B\nx\032y\032z\036\n1\0362");

    const GoogleDataFormat sheet(written.Text);
    EXPECT_EQ(sheet.Timestamp(), -7);
    EXPECT_EQ(sheet.Hash(), written.Hash);
    EXPECT_EQ(sheet.Parse(false), (SheetRows{{"A", "B"}, {"x\ny\nz", ""}, {"1", "2"}}));
    // True swaps rows and columns, so three rows of two cells become two rows of three.
    EXPECT_EQ(sheet.Parse(true), (SheetRows{{"A", "x\ny\nz", "1"}, {"B", "", "2"}}));
}

TEST(GoogleDataFormat, KeepsBlankAndShortRowsAndHashesOnlyTheData) {
    // Parsing does not pad: a blank line is a row with one empty cell. Swapping needs rows of
    // equal length, so the lone C under A and B throws.
    EXPECT_EQ(GoogleDataFormat(" 5 \n").Parse(false), (SheetRows{{""}}));
    EXPECT_EQ(GoogleDataFormat("5\nA\036B\n").Parse(false), (SheetRows{{"A", "B"}, {""}}));
    EXPECT_THROW(GoogleDataFormat("5\nA\036B\nC").Parse(true), std::runtime_error);
    EXPECT_EQ(GoogleDataFormat("5\na").Hash(), "DMF1ucDxtqgxw5niaXcmYQ==");
    EXPECT_EQ(GoogleDataFormat::ParseHash("6\na"), "DMF1ucDxtqgxw5niaXcmYQ==");
}

TEST(GoogleDataFormat, RefusesDamagedText) {
    // In turn: nothing at all, no line break after the timestamp, an empty timestamp, a word, a
    // number beyond 64 bits, and a byte that is not valid UTF-8.
    for (const char* text : {"", "5", "\nA", "five\nA", "99999999999999999999\nA", "5\nA\xff"}) {
        EXPECT_THROW(GoogleDataFormat{text}, std::runtime_error) << text;
    }
}

TEST(Csv, ReadsQuotedCellsAndNamesTheLineOfAFault) {
    // The byte order mark and the blank line vanish, and a doubled quote inside a quoted cell
    // stands for one. A quote in the middle of an unquoted cell is ordinary text, as in 5" nail.
    EXPECT_EQ(ParseCsv("\357\273\277A,B\r\n\"x,\"\"y\"\"\nz\",\n\n5\" nail\n"),
              (SheetRows{{"A", "B"}, {"x,\"y\"\nz", ""}, {"5\" nail"}}));
    // A row wider than the first, a quote that is never closed, and text after a closing quote.
    // The open quote is reported at the line where it begins, not where the text ends.
    for (const char* text : {"A,B\n1,2,3", "A,B\n\"open,2\n", "A,B\n\"1\"x,2"}) {
        EXPECT_THAT([&] { ParseCsv(text); }, ThrowsMessage<std::runtime_error>(StartsWith("line 2:"))) << text;
    }
}

TEST(CellText, ReadsNumbersDatesAndSpans) {
    EXPECT_EQ(CellText::ParseInteger<int>(" +12 "), 12);
    // Commas in the whole part are skipped wherever they stand, so "1,5" is 15 and not one and a
    // half.
    EXPECT_EQ(CellText::ParseFloat("1,5"), 15);
    EXPECT_EQ(CellText::ParseFloat("-1,000.5e1"), -10005);
    EXPECT_TRUE(CellText::ParseBool("tRUE"));
    // A date is a spreadsheet's count of days, whose fraction is the time of day: .5 is noon.
    EXPECT_EQ(CellText::ParseDate("45000.5"), DateTime::From(2023, 3, 15, 12));
    // A bare number counts days, and two parts are hours and minutes. A leading minus covers the
    // whole span: -(86400 + 2.5) seconds.
    EXPECT_EQ(CellText::ParseTimeSpan("3"), TimeSpan::FromDays(3));
    EXPECT_EQ(CellText::ParseTimeSpan("1:30"), TimeSpan::FromMinutes(90));
    EXPECT_EQ(CellText::ParseTimeSpan("-1.00:00:02.5"), TimeSpan::FromSeconds(-86402.5));

    // 32768 is one more than an int16_t can hold. Unlike floats, integers take no commas.
    for (const char* text : {"", "1.5", "1,5", "+-1", "0x10", "32768"}) {
        EXPECT_THROW(CellText::ParseInteger<int16_t>(text), std::invalid_argument) << text;
    }
    // A comma may neither lead nor follow the decimal point, and 1e99 exceeds the range of a
    // float.
    for (const char* text : {"", ",5", "1.5,0", "1f", "inf", "nan", "1e99"}) {
        EXPECT_THROW(CellText::ParseFloat(text), std::invalid_argument) << text;
    }
    // Hours end at 23 and minutes at 59, a sign may stand only in front, and days are set off by a
    // dot, so four parts joined by colons are refused.
    for (const char* text : {"", "1.5", "24:00", "1:60", "1:-5", "1:2:3:4", "99999999999"}) {
        EXPECT_THROW(CellText::ParseTimeSpan(text), std::invalid_argument) << text;
    }
    EXPECT_THROW(CellText::ParseDate("1e30"), std::invalid_argument);
}

namespace {

class ProviderTest : public Test {
protected:
    void Ship(const std::string& name, std::string_view text) { Files::Write(m_root.Path() / "Data" / name, text); }
    void Download(const std::string& name, std::string_view text) { Files::Write(PathOf(name), Encoding::Gzip(text)); }
    std::filesystem::path PathOf(const std::string& name) { return m_root.Path() / "home/data" / (name + ".csv"); }
    GoogleDataFormatProvider NewProvider() { return {m_root.Path(), m_root.Path() / "home"}; }

    static GoogleDataFormatProvider::ListedFile Listed(std::string name, std::string_view data) {
        return {std::move(name), GoogleDataFormat::ComputeHash(data)};
    }

    // Must stay above m_provider, whose initializer already reads this path.
    Files::TemporaryFolder m_root;
    GoogleDataFormatProvider m_provider = NewProvider();
};

} // namespace

TEST_F(ProviderTest, CombinesHashesInNameOrderWhateverTheCase) {
    // Loaded in the order C, b, A. A comparison by bytes would put b after C, so the mixed case
    // tells the name order from that one too.
    for (const auto& [name, text] : {std::pair{"C", "1\nc"}, {"b", "1\nb"}, {"A", "1\na"}}) {
        Ship(name, text);
        m_provider.LoadFile(name);
    }
    EXPECT_EQ(Encoding::ToHex(m_provider.ComputeCombinedHash()), "4054c6f7787ecb7b323323155b0c0583");
    EXPECT_THAT([&] { m_provider.LoadFile("D"); },
                ThrowsMessage<std::runtime_error>(StrEq("Trying to load non-existing file: Data/D")));
}

// A download that is no newer than the shipped copy goes once the server has listed another one, and stays in use
// while the server requires it, so that it is not fetched again at every start.
TEST_F(ProviderTest, TakesTheNewerCopyAndRemovesUselessDownloads) {
    // Nothing has been downloaded yet, so there is no folder to look through, and the call must
    // cope with that.
    m_provider.RemoveOldFiles();
    Ship("Newer", "10\nshipped");
    Ship("Equal", "12\nshipped");
    Ship("Older", "12\nshipped");
    for (const char* name : {"Newer", "Equal", "Unknown"}) {
        Download(name, "12\ndownloaded");
    }
    Download("Older", "5\nolder");
    // The download wins only when strictly newer: 12 beats 10, but neither 12 against 12 nor 5
    // against 12.
    EXPECT_EQ(m_provider.LoadFile("Newer").Data(), "downloaded");
    EXPECT_EQ(m_provider.LoadFile("Equal").Data(), "shipped");
    EXPECT_EQ(m_provider.LoadFile("Older").Data(), "shipped");

    // Equal stays because no list has arrived yet. Unknown has no shipped copy beside it and goes
    // at once.
    m_provider.RemoveOldFiles();
    EXPECT_TRUE(exists(PathOf("Newer")));
    EXPECT_TRUE(exists(PathOf("Equal")));
    EXPECT_FALSE(exists(PathOf("Unknown")));

    EXPECT_THAT(m_provider.Require({Listed("Equal", "shipped"), Listed("Older", "older")}), IsEmpty());
    m_provider.RemoveOldFiles();
    EXPECT_FALSE(exists(PathOf("Equal")));
    EXPECT_TRUE(exists(PathOf("Older")));
    EXPECT_EQ(m_provider.LoadFile("Older").Data(), "older");
}

TEST_F(ProviderTest, ARequiredHashOutranksTimestamps) {
    Ship("A", "10\nshipped");
    Download("A", "12\nnewer");
    m_provider.LoadFile("A");

    // Require returns the names still to be fetched. The shipped copy already has the listed hash,
    // so none are, and it displaces the newer download.
    EXPECT_THAT(m_provider.Require({Listed("A", "shipped")}), IsEmpty());
    EXPECT_EQ(m_provider.LoadFile("A").Data(), "shipped");

    // Neither hash is at hand, and the names come back in the order of the list. Until the right
    // copy is saved, loading A still gives the shipped one.
    EXPECT_THAT(m_provider.Require({Listed("Z", "z"), Listed("A", "older")}), ElementsAre("Z", "A"));
    EXPECT_EQ(m_provider.LoadFile("A").Data(), "shipped");
    m_provider.SaveFile("A", Encoding::Gzip("5\nolder"));
    EXPECT_EQ(m_provider.LoadFile("A").Data(), "older");
}

TEST_F(ProviderTest, DamagedDataCountsAsAbsentAndNeverReplacesAGoodCopy) {
    const std::string good = Encoding::Gzip("12\ndownloaded");
    std::string garbled = good;
    garbled[good.size() / 2] ^= 0x55;
    Ship("A", "10\nshipped");

    // Empty, not compressed, cut within the gzip trailer, altered in the middle, and two that
    // unpack well but hold invalid UTF-8 or no timestamp.
    for (const std::string& bad : {""s, "12\nplain"s, good.substr(0, good.size() - 3), garbled,
                                   Encoding::Gzip("12\n\xff"), Encoding::Gzip("no timestamp")}) {
        Files::Write(PathOf("A"), bad);
        // A new provider for each round has to judge the bad file from disk, with nothing
        // remembered from the round before.
        auto provider = NewProvider();
        EXPECT_EQ(provider.LoadFile("A").Data(), "shipped");

        provider.SaveFile("A", good);
        // The refusal must come before the file is touched, since the good bytes are compared on
        // disk below.
        EXPECT_THROW(provider.SaveFile("A", bad), std::runtime_error);
        EXPECT_EQ(provider.LoadFile("A").Data(), "downloaded");
        EXPECT_EQ(Files::Read(PathOf("A")), good);
    }
}

TEST_F(ProviderTest, RefusesNamesThatAreNotPlainFileNames) {
    // The s suffix keeps the bytes after the zero in "a\0b"; a plain literal would arrive as the
    // valid name "a". The last name is an absolute path, which would replace the folder it is
    // appended to.
    for (const std::string& name : {""s, "../A"s, "a/b"s, "a\\b"s, ".."s, "a\0b"s, (m_root.Path() / "A").string()}) {
        EXPECT_THROW(m_provider.SaveFile(name, Encoding::Gzip("1\nx")), std::runtime_error) << name;
    }
    EXPECT_TRUE(is_empty(m_root.Path()));
}
