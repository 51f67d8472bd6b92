/*
 * Breaks shaped text into lines, shrinks it to fit a box, shortens it with an ellipsis, and
 * converts between caret positions and byte offsets. SetText and SetBox only mark the arrangement
 * as stale; the const queries that depend on it call Arrange first, which redoes the work when
 * needed. Widths and advances are in ems, so one shaping serves any font size, while pens and
 * bounds are in the box's units with y up. NextLine decides all the line breaks, both for
 * measuring and for arranging.
 */
#include "engine/render/text/text_layout.h"

#include "engine/render/text/font.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// In ems. Every font of the chain is set on the first one's lines.
constexpr float Ascent = 0.975f;
// The ascent takes 0.975 of this, which leaves 0.275 below the baseline.
constexpr float LineHeight = 1.25f;
// The part of a line's height that holds no ink, and so may stick out of the box.
constexpr float Leading = 0.25f;
// Keeps a text on one line in a box of exactly its preferred width.
constexpr float WidthTolerance = 0.005f;

constexpr float Unlimited = std::numeric_limits<float>::infinity();
// Seven halvings narrow a range of 12 units to less than 0.1.
constexpr int ShrinkSteps = 7;

// Shaped once and kept, so that pointers to it stay valid. It has plain emphasis, whatever the
// text around it has.
const ShapedGlyph& Ellipsis() {
    static const StyledCharacter character = {U'…', 0, {}};
    static const std::vector<ShapedGlyph> glyphs = TextShaper::Shape({&character, 1});
    return glyphs.front();
}

// Scripts that are written without spaces, and emoji.
bool BreaksAnywhere(char32_t code) {
    return (code >= 0x3040 && code <= 0x9fff) || code >= 0x1f300;
}

bool CanBreakBetween(const ShapedGlyph& before, const ShapedGlyph& after) {
    const char32_t first = before.Character.Code, second = after.Character.Code;
    // A cluster is not split. A hyphen allows a break before a letter but not before a digit, so
    // "-5" stays whole. The upper limit of 0x3000 keeps ideographic punctuation from starting a
    // line after such a script, and 'A' does the same for a full stop or comma.
    return after.StartsCluster && (before.IsSpace() || (first == '-' && second >= 'A') || BreaksAnywhere(second) ||
                                   (BreaksAnywhere(first) && second >= 'A' && second < 0x3000));
}

} // namespace

void TextLayout::SetText(std::string_view text, const TextStyle& style) {
    if (text == m_text && style == m_style) {
        return;
    }
    m_text = text;
    m_style = style;
    std::vector<StyledCharacter> characters = Markup::Parse(m_text, style.markup);
    for (StyledCharacter& character : characters) {
        // The style's emphasis is added before shaping, which takes it from the characters. Markup
        // can add to it but not remove it.
        character.Emphasis.Bold |= style.bold;
        character.Emphasis.Italic |= style.italic;
    }
    m_glyphs = TextShaper::Shape(characters);
    m_arranged = false;
}

void TextLayout::SetBox(const Rect& box) {
    // Compared before the box is overwritten. Setting the same box again keeps the arrangement.
    m_arranged = m_arranged && box == m_box;
    m_box = box;
}

float TextLayout::PreferredWidth() const {
    float widest = 0;
    // `<=` gives an empty text, or one that ends in a line feed, its last empty line.
    for (size_t first = 0; first <= m_glyphs.size();) {
        widest = std::max(widest, NextLine(first, Unlimited, first).Width);
    }
    return widest * m_style.size;
}

float TextLayout::PreferredHeight(float width) const {
    size_t count = 0;
    for (size_t first = 0; first <= m_glyphs.size(); ++count) {
        // `first` goes in by value and comes back as the start of the following line.
        NextLine(first, m_style.wrap ? width / m_style.size : Unlimited, first);
    }
    return m_glyphs.empty() ? 0 : Height(count, m_style.size);
}

float TextLayout::FontSize() const {
    Arrange();
    return m_size;
}

int TextLayout::LineCount() const {
    Arrange();
    return static_cast<int>(m_lines.size());
}

bool TextLayout::IsTruncated() const {
    Arrange();
    return std::ranges::any_of(m_lines, &Line::HasEllipsis);
}

Rect TextLayout::Bounds() const {
    Arrange();
    return m_bounds;
}

std::string TextLayout::PlainText() const {
    std::string text;
    for (const StyledCharacter& character : Markup::Parse(m_text, m_style.markup)) {
        char bytes[U8_MAX_LENGTH];
        size_t length = 0;
        // Unchecked, but the buffer holds the longest encoding of a code point and each character
        // starts again at zero.
        U8_APPEND_UNSAFE(bytes, length, character.Code);
        text.append(bytes, length);
    }
    return text;
}

