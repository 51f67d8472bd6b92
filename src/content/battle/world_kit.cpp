/*
 * Builds battlefield objects under a parent and hands back the new component by reference, so a
 * caller can go on configuring it. Group makes the named, positioned child that Picture, Value and
 * Particles then equip.
 */
#include "content/battle/world_kit.h"

#include "game/battle/arena/battle_layers.h"

Object& World::Group(Kit::Node parent, std::string name, Vec2 at) {
    Object& group = parent->AddChild(std::move(name));
    group.SetLocalPosition(at);
    return group;
}

SpriteRenderer& World::Picture(Kit::Node parent, std::string name, std::string_view sprite,
                               const PictureOptions& options) {
    auto& picture =
        Group(parent, std::move(name), options.at)
            .Add<SpriteRenderer>(sprite.empty() ? nullptr : Sprite::Load(sprite), options.order, options.color);
    picture.m_size = options.size;
    picture.m_tiled = options.tiled;
    return picture;
}

WorldText& World::Value(Kit::Node parent, std::string name, float size, const PictureOptions& options) {
    // The outline grows with the text at a seventh of its size: a size of 0.7 gets an outline 0.1
    // wide.
    const TextStyle style{
        .size = size, .wrap = false, .markup = false, .outline = size / 7, .outlineColor = Palette::Ink};
    auto& text = Group(parent, std::move(name), options.at).Add<WorldText>("", style, options.color);
    text.m_sortingOrder = options.order;
    return text;
}

ParticleSystem& World::Particles(Kit::Node parent, std::string name, ParticleSettings settings, Vec2 at) {
    // Particles lie in the effects layer, and unlike the pictures they take no order from the
    // caller.
    return Group(parent, std::move(name), at).Add<ParticleSystem>(std::move(settings), BattleOrder::Effects);
}

Ptr<const Sprite> World::Shape(std::string_view name) {
    return Sprite::Load(fmt::format("battle/fx/{}", name));
}
