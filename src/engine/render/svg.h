#pragma once

#include "platform/picture.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// An SVG document. Shapes, paths, groups, transforms, strokes, opacity and gradients are drawn; text, <use>, clip
// paths, masks and filters are not.
class Svg {
public:
    // Throws std::invalid_argument unless the text has a root element with a size.
    explicit Svg(std::string text);

    float Width() const { return m_width; }
    float Height() const { return m_height; }
    // The numbers in an attribute of the root element; none when it is absent.
    std::vector<float> Numbers(std::string_view attribute) const;

    // The picture stretched to fill this size; blank when it cannot be drawn.
    Bitmap Rasterize(int width, int height) const;

private:
    std::string m_text;
    size_t m_rootStart = 0;
    size_t m_rootEnd = 0;
    float m_width = 0;
    float m_height = 0;
    std::array<float, 4> m_viewBox = {};
};
