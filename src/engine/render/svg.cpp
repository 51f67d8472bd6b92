/*
 * Learns an SVG's size from its root tag, then has SDL_image draw the text at an exact pixel size.
 * The constructor finds the root tag and keeps its offsets into the text; attribute lookups and
 * Rasterize both rely on them, so the text must not change after construction. Rasterize works on
 * a copy, where it adds size attributes to the root tag and restates gradients before loading. The
 * loaded surface is then converted to premultiplied pixels.
 */
#include "engine/render/svg.h"

#include "base/log.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr size_t NotFound = std::string_view::npos;

// Comments are skipped whole, so an svg tag inside one is not taken for the root. An unclosed
// comment ends the search with NotFound, since a find that starts at npos finds nothing.
size_t FindRoot(std::string_view text) {
    size_t at = text.find('<');
    while (at != NotFound && text.substr(at, 4) != "<svg") {
        at = text.substr(at, 4) == "<!--" ? text.find("-->", at) : at + 1;
        at = text.find('<', at);
    }
    return at;
}

std::string_view FindAttribute(std::string_view element, std::string_view name) {
    for (size_t at = element.find(name); at != NotFound; at = element.find(name, at + 1)) {
        const size_t open = element.find_first_not_of("= \t\r\n", at + name.size());
        // The whitespace before the name keeps "width" from matching inside "stroke-width".
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]));
        if (startsWord && open != NotFound && (element[open] == '"' || element[open] == '\'')) {
            return element.substr(open + 1, element.find(element[open], open + 1) - open - 1);
        }
    }
    return {};
}

// Percentages are left out.
std::vector<float> ParseNumbers(std::string_view value) {
    const char* end = value.data() + value.size();
    std::vector<float> numbers;
    for (const char* at = value.data(); at != end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        const bool isNumber = error == std::errc() && std::isfinite(number);
        if (isNumber && (next == end || *next != '%')) {
            numbers.push_back(number);
        }
        // Whatever is not a number is stepped over one character at a time, so "0,0 24 24" gives
        // four numbers and "100px" gives 100.
        at = isNumber ? next : at + 1;
    }
    return numbers;
}

// The loader takes a gradient's plain fractions for pixels, but understands percentages. Later attributes win.
void RestateGradientsInPercent(std::string& text) {
    constexpr std::string_view Name = "Gradient";
    for (size_t at = text.find(Name); at != NotFound; at = text.find(Name, at + Name.size())) {
        const size_t end = text.find('>', at);
        const std::string_view before = std::string_view(text).substr(0, at);
        // A closing tag has a slash before its name, so it fails this test and only opening tags
        // are edited.
        if (end == NotFound || !(before.ends_with("<linear") || before.ends_with("<radial"))) {
            continue;
        }
        // A copy, because the insertions below move the text that a view would point into.
        const std::string element = text.substr(at, end - at);
        if (FindAttribute(element, "gradientUnits") == "userSpaceOnUse") {
            continue;
        }
        for (const char* attribute : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            if (const std::vector<float> fraction = ParseNumbers(FindAttribute(element, attribute));
                !fraction.empty()) {
                // Goes in before the tag's closing bracket, or before its slash if it closes
                // itself: x2="0.5" gains a later x2="50%".
                text.insert(end - element.ends_with('/'), fmt::format(R"( {}="{}%")", attribute, fraction[0] * 100));
            }
        }
    }
}

uint8_t Premultiply(uint8_t channel, uint8_t alpha) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Full alpha
    // leaves a channel as it was.
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

} // namespace

Svg::Svg(std::string text) : m_text(std::move(text)), m_rootStart(FindRoot(m_text)) {
    m_rootEnd = m_text.find('>', m_rootStart);
    if (m_rootEnd == NotFound) {
        throw std::invalid_argument("it has no <svg> element");
    }
    // Steps back over the slash of a self-closing tag, so that attributes inserted at m_rootEnd
    // still land inside it.
    if (m_text[m_rootEnd - 1] == '/') {
        --m_rootEnd;
    }

    const std::vector<float> width = Numbers("width"), height = Numbers("height"), viewBox = Numbers("viewBox");
    if (viewBox.size() == m_viewBox.size()) {
        std::ranges::copy(viewBox, m_viewBox.begin());
    } else if (!width.empty() && !height.empty()) {
        m_viewBox = {0, 0, width[0], height[0]};
    }
    // A missing or percentage width falls back to the view box: width="100%" with viewBox="0 0 24
    // 24" gives 24.
    m_width = width.empty() ? m_viewBox[2] : width[0];
    m_height = height.empty() ? m_viewBox[3] : height[0];
    if (std::min({m_width, m_height, m_viewBox[2], m_viewBox[3]}) <= 0) {
        throw std::invalid_argument("its <svg> element has no size");
    }
}

std::vector<float> Svg::Numbers(std::string_view attribute) const {
    return ParseNumbers(
        FindAttribute(std::string_view(m_text).substr(m_rootStart, m_rootEnd - m_rootStart), attribute));
}

Bitmap Svg::Rasterize(int width, int height) const {
    // The loader can only scale in proportion, and rounds up. Later attributes win, so these force the exact size.
    std::string sized = m_text;
    // This comes before the gradient edits because m_rootEnd is an offset into the unedited text.
    sized.insert(m_rootEnd, fmt::format(R"( width="{}" height="{}" viewBox="{}" preserveAspectRatio="none")", width,
                                        height, fmt::join(m_viewBox, " ")));
    RestateGradientsInPercent(sized);
    // The stream reads straight from `sized` without copying it, so the string must outlive the
    // load.
    SDL_RWops* stream = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);

    Bitmap bitmap(width, height);
    if (!surface || surface->w < width || surface->h < height) {
        Log::Error("Cannot draw an SVG picture: {}", SDL_GetError());
        return bitmap;
    }
    Pixel* target = bitmap.Pixels.data();
    for (int y = 0; y < height; ++y) {
        // Rows are found through the pitch, which may exceed the width. Extra columns and rows
        // from the loader's rounding up are left out.
        const uint8_t* source = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x, source += 4) {
            const uint8_t alpha = source[3];
            *target++ = {Premultiply(source[0], alpha), Premultiply(source[1], alpha), Premultiply(source[2], alpha),
                         alpha};
        }
    }
    return bitmap;
}
