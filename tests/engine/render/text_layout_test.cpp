/*
 * Lays out short strings and checks what text is shown, where lines break, how it is aligned,
 * shrunk and cut, and how carets map to byte positions. Most tests go through Lay(), which sets
 * the text before the box; expected widths are measured with the same fonts instead of being
 * written down. The last tests go further down, to single glyph images and to rasterised pixels. Y
 * grows upwards in a layout.
 */
#include "engine/render/draw_list.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"
#include "platform/rasterizer.h"

#include <gtest/gtest.h>

namespace {

TextLayout Lay(std::string_view text, const TextStyle& style = {}, Vec2 box = {400, 200}) {
    TextLayout layout;
    layout.SetText(text, style);
    layout.SetBox({{0, 0}, box});
    return layout;
}

float WidthOf(std::string_view text) {
    return Lay(text).PreferredWidth();
}

TEST(TextLayoutTest, ReadsOnlyItsOwnTags) {
    // Known closing tags vanish even with nothing open, while unknown tags and bad colours stay as
    // text. In the last case the byte ff and the cut-off sequence e2 82 give one replacement
    // character each.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</B><i>b</i><color=#f00>c</color>", "abc"},
        {"a<br>b", "a\nb"},
        {"</color></b>1 < 2 <3 <size=9>", "1 < 2 <3 <size=9>"},
        {"<color=nonsense>a<b", "<color=nonsense>a<b"},
        {"a\xff\xe2\x82", "a\uFFFD\uFFFD"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Lay(text).PlainText(), shown);
    }
    EXPECT_EQ(Lay("<b>a</b>", {.markup = false}).PlainText(), "<b>a</b>");
    EXPECT_GT(WidthOf("<b>wide</b>"), WidthOf("wide"));
}

TEST(TextLayoutTest, WrapsBetweenWordsAndInsideOnlyThoseTooLong) {
    // The box is exactly as wide as "one two", so trailing spaces must not cause a break, and a
    // third word must.
    const float width = WidthOf("one two");
    const std::pair<const char*, int> cases[] = {
        {"one two", 1}, {"one two   ", 1}, {"one two one", 2},  {"one two one two", 2},
        {"a\n\nb", 3},  {"a\n", 2},        {"onetwoonetwo", 2}, {"", 1},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = Lay(text, {}, {width, 200});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_LE(layout.Bounds().Width(), width + 0.5f) << text;
    }
    // A box of no width still takes one letter per line instead of looping or dropping text.
    EXPECT_EQ(Lay("abc", {}, {0, 0}).LineCount(), 3);
    EXPECT_EQ(Lay("one two one", {.wrap = false}, {width, 200}).LineCount(), 1);
    EXPECT_FLOAT_EQ(Lay("one two one").PreferredHeight(width), 2 * Lay("one").PreferredHeight(width));
}

TEST(TextLayoutTest, AlignsInItsBox) {
    EXPECT_NEAR(glm::distance(Lay("Hello").Bounds().Center(), Vec2(200, 100)), 0, 1e-3);
    const Rect corner = Lay("Hello", {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top}).Bounds();
    EXPECT_NEAR(glm::distance(corner.Max, Vec2(400, 200)), 0, 1e-3);
}

TEST(TextLayoutTest, ShrinksThenCuts) {
    const float width = WidthOf("Championship");
    const TextStyle style = {.size = 36, .minSize = 12, .ellipsis = true};
    EXPECT_EQ(Lay("Championship", style, {width, 40}).FontSize(), 36);

    // Half the width needs about half of 36, so 18. There is height for several lines, yet the
    // word shrinks before it is broken.
    const TextLayout shrunk = Lay("Championship", style, {width / 2, 400});
    EXPECT_NEAR(shrunk.FontSize(), 18, 0.3);
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_FALSE(shrunk.IsTruncated());

    // A fifth of the width would need a size of 7.2, below the minimum of 12, so the size stops
    // there and the rest is cut.
    const TextLayout cut = Lay("Championship", style, {width / 5, 15});
    EXPECT_EQ(cut.FontSize(), 12);
    EXPECT_EQ(cut.LineCount(), 1);
    EXPECT_TRUE(cut.IsTruncated());
    EXPECT_LE(cut.Bounds().Width(), width / 5 + 0.1f);
}

