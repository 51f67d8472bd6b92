#pragma once

#include "base/math.h"

// A placement in the plane: where a local space's unit axes and origin end up.
struct Affine {
    // What an orthographic view along z sees of the matrix's xy plane.
    static Affine From(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

    Vec2 Apply(Vec2 point) const {
        return {Origin.x + X.x * point.x + Y.x * point.y, Origin.y + X.y * point.x + Y.y * point.y};
    }
    // For directions, which the origin does not move.
    Vec2 Turn(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    // How long the unit axes become.
    Vec2 Scale() const { return {std::sqrt(X.x * X.x + X.y * X.y), std::sqrt(Y.x * Y.x + Y.y * Y.y)}; }
    // Whether horizontal and vertical lines stay so, flipped or not.
    bool IsUpright() const { return std::abs(X.y) <= 1e-4f * std::abs(X.x) && std::abs(Y.x) <= 1e-4f * std::abs(Y.y); }

    bool operator==(const Affine&) const = default;

    Vec2 X = {1, 0};
    Vec2 Y = {0, 1};
    Vec2 Origin = {0, 0};
};
