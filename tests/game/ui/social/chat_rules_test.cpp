/*
 * Checks the chat rules that need no running client: when a message shows its sender, what typed
 * text may hold, how a mention joins a text, how a translation address is built and how a debug
 * number is read. Each test calls static or free functions directly and shares no state with the
 * others.
 */
#include "game/ui/developer/debug_view.h"
#include "game/ui/social/chat/chat_actions.h"
#include "game/ui/social/chat/chat_messages.h"

#include <gtest/gtest.h>

namespace {

Protocol::ChatMessage At(int userID, int seconds) {
    return {.Time = DateTime{621'355'968'000'000'000 + seconds * TimeSpan::TicksPerSecond}, .UserID = userID};
}

TEST(ChatRulesTest, ASenderKeepsOneHeaderForAMinute) {
    const Protocol::ChatMessage first = At(1, 0);
    EXPECT_TRUE(ChatMessages::ShowsHeader(nullptr, first));
    // Sixty seconds still fall within the minute; the header returns at 61, or earlier when the
    // sender changes.
    EXPECT_FALSE(ChatMessages::ShowsHeader(&first, At(1, 60)));
    EXPECT_TRUE(ChatMessages::ShowsHeader(&first, At(1, 61)));
    EXPECT_TRUE(ChatMessages::ShowsHeader(&first, At(2, 10)));
}

TEST(ChatRulesTest, SkinTonesAreDroppedAndEverythingElseKept) {
    const std::string wave = "\xF0\x9F\x91\x8B";
    const std::string tone = "\xF0\x9F\x8F\xBD";
    EXPECT_EQ(ChatInputField::Sanitize("hi " + wave + tone + "!"), "hi " + wave + "!");
    // A lone surrogate, as a paste from elsewhere may bring it, and text without modifiers pass untouched.
    const std::string lone = "a\xED\xA0\xBD"
                             "b";
    EXPECT_EQ(ChatInputField::Sanitize(lone), lone);
    EXPECT_EQ(ChatInputField::Sanitize("日本語 한국어 中文"), "日本語 한국어 中文");
    // U+1F3FB is the first skin tone modifier, so the code point just before it must still pass.
    EXPECT_FALSE(ChatInputField::IsSupported(0x1F3FB));
    EXPECT_TRUE(ChatInputField::IsSupported(0x1F3FA));
}

TEST(ChatRulesTest, AReplyMentionIsSetApartFromTheTextBeforeIt) {
    const struct {
        std::string text;
        size_t caret;
        std::string expected;
    } cases[] = {
        {"", 0, "@Pip "}, {"hello", 5, " @Pip "}, {"hello ", 6, "@Pip "}, {"hello", 99, "@Pip "}, {"日本", 6, " @Pip "},
    };
    // The caret counts bytes: 日本 takes six in UTF-8, so 6 is its end. A caret beyond the text,
    // like 99, gets no leading space.
    for (const auto& [text, caret, expected] : cases) {
        EXPECT_EQ(ChatInputField::Mention(text, caret, "Pip"), expected) << text << " " << caret;
    }
}

TEST(ChatRulesTest, ATranslationGetsTheWholeTextAsOneQueryValue) {
    EXPECT_EQ(TranslationAddress("https://example.com/t", "a&b #1"),
              "https://example.com/t?sl=auto&tl=en&text=a%26b%20%231&op=translate");
}

TEST(ChatRulesTest, ADeveloperNumberIsWholeOrNothing) {
    EXPECT_EQ(ParseDebugInteger("5"), 5);
    EXPECT_EQ(ParseDebugInteger("-3"), -3);
    for (const char* wrong : {"", "abc", "5x", "1.5", " 5"}) {
        EXPECT_EQ(ParseDebugInteger(wrong), std::nullopt) << wrong;
    }
}

} // namespace
