/*
 * Builds a grid of tiles, one for each effect on show. Tile makes a named tile with a star and
 * hands back the star; the effect's component then goes on the star or, for the frame highlight,
 * on the tile itself. The tile is not stored: code that needs it takes the star's parent. The
 * motions and highlights are only added and configured, while the one-shots also bind a tap on the
 * tile to their component.
 */
#include "content/kit/kit.h"
#include "drive/gallery/gallery.h"
#include "engine/render/world/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/common/effects/highlights.h"
#include "game/ui/common/effects/stored_tweens.h"
#include "zarn/ui/canvas_group_appear.h"
#include "zarn/ui/effects/fx.h"
#include "zarn/ui/effects/motions.h"

namespace Drive {
namespace {

// Shared by the Scale and Tint tiles, so a change here alters both.
constexpr TweenOptions BackAndForth{
    .duration = 0.7f, .ease = Ease::InOutSine, .cycles = TweenOptions::Forever, .yoyo = true};

// A named tile with a star in it, which is returned.
Image& Tile(Object& grid, const std::string& name) {
    Object& tile = Kit::Backed(Kit::Group(grid, name), Shapes::Outlined(Palette::Surface)).Owner();
    Kit::DockBottom(Kit::Value(tile, "Name", {.size = Metrics::SmallText}, name), 56, 12);
    Image& star = Kit::Icon(tile, "Star", "ui/star", 140);
    Kit::Place(star, Kit::At::Center, Vec2(140), {0, 24});
    return star;
}

// Makes the whole tile the button, not just the star. The star therefore has to stay a direct
// child of its tile.
Button& TileButton(Kit::Node star) {
    return Kit::Pressable(*star->Parent());
}

// The builder adds the Zarn::Move that the template is typed on. Its speed is left alone here;
// AddMotions sets one on the RepeatAnimation that receives this template.
const Template<Zarn::Move> RisingArrow("Arrow", [](Object& root) {
    Kit::Backed(root, Sprite::Load("ui/up"), Palette::Green).Owner().GetRect().SetSizeDelta(Vec2(56));
    root.Add<Zarn::Move>();
});

void AddMotions(Object& grid) {
    Tile(grid, "Rotate").Owner().Add<Zarn::Rotate>().m_speed = {0, 0, -90};

    auto& swing = Tile(grid, "Oscillate").Owner().Add<Zarn::Oscillate>();
    swing.m_from = {0, 0, -25};
    swing.m_to = {0, 0, 25};

    auto& stream = Tile(grid, "Repeat").Owner().Add<Zarn::RepeatAnimation>();
    stream.m_prefab = RisingArrow;
    stream.m_speed = {0, 50, 0};
    stream.m_delay = 0.5f;
    stream.m_duration = 1;

    Tile(grid, "Scale").Owner().Add<TweenScale>().m_settings = {Vec3(0.7f), Vec3(1.2f), BackAndForth};
    Tile(grid, "Tint").Owner().Add<TweenGraphicColor>().m_settings = {Palette::White, Palette::Red, BackAndForth};
}

void AddHighlights(Object& grid) {
    Image& pulsing = Tile(grid, "Highlight");
    auto& pulse = pulsing.Owner().Add<HighlightImage>();
    pulse.m_image = pulsing;
    // A fifth of the opacity remains at the end colour, so the star dims without vanishing.
    pulse.m_endColor = Palette::White.WithAlpha(0.2f);

    Image& cycling = Tile(grid, "Gradient");
    auto& cycle = cycling.Owner().Add<AnimatedGradientColor>();
    cycle.m_graphics = {cycling};
    // Red stands at both ends, so going from 1 back to 0 shows no jump in colour.
    cycle.m_gradient = {{0, Palette::Red}, {0.5f, Palette::Cyan}, {1, Palette::Red}};
    cycle.m_evaluationTime = 2;

    // This highlight works on the tile's rectangle, so it is added to the star's parent, and the
    // marker it is given is a child of that same tile.
    Object& frame = *Tile(grid, "Frame").Owner().Parent();
    auto& circling = frame.Add<FrameHighlight>();
    circling.m_rect = frame.GetRect();
    Image& marker = Kit::Picture(frame, "Marker", Sprite::Load("ui/circle"), Palette::Cyan);
    circling.m_object = Kit::Place(marker, Kit::At::Center, Vec2(32)).GetRect();
}

// These play when their tile is tapped.
void AddOneShots(Object& grid) {
    auto& flash = Tile(grid, "Flash").Owner().Add<Flash>();
    flash.m_graphic = Kit::Picture(*flash.Owner().Parent(), "Light", Shapes::Rounded());
    // Left enabled, the light would show on the tile before the first tap.
    flash.m_graphic->SetEnabled(false);
    flash.m_duration = 0.4f;
    flash.m_gradient = {{0, Palette::White}, {1, Palette::White.WithAlpha(0)}};
    Kit::OnClick(TileButton(flash), flash, &Flash::Play);

    auto& shake = Tile(grid, "Shake").Owner().Add<ShakeTransform>();
    shake.m_settings.strength = {24, 24, 0};
    // The lambda outlives this function. Capturing the reference is still valid, because it refers
    // to the component itself and not to a local variable.
    Kit::OnClick(TileButton(shake), shake, [&shake] { shake.Shake(1); });

    auto& appear = Tile(grid, "Appear").Owner().Add<CanvasGroup>().Owner().Add<Zarn::CanvasGroupAppear>();
    Kit::OnClick(TileButton(appear), appear, &Zarn::CanvasGroupAppear::Appear);

    auto& burst = Tile(grid, "Burst").Owner().Add<Zarn::FX>();
    // The particles sit on a child of the star that holds the Zarn::FX. With playOnEnable off,
    // showing the page sets off no burst; the tap does.
    Kit::Group(burst, "Sparks")
        .Add<ParticleSystem>(ParticleSettings{.playOnEnable = false,
                                              .bursts = {{24}},
                                              .speed = {150, 320},
                                              .lifetime = {0.6f},
                                              .size = {20, 36},
                                              .colors = {Palette::Gold, Palette::Cyan},
                                              .sizeOverLife = Curve::Between(1, 0)});
    Kit::OnClick(TileButton(burst), burst, &Zarn::FX::Play);
}

} // namespace

void BuildEffectsPage(Object& page) {
    Object& grid = Kit::Grid(page, "Tiles", {.cellSize = {312, 340}, .spacing = Vec2(Metrics::Spacing)});
    AddMotions(grid);
    AddHighlights(grid);
    AddOneShots(grid);
}

} // namespace Drive
