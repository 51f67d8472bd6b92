#pragma once

#include "base/math.h"

// What the game is drawn on. Screen points are pixels from the lower left corner.
struct Screen {
    static inline Vec2 Size{540, 960};
    // The part that no notch or system bar covers.
    static inline Rect SafeArea{{0, 0}, {540, 960}};
    // 0 when it is not known.
    static inline float Dpi = 0;

    static void Resize(Vec2 size) {
        Size = size;
        SafeArea = {{0, 0}, size};
    }
};
