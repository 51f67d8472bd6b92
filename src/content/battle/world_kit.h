#pragma once

#include "content/kit/layout.h"
#include "engine/render/world/particle_system.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"

// The kit's counterpart for the battlefield. Lengths are world units, and a cell is one unit wide.
namespace World {

struct PictureOptions {
    Vec2 at = {0, 0};
    int order = 0;
    Color color = {};
    // The sprite's own when absent.
    std::optional<Vec2> size = {};
    bool tiled = false;
};

Object& Group(Kit::Node parent, std::string name, Vec2 at = {});
// `sprite` is a path in assets/art. Without one, it is a plain rectangle.
SpriteRenderer& Picture(Kit::Node parent, std::string name, std::string_view sprite,
                        const PictureOptions& options = {});
// One outlined line, without markup.
WorldText& Value(Kit::Node parent, std::string name, float size, const PictureOptions& options = {});
ParticleSystem& Particles(Kit::Node parent, std::string name, ParticleSettings settings, Vec2 at = {});
// One of the white shapes that effects are made of, such as "star".
Ptr<const Sprite> Shape(std::string_view name);

} // namespace World
