/*
 * Checks the helpers that deal with the host system: encodings, file cleanup, preferences and the
 * browser. The file tests each work in their own temporary folder. The preference tests read
 * values back through a second object on the same file, since only that shows that they reached
 * the disk. Where errors are expected, a LogCapture takes them and lets the test count them.
 */
#include "platform/browser.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/log_capture.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Encoding, MatchesKnownValues) {
    EXPECT_EQ(Encoding::ToHex(Encoding::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Encoding::PercentEncode("a b&ä/~"), "a%20b%26%C3%A4%2F~");
    // The s suffix keeps the zero byte, at which a plain literal would end. The bytes 00 FF FE
    // split into the values 0, 15, 63 and 62, so "AP/+" covers both special characters.
    for (const auto& [bytes, text] : {std::pair(""s, ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"\0\xFF\xFE"s, "AP/+"}}) {
        EXPECT_EQ(Encoding::ToBase64(bytes), text);
        EXPECT_EQ(Encoding::FromBase64(text), bytes);
    }
    // Refused are padding that is too short, too long or alone, data after the padding, and a
    // foreign character.
    for (const char* text : {"Zg=", "Z===", "====", "Zg==Zg==", "Z!8="}) {
        EXPECT_EQ(Encoding::FromBase64(text), std::nullopt) << text;
    }
}

TEST(Encoding, UnpacksOnlyWholeSoundGzip) {
    const std::string text = std::string(100'000, 'a') + "end";
    const std::string packed = Encoding::Gzip(text);
    EXPECT_EQ(Encoding::Gunzip(packed), text);
    // Gzip allows several packed parts in a row, which unpack to their joined texts.
    EXPECT_EQ(Encoding::Gunzip(packed + packed), text + text);
    EXPECT_EQ(Encoding::Gunzip(Encoding::Gzip("")), "");

    // The text has 100,003 bytes and the limit is one less: the result is nothing at all, not a
    // shortened text.
    EXPECT_FALSE(Encoding::Gunzip(packed, text.size() - 1));
    for (size_t length = 0; length < packed.size(); ++length) {
        EXPECT_FALSE(Encoding::Gunzip(packed.substr(0, length))) << length;
    }
    std::string garbled = packed;
    // Gzip ends with a four-byte checksum and a four-byte length, so the sixth byte from the end
    // lies in the checksum. The data itself still unpacks.
    garbled[garbled.size() - 6] ^= 1;
    EXPECT_FALSE(Encoding::Gunzip(garbled));
}

TEST(Preferences, KeepValuesAndTheirTypesAcrossStarts) {
    const Files::TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    {
        Preferences first(file);
        first.Set("int", -3);
        first.Set("float", 2.0f);
        first.Set("text", "ä\n");
        first.Set("gone", 1);
        first.Remove("gone");
    }
    const Preferences second(file);
    EXPECT_EQ(second.Get<int>("int"), -3);
    EXPECT_EQ(second.Get<float>("float"), 2.0f);
    // A float stays a float, even when its value is a whole number.
    EXPECT_EQ(second.Get<int>("float"), std::nullopt);
    EXPECT_EQ(second.Get<std::string>("text"), "ä\n");
    EXPECT_FALSE(second.Has("gone"));
}

// What a kill in the middle of Write leaves goes at the next start, and nothing else does.
TEST(Files, LeftoversOfCutWritesAreRemoved) {
    const Files::TemporaryFolder folder;
    const std::vector<std::string> leftovers = {"preferences.json.a1B2c3", "local_game_settings.json.QwErTy",
                                                "data/Config.csv.9zz9zz"};
    // "notes.Ab12Cd" and "x.json.backup" also end in a dot and six characters, so that ending
    // alone must not be enough to delete a file.
    const std::vector<std::string> kept = {"preferences.json", "credentials.bin.damaged", "preferences.json.damaged2",
                                           "notes.Ab12Cd",     "x.json.backup",           "data/Config.csv"};
    for (const auto& names : {leftovers, kept}) {
        for (const std::string& name : names) {
            Files::Write(folder.Path() / name, "x");
        }
    }
    Files::RemoveLeftovers(folder.Path());
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;
    }
    // A folder that does not exist is accepted without an exception.
    Files::RemoveLeftovers(folder.Path() / "missing");
}

TEST(Preferences, SetEveryDamagedFileAside) {
    LogCapture log;
    const Files::TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    // The first text is cut off and the second is valid JSON with a list as the value; both count
    // as damage. The second copy gets ".damaged2" because ".damaged" is already there from the
    // first pass.
    for (const auto& [damage, suffix] : {std::pair(R"({"user": 7)", ".damaged"), {R"({"user": [7]})", ".damaged2"}}) {
        Files::Write(file, damage);
        Preferences(file).Set("user", 8);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("set aside")));
        EXPECT_EQ(Files::Read(file.string() + suffix), damage);
        EXPECT_EQ(Preferences(file).Get<int>("user"), 8);
    }
}

TEST(Preferences, SaveRetriesAFailedWrite) {
    LogCapture log;
    const Files::TemporaryFolder folder;
    const auto obstacle = folder.Path() / "data";
    // A plain file takes the place of the folder, so nothing can be written below it until it is
    // removed.
    Files::Write(obstacle, "");
    Preferences preferences(obstacle / "preferences.json");
    preferences.Set("user", 7);
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    std::filesystem::remove(obstacle);
    // The failed write left the value in memory, so Save needs no new Set.
    preferences.Save();
    EXPECT_EQ(Preferences(obstacle / "preferences.json").Get<int>("user"), 7);
}

TEST(Browser, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& url) { opened.push_back(url); });
    // Only the last one passes: the scheme may be in capitals, and the shell characters reach the
    // opener unchanged.
    for (const char* url : {"", "file:///etc/passwd", "--help", "http://a\nb", "HTTPS://a.test/?q=$(id)"}) {
        Browser::Open(url);
    }
    // The opener refers to the local list, so it must be gone before the test returns.
    Browser::SetOpener(nullptr);
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.test/?q=$(id)"));
}

} // namespace