// `next` becomes the following line's first glyph, or a number above the glyph count after the last line.
TextLayout::Line TextLayout::NextLine(size_t first, float maxWidth, size_t& next) const {
    // `line` is what has fitted so far, and `atBreak` is its state at the latest place where it
    // may be broken.
    Line line = {.First = first, .End = first};
    Line atBreak = line;
    size_t afterBreak = first;
    float pen = 0;
    for (next = first; next < m_glyphs.size() && !m_glyphs[next].IsLineFeed(); ++next) {
        const ShapedGlyph& glyph = m_glyphs[next];
        pen += glyph.Advance;
        // Spaces move the pen but extend the line only once something follows them, so trailing
        // ones neither count towards its width nor cause a break.
        if (glyph.IsSpace()) {
            continue;
        }
        // Recorded before the width test, so that the glyph that overflows can itself start the
        // next line.
        if (line.End > first && CanBreakBetween(m_glyphs[next - 1], glyph)) {
            atBreak = line;
            afterBreak = next;
        }
        // The first cluster is accepted however narrow the box, so every line makes progress.
        if (line.End > first && glyph.StartsCluster && pen > maxWidth + WidthTolerance) {
            if (afterBreak == first) {
                line.SplitsWord = true;
                return line;
            }
            // With advances of 1 em and room for 4, "ab cd" overflows at "d". The line ends after
            // "ab" with width 2 and the next starts at "c"; the space belongs to neither.
            next = afterBreak;
            return atBreak;
        }
        line.End = next + 1;
        line.Width = pen;
    }
    // Skips the line feed. At the end of the text it gives the glyph count plus one, which stops
    // the callers' loops.
    ++next;
    return line;
}

void TextLayout::BreakLines(float size) const {
    m_lines.clear();
    for (size_t first = 0; first <= m_glyphs.size();) {
        m_lines.push_back(NextLine(first, m_style.wrap ? m_box.Size().x / size : Unlimited, first));
    }
}

float TextLayout::Height(size_t lineCount, float size) const {
    // The first line takes a full line height and the others are scaled by the spacing: two lines
    // at spacing 1.2 and size 20 take 2.2 * 1.25 * 20 = 55. The count must be at least 1, because
    // it is unsigned.
    return (1 + (lineCount - 1) * m_style.lineSpacing) * LineHeight * size;
}

bool TextLayout::IsTooTall(size_t lineCount, float size) const {
    // One line at size 20 therefore needs a box only 20 high, not 25.
    return Height(lineCount, size) - Leading * size > m_box.Size().y;
}

bool TextLayout::Fits(float size) const {
    // Leaves m_lines broken for the size tried, so Arrange breaks them again at the size chosen.
    BreakLines(size);
    const float maxWidth = m_box.Size().x / size + WidthTolerance;
    return !IsTooTall(m_lines.size(), size) &&
           std::ranges::none_of(m_lines, [&](const Line& line) { return line.SplitsWord || line.Width > maxWidth; });
}

float TextLayout::LargestSizeThatFits() const {
    float low = m_style.minSize, high = m_style.size;
    // A minimum of zero, or one not below the full size, turns shrinking off.
    if (low <= 0 || low >= high || Fits(high)) {
        return high;
    }
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (low + high) / 2;
        (Fits(middle) ? low : high) = middle;
    }
    // `high` is known not to fit. `low` has been seen to fit, unless it is still the minimum,
    // which is returned untested.
    return low;
}

void TextLayout::Arrange() const {
    if (m_arranged) {
        return;
    }
    m_size = LargestSizeThatFits();
    BreakLines(m_size);
    if (m_style.ellipsis && !m_glyphs.empty()) {
        Truncate();
    }
    PlaceLines();
    m_arranged = true;
    // Makes the next Draw rebuild its quads, which belong to the old arrangement.
    m_raster = {};
}

void TextLayout::Truncate() const {
    const size_t count = m_lines.size();
    // One line is kept even when it is too tall by itself.
    while (m_lines.size() > 1 && IsTooTall(m_lines.size(), m_size)) {
        m_lines.pop_back();
    }
    const float maxWidth = m_box.Size().x / m_size + WidthTolerance;
    for (Line& line : m_lines) {
        // A line is shortened for being too wide, and the last one also when lines below it were
        // dropped.
        line.HasEllipsis = line.Width > maxWidth || (&line == &m_lines.back() && m_lines.size() < count);
        if (!line.HasEllipsis) {
            continue;
        }
        line.Width += Ellipsis().Advance;
        // Takes glyphs off the end until the ellipsis fits, stopping only between clusters and not
        // after a space. With 1 em glyphs, a 1 em ellipsis and room for 4.5, a width of 5 grows to
        // 6 and two glyphs go. The line may end up with nothing but the ellipsis.
        for (bool betweenClusters = true; line.End > line.First;) {
            const ShapedGlyph& last = m_glyphs[line.End - 1];
            if (betweenClusters && line.Width <= maxWidth && !last.IsSpace()) {
                break;
            }
            line.Width -= last.Advance;
            betweenClusters = last.StartsCluster;
            --line.End;
        }
    }
}

