/*
 * Builds the particle bursts, auras, orbs and remains shown in battle, each as a template whose
 * lambda or function fills an empty root object when an instance is made. A burst starts as Spray
 * rows, which SettingsOf turns into particle settings and AddSprays hangs under the root as one
 * system per row. Auras, orbs and the shield put an EffectPoolObject on their root, while the
 * shockwave carries an EffectFX with a set time. What sits in the Effects table is registered by
 * name in AddEffectTemplates; the templates at the end are reached directly through the header.
 */
#include "content/battle/effect_templates.h"

#include "content/battle/world_kit.h"
#include "engine/animation/animation.h"
#include "engine/render/world/line_renderer.h"
#include "game/battle/arena/battle_layers.h"
#include "game/battle/fx/decal.h"
#include "game/battle/fx/effect_fx.h"
#include "game/battle/fx/effect_pool.h"
#include "game/battle/fx/idle_animations.h"
#include "game/battle/fx/loot_fx.h"
#include "zarn/data/loadable_assets.h"
#include "zarn/ui/effects/fx.h"

namespace {

constexpr Color Spark = Color::Hex(0xfff3a8);
constexpr Color Venom = Color::Hex(0xb45cf0);
constexpr Color Ice = Color::Hex(0xb5f0ff);
constexpr Color Sand = Color::Hex(0xe8dcc0);

// A handful of shapes that fly apart, slow down and shrink away.
struct Spray {
    // Only a view, which the template's lambda keeps for as long as the template lives, so the
    // text must outlast it, as a string literal does.
    std::string_view shape;
    int count;
    float size;
    float speed;
    float lifetime;
    std::vector<Color> colors;
    // Upward acceleration.
    float lift = 0;
    // Otherwise each is turned at random.
    bool upright = false;
};

// Size, speed and lifetime in a Spray are upper bounds, with the lower ones derived here. The
// chips of HitSpark, at speed 5 and lifetime 0.3, fly at 2 to 5 and last 0.21 to 0.3 seconds. A
// speed of 0 without lift leaves the shape in place as a flash.
ParticleSettings SettingsOf(const Spray& spray) {
    // The system does not start on being enabled, so something must play it. The largest burst
    // here has 9 shapes, so a limit of 300 leaves room for some 33 overlapping ones.
    return {.sprite = World::Shape(spray.shape),
            .duration = spray.lifetime,
            .playOnEnable = false,
            .bursts = {{spray.count}},
            .maxParticles = 300,
            .worldSpace = true,
            .speed = {spray.speed * 0.4f, spray.speed},
            .lifetime = {spray.lifetime * 0.7f, spray.lifetime},
            .size = {spray.size * 0.7f, spray.size},
            .rotation = {0, spray.upright ? 0.0f : 360.0f},
            .gravity = {0, spray.lift},
            .drag = 5,
            .colors = spray.colors,
            .sizeOverLife = {{0, 0.5f}, {0.2f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}}};
}

// Shape, colours and lift belong to a whole particle system, so each spray needs a system of its
// own. The child is named after its shape.
void AddSprays(Object& root, const std::vector<Spray>& sprays) {
    for (const Spray& spray : sprays) {
        World::Particles(root, std::string(spray.shape), SettingsOf(spray));
    }
}

Template<ParticleEmitFX> Burst(std::string name, std::vector<Spray> sprays) {
    // The sprays are copied into the lambda because it runs after this call has returned, once for
    // each instance.
    return {std::move(name), [sprays](Object& root) {
                root.Add<ParticleEmitFX>();
                AddSprays(root, sprays);
            }};
}

// A buff that shows as shapes drifting up from its block.
Template<> Aura(std::string name, std::string_view shape, std::vector<Color> colors) {
    return {std::move(name), [shape, colors](Object& root) {
                root.Add<EffectPoolObject>();
                // At 5 a second and 0.8 seconds each, about 4 shapes live at once, each climbing
                // 0.32 to 0.56 units. Their size starts and ends at 0, so none pops in or out. The
                // loop does not end by itself.
                World::Particles(root, "Aura",
                                 {.sprite = World::Shape(shape),
                                  .loop = true,
                                  .rate = 5,
                                  .area = {0.7f, 0.4f},
                                  .direction = {90},
                                  .speed = {0.4f, 0.7f},
                                  .lifetime = {0.8f},
                                  .size = {0.2f, 0.3f},
                                  .colors = colors,
                                  .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0, Ease::InQuad}}});
            }};
}

// What one block throws to another.
Template<> Orb(std::string name, Color color) {
    return {std::move(name), [color](Object& root) {
                root.Add<EffectPoolObject>();
                // Both ends have the same colour, so the trail fades out by narrowing alone.
                const LineStyle trail{.startWidth = 0.2f, .endWidth = 0, .startColor = color, .endColor = color};
                root.Add<TrailRenderer>(trail, 0.2f, BattleOrder::Effects);
                World::Picture(root, "Orb", "battle/aim_dot", {.order = BattleOrder::Effects, .color = color});
            }};
}

void BuildShieldBuff(Object& root) {
    root.Add<EffectPoolObject>();
    // One step above the blocks and one below their health bars, which AddBlockIndicator puts at
    // Blocks + 2.
    const int order = BattleOrder::Blocks + 1;
    World::Picture(root, "Glow", "battle/fx/glow",
                   {.at = {0, -0.42f}, .order = order, .color = Palette::Cyan, .size = Vec2(1.2f, 0.4f)});
    World::Picture(root, "Shield", "battle/fx/shield", {.at = {-0.3f, -0.12f}, .order = order, .size = Vec2(0.42f)});
    // The clip finds its target by the child's name, so it must match the picture above. OutBack
    // overshoots full size a little before settling.
    root.Add<Animation>(AnimationClip("Raise").Scale("Shield", {{0, 0}, {0.3f, 1, Ease::OutBack}}));
}