TEST(TextLayoutTest, CaretsAndPointsAgreeAndKeepClustersWhole) {
    const TextLayout layout = Lay("fi ä\nя👍🏽 ", {.markup = false});
    // Indices are UTF-8 bytes: ä takes 3 and 4, the line break 5, я 6 and 7, and the thumb with
    // its skin tone 8 to 15. The positions left out lie inside a character or cluster.
    for (const size_t index : {0, 1, 2, 3, 5, 6, 8, 16, 17}) {
        EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).Center()), index);
    }
    EXPECT_LT(layout.CaretAt(6).Center().y, layout.CaretAt(5).Center().y);
    for (float x = 0; x < 400; ++x) {
        const size_t index = layout.IndexAt({x, 0});
        EXPECT_TRUE(index == 6 || index == 8 || index >= 16) << index;
    }
    EXPECT_EQ(Lay("").IndexAt({9, 9}), 0u);
}

TEST(TextLayoutTest, FallsBackThroughTheFonts) {
    for (const char32_t code : std::u32string_view(U"A€Жא😀")) {
        EXPECT_TRUE(Font::HasGlyph(code));
    }
    EXPECT_FALSE(Font::HasGlyph(U'\U0010FFFD'));
}

// The width of the first stroke across a glyph's middle row, in pixels.
int StemOf(char32_t code, float size) {
    // Takes the first font that covers the code, and gives 0 if none does.
    for (const Font* font : Font::All()) {
        if (font->Covers(code)) {
            const std::vector<RunGlyph> glyphs = font->Shape(std::u32string(1, code), false);
            const GlyphImage glyph = font->Rasterize(glyphs.at(0).Id, {.size = size});
            const Bitmap& image = glyph.Image;
            int run = 0;
            for (int x = 0; x < image.Width; ++x) {
                // Clear pixels before the stroke are skipped; the first one after it ends the
                // count.
                if (image.At(x, image.Height / 2).A > 127) {
                    ++run;
                } else if (run > 0) {
                    break;
                }
            }
            return run;
        }
    }
    return 0;
}

TEST(TextLayoutTest, LettersFromAFallbackFontWeighAsMuchAsTheMainFontsOnes) {
    const int latin = StemOf(U'I', 400);
    // A stem of 0 would make the comparisons below pass for letters that no font has.
    ASSERT_GT(latin, 0);
    // The Cyrillic and the Greek capital I, which the main font lacks.
    for (const char32_t code : std::u32string_view(U"ІΙ")) {
        EXPECT_NEAR(StemOf(code, 400), latin, latin / 10) << static_cast<int>(code);
    }
}

TEST(TextLayoutTest, DrawsItsColoursOutlineAndEmoji) {
    const TextLayout layout =
        Lay("I<color=#0f0>I</color>😀", {.size = 80, .outline = 6, .outlineColor = Color::Hex(0xff00ff)});
    // The second list has none of the glyphs that the layout remembers from the first.
    for (int i = 0; i < 2; ++i) {
        DrawList list;
        list.Begin(400, 200, Color::Black());
        layout.Draw(list, {}, Color::Hex(0x0000ff));
        const auto pixels = Rasterizer::Draw(list.Finish()).Pixels;
        // Pure green shows that a tag's colour replaces the blue tint; multiplied, the two would
        // give black.
        for (const Pixel expected : {Pixel{0, 0, 255, 255}, Pixel{0, 255, 0, 255}, Pixel{255, 0, 255, 255}}) {
            EXPECT_GT(std::ranges::count(pixels, expected), 200);
        }
        // Yellow appears in none of the colours passed in, so it can come only from the emoji,
        // which keeps its own colours.
        EXPECT_GT(std::ranges::count_if(pixels, [](Pixel p) { return p.R > 220 && p.G > 180 && p.B < 100; }), 1000);
    }
}

} // namespace
