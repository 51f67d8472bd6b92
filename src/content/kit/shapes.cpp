/*
 * Draws the interface's stretchable pictures as SVG text and turns each into a sprite. The public
 * functions choose sizes, colours and border widths, while the helpers above them write the
 * attributes, rectangles and enclosing svg element. Shapes are painted in the order of their text,
 * so later ones cover earlier ones.
 */
#include "content/kit/shapes.h"

#include "base/math.h"

#include <fmt/format.h>

namespace Shapes {
namespace {

// A stroke is centred on its path, so a rectangle drawn on the picture's edge would lose half its
// outline. Moving it in by 3 and shrinking it by 6 keeps the outline of 6 whole.
constexpr float Inset = Metrics::Outline / 2;

std::string Paint(std::string_view attribute, Color color) {
    return fmt::format(R"({0}="#{1}" {0}-opacity="{2}")", attribute, color.ToHex().substr(0, 6), color.A);
}

std::string Stroke(Color color) {
    return fmt::format(R"({} stroke-width="{}" stroke-linejoin="round")", Paint("stroke", color), Metrics::Outline);
}

std::string Box(Vec2 corner, Vec2 size, float radius, std::string_view style) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", corner.x, corner.y, size.x, size.y,
                       radius, style);
}

Ptr<const Sprite> Make(std::string_view name, Vec2 size, std::string_view border, std::string_view body) {
    return Sprite::FromSvg(
        name, fmt::format(R"(<svg width="{}" height="{}" data-border="{}">{}</svg>)", size.x, size.y, border, body));
}

} // namespace

Ptr<const Sprite> Rounded(float radius) {
    // With a radius of 32 the picture is 72 wide, and the two borders of 32 leave 8 in the middle
    // to stretch.
    const Vec2 size(2 * radius + 8);
    return Make("Rounded", size, fmt::to_string(radius), Box({}, size, radius, Paint("fill", Palette::White)));
}

Ptr<const Sprite> Outlined(Color fill, float radius, Color outline) {
    const Vec2 size(2 * radius + 8);
    const std::string style = Paint("fill", fill) + " " + Stroke(outline);
    // The stroke adds 3 outside the path, so a path radius of 29 gives an outer radius of 32.
    return Make("Outlined", size, fmt::to_string(radius), Box(Vec2(Inset), size - 2 * Inset, radius - Inset, style));
}

Ptr<const Sprite> Chunky(Color fill) {
    constexpr float Radius = 28;
    constexpr float Edge = 14;
    const Vec2 size(88, 100);
    const Vec2 inner = size - 2 * Inset;
    const Color edge = fill * Color{0.8f, 0.7f, 0.72f};
    // The darker box is drawn first and the fill 14 shorter, which leaves the lower edge showing.
    // The outline comes last, unfilled, to cover the seams.
    return Make("Chunky", size, "38 50 38 44",
                Box(Vec2(Inset), inner, Radius, Paint("fill", edge)) +
                    Box(Vec2(Inset), inner - Vec2(0, Edge), Radius, Paint("fill", fill)) +
                    Box({16, 14}, {size.x - 32, 34}, 16, Paint("fill", Palette::White.WithAlpha(0.28f))) +
                    Box(Vec2(Inset), inner, Radius, R"(fill="none" )" + Stroke(Palette::Ink)));
}

Ptr<const Sprite> Ribbon(Color fill) {
    // The notches reach in to x = 54 and x = 106. Borders of 70 keep both out of the stretched
    // middle, which runs from 70 to 90.
    return Make("Ribbon", {160, 180}, "70 12",
                fmt::format(R"(<path d="M6 4H154L106 90L154 176H6L54 90Z" {} {}/>)", Paint("fill", fill),
                            Stroke(Palette::Ink)));
}

} // namespace Shapes
