#include "platform/rasterizer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr int SubPixels = 256;
// Keeps the products of fixed-point coordinates within 64 bits.
constexpr float FarthestCoordinate = 2e6f;

struct Point {
    int64_t X;
    int64_t Y;
};

bool IsDrawable(const Vertex& vertex) {
    return std::abs(vertex.X) < FarthestCoordinate && std::abs(vertex.Y) < FarthestCoordinate;
}

Point ToFixed(const Vertex& vertex) {
    return {std::llround(vertex.X * SubPixels), std::llround(vertex.Y * SubPixels)};
}

int64_t DoubleArea(Point a, Point b, Point c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

int64_t FloorDivide(int64_t value, int64_t positiveDivisor) {
    return value / positiveDivisor - (value % positiveDivisor < 0 ? 1 : 0);
}

// Narrows [first, last] to the pixels of a row whose centres are inside an edge. A centre that lies on the edge belongs
// to the triangle only when that is a top or left edge.
void ClipRow(Point from, Point to, int y, int64_t& first, int64_t& last) {
    const bool ownsEdge = to.Y < from.Y || (to.Y == from.Y && to.X > from.X);
    const Point start = {SubPixels / 2, y * SubPixels + SubPixels / 2};
    const int64_t inside = DoubleArea(from, to, start) - (ownsEdge ? 0 : 1);
    const int64_t step = (from.Y - to.Y) * SubPixels;
    if (step > 0) {
        first = std::max(first, -FloorDivide(inside, step));
    } else if (step < 0) {
        last = std::min(last, FloorDivide(inside, -step));
    } else if (inside < 0) {
        last = -1;
    }
}

// The values that vary linearly across a triangle. U and V are in texels.
struct Shade {
    float U, V, R, G, B, A;
};

Shade Mix(const Vertex& a, const Vertex& b, const Vertex& c, double wa, double wb, double wc, const Bitmap& texture) {
    const auto mix = [&](double x, double y, double z) { return x * wa + y * wb + z * wc; };
    return {static_cast<float>(mix(a.U, b.U, c.U) * texture.Width),
            static_cast<float>(mix(a.V, b.V, c.V) * texture.Height),
            static_cast<float>(mix(a.Tint.R, b.Tint.R, c.Tint.R) / 255),
            static_cast<float>(mix(a.Tint.G, b.Tint.G, c.Tint.G) / 255),
            static_cast<float>(mix(a.Tint.B, b.Tint.B, c.Tint.B) / 255),
            static_cast<float>(mix(a.Tint.A, b.Tint.A, c.Tint.A) / 255)};
}

void DrawRow(Pixel* target, int count, const Shade& start, const Shade& step, const Bitmap& texture) {
    const Pixel* texels = texture.Pixels.data();
    const int width = texture.Width;
    const float lastU = width - 1.001f;
    const float lastV = texture.Height - 1.001f;
    for (int i = 0; i < count; ++i) {
        float u = start.U + step.U * i - 0.5f;
        float v = start.V + step.V * i - 0.5f;
        u = u > 0 ? (u < lastU ? u : lastU) : 0;
        v = v > 0 ? (v < lastV ? v : lastV) : 0;
        const int column = static_cast<int>(u);
        const int row = static_cast<int>(v);
        const Pixel* above = texels + row * width + column;
        const Pixel* below = above + width;
        u -= column;
        v -= row;
        const float w00 = (1 - u) * (1 - v), w10 = u * (1 - v), w01 = (1 - u) * v, w11 = u * v;

        const float alpha = above[0].A * w00 + above[1].A * w10 + below[0].A * w01 + below[1].A * w11;
        if (alpha == 0) {
            continue;
        }
        const float red = above[0].R * w00 + above[1].R * w10 + below[0].R * w01 + below[1].R * w11;
        const float green = above[0].G * w00 + above[1].G * w10 + below[0].G * w01 + below[1].G * w11;
        const float blue = above[0].B * w00 + above[1].B * w10 + below[0].B * w01 + below[1].B * w11;

        Pixel& pixel = target[i];
        const float kept = 1 - alpha * (start.A + step.A * i) / 255;
        const int r = static_cast<int>(red * (start.R + step.R * i) + pixel.R * kept + 0.5f);
        const int g = static_cast<int>(green * (start.G + step.G * i) + pixel.G * kept + 0.5f);
        const int b = static_cast<int>(blue * (start.B + step.B * i) + pixel.B * kept + 0.5f);
        pixel.R = static_cast<uint8_t>(r < 255 ? r : 255);
        pixel.G = static_cast<uint8_t>(g < 255 ? g : 255);
        pixel.B = static_cast<uint8_t>(b < 255 ? b : 255);
    }
}

void DrawTriangle(Bitmap& target, const Bitmap& texture, PixelRect clip, Vertex a, Vertex b, Vertex c) {
    if (!IsDrawable(a) || !IsDrawable(b) || !IsDrawable(c)) {
        return;
    }
    if (DoubleArea(ToFixed(a), ToFixed(b), ToFixed(c)) < 0) {
        std::swap(b, c);
    }
    const Point pa = ToFixed(a), pb = ToFixed(b), pc = ToFixed(c);
    const auto area = static_cast<double>(DoubleArea(pa, pb, pc));
    if (area == 0) {
        return;
    }

    const double perPixel = SubPixels / area;
    const Shade step =
        Mix(a, b, c, (pb.Y - pc.Y) * perPixel, (pc.Y - pa.Y) * perPixel, (pa.Y - pb.Y) * perPixel, texture);
    const int top = std::max({0, clip.Y, static_cast<int>(std::min({a.Y, b.Y, c.Y}))});
    const int bottom = std::min({target.Height, clip.Y + clip.Height, static_cast<int>(std::max({a.Y, b.Y, c.Y})) + 1});
    for (int y = top; y < bottom; ++y) {
        int64_t first = std::max(0, clip.X);
        int64_t last = std::min(target.Width, clip.X + clip.Width) - 1;
        ClipRow(pa, pb, y, first, last);
        ClipRow(pb, pc, y, first, last);
        ClipRow(pc, pa, y, first, last);
        if (first > last) {
            continue;
        }
        const Point p = {first * SubPixels + SubPixels / 2, y * SubPixels + SubPixels / 2};
        const Shade start = Mix(a, b, c, DoubleArea(pb, pc, p) / area, DoubleArea(pc, pa, p) / area,
                                DoubleArea(pa, pb, p) / area, texture);
        DrawRow(&target.At(static_cast<int>(first), y), static_cast<int>(last - first + 1), start, step, texture);
    }
}

} // namespace

Bitmap Rasterizer::Draw(const Picture& picture) {
    Pixel background = picture.Background;
    background.A = 255;
    Bitmap target(picture.Width, picture.Height, background);
    for (const Batch& batch : picture.Batches) {
        const Bitmap& texture = picture.Textures[batch.TextureIndex].Image;
        const auto vertices = picture.Vertices.subspan(batch.FirstVertex, batch.VertexCount);
        const auto indices = picture.Indices.subspan(batch.FirstIndex, batch.IndexCount);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            DrawTriangle(target, texture, batch.Clip, vertices[indices[i]], vertices[indices[i + 1]],
                         vertices[indices[i + 2]]);
        }
    }
    return target;
}

void Rasterizer::SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height, 32,
                                           bitmap.Width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    }
}