void BuildShockwave(Object& root) {
    // As long as the clip below, whose last keys are at 0.4. A longer clip would be cut off while
    // the ring is still visible, so change both together.
    root.Add<EffectFX>().m_destroyAfter = 0.4f;
    World::Picture(root, "Ring", "battle/fx/ring", {.order = BattleOrder::Effects});
    root.Add<Animation>(AnimationClip("Spread")
                            .Scale("Ring", {{0, 0.4f}, {0.4f, 3, Ease::OutCubic}})
                            .Alpha("Ring", {{0, 0.9f}, {0.4f, 0}}));
}

const Template<> LootPiece("Coin", [](Object& root) {
    root.Add<SpriteRenderer>(Sprite::Load("battle/loot"), BattleOrder::Scenery);
});

void BuildLoot(Object& root) {
    auto& loot = root.Add<LootFX>();
    loot.m_lootPrefab = LootPiece;
    loot.m_count = 3;
    loot.m_darkColor = Color::Hex(0xe8c8a0);
    // Climbs to 1 at 0.35 and returns to 0 at 1, bouncing at the end of the fall.
    loot.m_forceCurve = {{0, 0}, {0.35f, 1, Ease::OutQuad}, {1, 0, Ease::OutBounce}};
}

void BuildDeathDecal(Object& root) {
    const World::PictureOptions stain{.order = BattleOrder::Decals, .color = Palette::Ink.WithAlpha(0.14f)};
    Object& splat = World::Picture(root, "Splat", "battle/splat", stain).Owner();
    // The random turn, mirror and scale all act on the child, which leaves the root's own
    // transform to whoever places the decal.
    root.Add<Decal>().m_rotateNode = splat;
    // No two stains alike.
    auto& mirror = splat.Add<RandomMirror>();
    mirror.m_x = true;
    mirror.m_y = true;
    auto& scale = splat.Add<RandomizeScale>();
    scale.m_min = 0.8f;
    scale.m_max = 1.2f;
}

// The stars start twice as fast as the puffs and have a lift of -5, so they arc downwards while
// the puffs only slow down and shrink.
void BuildBlockBurst(Object& root) {
    root.Add<Zarn::FX>().m_destroyAfter = true;
    AddSprays(root, {{"puff", 7, 0.7f, 3.5f, 0.5f, {Palette::White, Palette::Shade}},
                     {"star", 7, 0.32f, 7, 0.6f, {Palette::Gold, Spark}, -5}});
}

// Rows in braces follow the field order of Spray, with lift and upright last and optional: the
// flames rise at 7 and keep their sprite upright. A new row here is all it takes to register
// another effect.
const Template<> Effects[] = {
    Burst("HitSpark", {{"star", 1, 0.65f, 0, 0.2f, {Spark}}, {"chip", 3, 0.13f, 5, 0.3f, {Spark, Palette::White}}}),
    Burst("Explosion", {{"puff", 9, 0.85f, 6, 0.45f, {Palette::Orange, Palette::Red, Palette::Gold}},
                        {"star", 1, 1.7f, 0, 0.2f, {Spark}}}),
    Burst("Flames", {{"flame", 4, 0.45f, 2, 0.5f, {Palette::Orange, Palette::Gold}, 7, true}}),
    Burst("Zap", {{"bolt", 4, 0.75f, 3, 0.22f, {Color::Hex(0xffe94d), Palette::White}}}),
    Burst("PoisonPuff", {{"puff", 5, 0.4f, 2.5f, 0.55f, {Venom, Color::Hex(0xd59bff)}, 3}}),
    Burst("HealSparkle", {{"plus", 4, 0.3f, 2.5f, 0.7f, {Color::Hex(0x1fb85a), Palette::White}, 5, true}}),
    Burst("FrostPuff", {{"star", 6, 0.36f, 4, 0.45f, {Ice, Palette::White, Palette::Cyan}}}),
    Burst("Dust", {{"puff", 7, 0.5f, 4, 0.5f, {Sand, Palette::White}}}),
    {"Shockwave", BuildShockwave},

    {"ShieldBuff", BuildShieldBuff},
    Aura("PoisonBuff", "puff", {Venom}),
    Aura("BurnBuff", "flame", {Palette::Orange, Palette::Gold}),
    Aura("RageBuff", "rage", {}),
    Aura("HealBuff", "plus", {Palette::White, Palette::Green}),

    Orb("HealOrb", Palette::Green),
    Orb("BuffOrb", Palette::Gold),
};

} // namespace

// A const at namespace scope is private to its file unless declared extern first, so these four
// need the header included above to be visible elsewhere.
const Template<LootFX> LootTemplate("Loot", BuildLoot);
const Template<Decal> DeathDecalTemplate("Death Decal", BuildDeathDecal);
const Template<Zarn::FX> BlockBurstTemplate("Block Burst", BuildBlockBurst);
const Template<ParticleEmitFX> BounceTemplate = Burst("Bounce", {{"star", 2, 0.2f, 3, 0.22f, {Palette::White}}});

void AddEffectTemplates(Zarn::LoadableAssetsConfig& assets) {
    for (const Template<>& effect : Effects) {
        // The key is the folder plus the template's name, such as "Effects/HitSpark", so renaming
        // a template changes the key it is found by.
        assets.Add("Effects/" + effect.Name(), effect);
    }
}