void TextLayout::PlaceLines() const {
    // Both enumerations count half steps across the box.
    const float across = static_cast<int>(m_style.align) / 2.0f;
    const float down = static_cast<int>(m_style.verticalAlign) / 2.0f;
    const float height = Height(m_lines.size(), m_size);
    // In a box from 0 to 100, centred text 40 high has its top at 100 - 60 * 0.5 = 70. Text taller
    // than the box sticks out at both ends when centred.
    const float top = m_box.Max.y - (m_box.Size().y - height) * down;
    const auto leftOf = [&](float width) { return m_box.Min.x + (m_box.Size().x - width) * across; };

    float baseline = top - Ascent * m_size;
    float widest = 0;
    for (Line& line : m_lines) {
        line.Pen = {leftOf(line.Width * m_size), baseline};
        baseline -= LineHeight * m_style.lineSpacing * m_size;
        widest = std::max(widest, line.Width * m_size);
    }
    // All lines share one alignment, so the widest spans the others.
    m_bounds = {{leftOf(widest), top - height}, {leftOf(widest) + widest, top}};
}

std::vector<TextLayout::PlacedGlyph> TextLayout::PlaceGlyphs(const Line& line) const {
    std::vector<PlacedGlyph> placed;
    placed.reserve(line.End - line.First + 1);
    size_t runStart = 0;
    for (size_t i = line.First; i < line.End; ++i) {
        // Each right-to-left glyph goes in front of those of its run that came before it.
        const ShapedGlyph& glyph = m_glyphs[i];
        // Turns reading order into visual order: a left-to-right "a", right-to-left x, y, z and
        // then "b" become a, z, y, x, b. `runStart` is an index because inserting may invalidate
        // iterators.
        placed.insert(glyph.RightToLeft ? placed.begin() + runStart : placed.end(), {&glyph, 0});
        runStart = glyph.RightToLeft ? runStart : placed.size();
    }
    if (line.HasEllipsis) {
        placed.push_back({&Ellipsis(), 0});
    }
    float pen = 0;
    for (PlacedGlyph& glyph : placed) {
        glyph.X = pen;
        pen += glyph.Glyph->Advance;
    }
    return placed;
}

size_t TextLayout::SourceIndex(size_t glyph) const {
    return glyph < m_glyphs.size() ? m_glyphs[glyph].Character.Index : m_text.size();
}

Rect TextLayout::CaretAt(size_t index) const {
    Arrange();
    size_t row = 0;
    // An index where a new line starts belongs to that line, not to the end of the one before.
    while (row + 1 < m_lines.size() && SourceIndex(m_lines[row + 1].First) <= index) {
        ++row;
    }
    Vec2 top = m_lines[row].Pen + Vec2(0, Ascent * m_size);
    // Goes by the source index rather than the line's end, so the caret can stand after trailing
    // spaces.
    for (size_t i = m_lines[row].First; i < m_glyphs.size() && SourceIndex(i) < index; ++i) {
        top.x += m_glyphs[i].Advance * m_size;
    }
    return {{top.x, top.y - LineHeight * m_size}, top};
}

size_t TextLayout::IndexAt(Vec2 point) const {
    Arrange();
    size_t row = 0;
    // The right side is the row's bottom edge. Points above the first row or below the last count
    // as in that row.
    while (row + 1 < m_lines.size() && point.y < m_lines[row].Pen.y - (LineHeight - Ascent) * m_size) {
        ++row;
    }
    const Line& line = m_lines[row];
    const bool isLast = row + 1 == m_lines.size();
    // Trailing spaces of the last line can be reached too, unless an ellipsis has cut it short.
    const size_t end = isLast && !line.HasEllipsis ? m_glyphs.size() : line.End;
    float pen = line.Pen.x;
    for (size_t i = line.First; i < end; ++i) {
        const float advance = m_glyphs[i].Advance * m_size;
        // The left half of a glyph gives the index before it: for one from 10 to 18, 13 falls
        // before it and 15 after. Testing only cluster starts keeps the caret out of a cluster.
        if (m_glyphs[i].StartsCluster && point.x < pen + advance / 2) {
            return SourceIndex(i);
        }
        pen += advance;
    }
    return SourceIndex(end);
}
