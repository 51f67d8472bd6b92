/*
 * Builds the ground, walls and scattered props of each battle theme as one strip that follows the
 * camera in whole-period jumps. BuildTheme lays out the strip from a ThemeLook and ScatterProps
 * repeats the same props in each of its three stretches. EndlessScenery relies on that repetition:
 * whatever is added to the strip must look the same every Period rows, or the jumps would show.
 */
#include "content/battle/theme_templates.h"

#include "content/battle/world_kit.h"
#include "engine/render/world/camera.h"
#include "game/battle/arena/battle_layers.h"
#include "game/battle/fx/idle_animations.h"
#include "zarn/core/utils/xoshiro128.h"
#include "zarn/data/loadable_assets.h"

namespace {

// The scenery repeats after this many rows, and three such stretches are more than any screen shows.
constexpr float Period = 14;
// Centred on the root, this reaches 21 rows each way. The camera is at most half a period, 7 rows,
// from the middle, so at least 14 rows remain above and below it.
constexpr float Length = 3 * Period;
constexpr float FieldWidth = 7;
constexpr float WallWidth = 0.44f;
constexpr int PropsPerPeriod = 16;

struct ThemeLook {
    Color ground;
    Color checker;
    Color outside;
    Color wall;
    // The first kind is the common one; the second takes every third place.
    std::array<std::string_view, 2> props;
};

// Keeps a repeating stretch of scenery under the camera, so that a level may be of any length.
class EndlessScenery : public Component {
    void OnLateFrame() override {
        if (const Camera* camera = Camera::Main()) {
            // Rounds to the nearest whole period: a camera at 20 puts the strip at 14, one at 22
            // puts it at 28. The x stays 0, and without a main camera the strip stays where it
            // was.
            Owner().SetPosition(Vec2(0, std::round(camera->Owner().Position().y / Period) * Period));
        }
    }
};

// Flowers bloom in any of these; the other props only vary in shade.
const Gradient Blossoms = {
    {0, Color::Hex(0xffb3d1)}, {0.35f, Color::Hex(0xd9b8ff)}, {0.65f, Palette::White}, {1, Color::Hex(0xfff1a0)}};
const Gradient Shades = Gradient::Between(Color::Hex(0xd8d8d8), Palette::White);

void ScatterProps(Object& root, const ThemeLook& look) {
    // A fixed seed gives the same layout on every build and in every theme; only the kinds of prop
    // and the colours differ.
    Zarn::Xoshiro128 random(7);
    for (int i = 0; i < PropsPerPeriod; ++i) {
        // Stays 0.3 inside the field's edge at 3.5, so that the middle of a prop keeps clear of
        // the walls.
        const float x = random.Range(-3.2f, 3.2f);
        // Spaces the props 0.875 rows apart from the bottom of the strip: the second is at 0.875 -
        // 21 = -20.125. Multiplying by Period first keeps the sum in floats; i / PropsPerPeriod
        // alone would be 0 for every prop.
        const float y = Period * i / PropsPerPeriod - Length / 2;
        // The comparison serves as the index, so 0, 3, 6, 9, 12 and 15 take the second kind and
        // the other ten the first.
        const std::string_view kind = look.props[i % 3 == 0];
        // The copies in each stretch share their colour, so that nothing changes when the scenery jumps a stretch.
        auto& tint = World::Group(root, "Prop").Add<RandomizeColor>();
        tint.m_gradient = kind == "flower" ? Blossoms : Shades;
        // The second prop's copies lie at -20.125, -6.125 and 7.875, one in each stretch.
        for (const float stretch : {0, 1, 2}) {
            tint.m_spriteRenderers.emplace_back(
                World::Picture(tint.Owner(), "Copy", fmt::format("battle/props/{}", kind),
                               {.at = {x, y + stretch * Period}, .order = BattleOrder::Ground}));
        }
    }
}

void BuildTheme(Object& root, const ThemeLook& look) {
    root.Add<EndlessScenery>();
    const int order = BattleOrder::Ground;
    const Vec2 field(FieldWidth, Length);
    // These three pictures and the props share one order, so only the sequence in which they are
    // added sets them apart. Keep the wide backdrop first and the props last.
    World::Picture(root, "Outside", "", {.order = order, .color = look.outside, .size = Vec2(80, Length)});
    World::Picture(root, "Ground", "", {.order = order, .color = look.ground, .size = field});
    World::Picture(root, "Cells", "battle/checker",
                   {.order = order, .color = look.checker, .size = field, .tiled = true});
    ScatterProps(root, look);
    // The walls are centred at 3.72 on either side, which puts their inner edge at 3.5, exactly on
    // the edge of the field.
    for (const float side : {-1, 1}) {
        World::Picture(root, "Wall", "battle/wall",
                       {.at = {side * (FieldWidth + WallWidth) / 2, 0},
                        .order = BattleOrder::Scenery,
                        .color = look.wall,
                        .size = Vec2(WallWidth, Length),
                        .tiled = true});
    }
}

Template<> Theme(std::string name, const ThemeLook& look) {
    // Keeps a copy of the look, since the one passed in from the table below is a temporary.
    return {std::move(name), [look](Object& root) { BuildTheme(root, look); }};
}

const Template<> Themes[] = {
    Theme("Camp", {.ground = Color::Hex(0xa9d86e),
                   .checker = Color::Hex(0x9fcf64),
                   .outside = Color::Hex(0x6a9c48),
                   .wall = Color::Hex(0xc9935a),
                   .props = {"tuft", "pebbles"}}),
    Theme("Meadow", {.ground = Color::Hex(0x8fd46a),
                     .checker = Color::Hex(0x84ca60),
                     .outside = Color::Hex(0x4f9a48),
                     .wall = Color::Hex(0xbdb7de),
                     .props = {"tuft", "flower"}}),
    Theme("Desert", {.ground = Color::Hex(0xf0cf8a),
                     .checker = Color::Hex(0xe8c47c),
                     .outside = Color::Hex(0xc0904c),
                     .wall = Color::Hex(0xd9865a),
                     .props = {"ripple", "pebbles"}}),
    Theme("Glacier", {.ground = Color::Hex(0xbfe3f7),
                      .checker = Color::Hex(0xb1d9f2),
                      .outside = Color::Hex(0x6f9fd0),
                      .wall = Color::Hex(0x8fa8e8),
                      .props = {"crack", "drift"}}),
};

} // namespace

void AddThemeTemplates(Zarn::LoadableAssetsConfig& assets) {
    for (const Template<>& theme : Themes) {
        // Yields keys such as "Themes/Camp"; another row in the table is registered without
        // further changes.
        assets.Add("Themes/" + theme.Name(), theme);
    }
}
