#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <vector>

// A colour whose red, green and blue are already multiplied by its alpha, so filtering leaves no dark fringe.
// With an alpha of zero it covers nothing and only adds light.
struct Pixel {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

// Whole pixels, counted from the top left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Gives out memory that the system has cleared and leaves it untouched, so that a large picture that starts clear,
// such as a page of the atlas, takes memory only where it is painted. Only for types that are clear when all their
// bytes are zero.
template <class T>
struct ClearedAllocator {
    using value_type = T;

    ClearedAllocator() = default;
    template <class U>
    explicit ClearedAllocator(const ClearedAllocator<U>&) {}

    T* allocate(size_t count) {
        if (void* memory = std::calloc(count, sizeof(T))) {
            return static_cast<T*>(memory);
        }
        throw std::bad_alloc();
    }
    void deallocate(T* memory, size_t) { std::free(memory); }

    // Made without a value, an element keeps the zeros that it came with. That holds because the vectors of bitmaps
    // never shrink and grow again.
    template <class U>
    void construct(U*) {}
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    bool operator==(const ClearedAllocator&) const = default;
};

// Rows of pixels, the top one first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {
        if (fill != Pixel()) {
            std::ranges::fill(Pixels, fill);
        }
    }

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    // Makes every pixel clear, and gives the memory of the whole system pages among them back to the system: like a
    // bitmap that has just been made, it takes memory again only where it is painted.
    void Clear();

    int Width = 0;
    int Height = 0;
    std::vector<Pixel, ClearedAllocator<Pixel>> Pixels;
};

// A bitmap that triangles sample. The window copies the changed areas to the graphics card and forgets them.
struct Texture {
    Bitmap Image;
    std::vector<PixelRect> Changed;
};

// A position in pixels from the top left, a tint, and a place in the texture as fractions of its size.
struct Vertex {
    float X;
    float Y;
    Pixel Tint;
    float U;
    float V;
};

// A run of triangles that share a texture and a clip rectangle. Its indices count from its first vertex.
struct Batch {
    int TextureIndex = 0;
    PixelRect Clip;
    int FirstVertex = 0;
    int VertexCount = 0;
    int FirstIndex = 0;
    int IndexCount = 0;
};

// One frame, ready to be rasterised. It only views memory that its maker owns.
struct Picture {
    int Width = 0;
    int Height = 0;
    Pixel Background;
    std::span<Texture> Textures;
    std::span<const Vertex> Vertices;
    std::span<const int> Indices;
    std::span<const Batch> Batches;
};
