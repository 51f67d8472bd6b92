#pragma once

#include "base/math.h"
#include "base/ptr.h"
#include "engine/scene/asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Svg;

// The margins of a nine-slice sprite that do not stretch, in the sprite's units.
struct SpriteBorder {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

// A vector picture, rasterised at whatever size it is shown. The SVG's root element says how it is placed:
//   width, height (or viewBox)   its natural size, in canvas units
//   data-border="24"             nine-slice margins: one number, two (horizontal, vertical) or left top right bottom
//   data-pivot="0.5 0"           its origin in the world, as fractions from the bottom left; the centre by default
//   data-units="128"             how many of its units make one world unit; 100 by default
class Sprite : public Asset {
public:
    // "ui/close" is assets/art/ui/close.svg, and "flags/de" the system's German flag. A sprite that is missing or
    // damaged is logged and comes back empty.
    static Ptr<const Sprite> Load(std::string_view name);
    // Like `Load`, but being absent is no error.
    static Ptr<const Sprite> Find(std::string_view name);
    // Equal texts give the same sprite. Throws std::invalid_argument for a text that is no SVG with a size.
    static Ptr<const Sprite> FromSvg(std::string_view name, std::string svg);

    Sprite(std::string name, std::string svg);

    Vec2 Size() const { return m_size; }
    Vec2 WorldSize() const { return m_size / m_unitsPerWorldUnit; }
    float UnitsPerWorldUnit() const { return m_unitsPerWorldUnit; }
    Vec2 Pivot() const { return m_pivot; }
    const SpriteBorder& Border() const { return m_border; }
    bool HasBorder() const { return m_border != SpriteBorder{}; }

    // Never reused within the process, unlike the sprite's address.
    uint32_t Id() const { return m_id; }
    const std::shared_ptr<const Svg>& Source() const { return m_source; }

private:
    std::shared_ptr<const Svg> m_source;
    uint32_t m_id;
    Vec2 m_size;
    Vec2 m_pivot = {0.5f, 0.5f};
    SpriteBorder m_border;
    float m_unitsPerWorldUnit = 100;
};
