/*
 * Checks the shipped localization sheets against themselves and against the source code.
 * ShippedSheets parses both CSV files for each test; one test compares the text columns row by
 * row, and the other collects quoted identifiers from the files under src and looks them up in the
 * table.
 */
#include "platform/files.h"
#include "support/log_capture.h"
#include "zarn/data/localization.h"
#include "zarn/data/sheets/csv.h"

#include <regex>

namespace {

namespace fs = std::filesystem;
using Zarn::Localization;

// Climbs from the file to tests/content, then tests, then the root, so moving this file to another
// depth breaks the path.
const fs::path SourceRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

std::vector<Localization::Sheet> ShippedSheets() {
    std::vector<Localization::Sheet> sheets;
    for (const char* name : {"Localization.csv", "LocalizationGeneric.csv"}) {
        // A file that cannot be read makes value() throw, so the test fails instead of passing
        // with fewer texts.
        sheets.push_back(Zarn::ParseCsv(Files::Read(SourceRoot / "assets/data" / name).value()));
    }
    return sheets;
}

std::set<std::string> PlaceholdersOf(const std::string& text) {
    // Matches only the brace and the digits, so {0} and {0:N1} both give "{0". As the result is a
    // set, a translation may reorder or repeat its placeholders.
    static const std::regex placeholder(R"(\{\d+)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

// A literal that ends in an underscore is only the start of an identifier.
std::vector<std::string> IdentifiersIn(const std::string& source) {
    std::vector<std::string> ids;
    // The increment steps past the quote just handled; without it find would return the same place
    // for ever.
    for (size_t quote = 0; (quote = source.find("\"MI_", quote)) != source.npos; ++quote) {
        // With the opening quote at 10 and the closing one at 16, the length is 16 - 10 - 1 = 5,
        // as in MI_OK.
        std::string id = source.substr(quote + 1, source.find('"', quote + 1) - quote - 1);
        if (!id.ends_with('_') && id.find('{') == id.npos) {
            ids.push_back(std::move(id));
        }
    }
    return ids;
}

TEST(ShippedTexts, AreCompleteInEnglishAndFinnish) {
    LogCapture log;
    const std::vector<Localization::Sheet> sheets = ShippedSheets();
    ASSERT_THAT(Localization::Create(sheets)->LocaleCodes(), testing::ElementsAre("en", "fi", "sv"));
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    for (const Localization::Row& row : std::views::join(sheets)) {
        ASSERT_GE(row.size(), 3u) << row.at(0);
        EXPECT_FALSE(row[1].empty() || row[2].empty()) << row[0];
        EXPECT_EQ(PlaceholdersOf(row[1]), PlaceholdersOf(row[2])) << row[0];
    }
}

TEST(ShippedTexts, CoverEveryIdentifierInTheSources) {
    const auto table = Localization::Create(ShippedSheets());
    int checked = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(SourceRoot / "src")) {
        // The iterator yields directories too; whatever cannot be read counts as empty text.
        for (const std::string& id : IdentifiersIn(Files::Read(file).value_or(""))) {
            EXPECT_TRUE(table->HasID(id)) << id << " in " << file.filename() << " has no text";
            ++checked;
        }
    }
    // Guards against passing because nothing was found to check.
    EXPECT_GT(checked, 0);
}

} // namespace
