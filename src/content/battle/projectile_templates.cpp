/*
 * Makes the templates for what the hero and the monsters shoot and registers both sets. HeroShot
 * sets up a Projectile with its picture, trail, vanishing ring and wall bounce; MonsterShot sets
 * up a lighter, pooled object that gets a starting speed and a launch sound. Both take their
 * differences as arguments from the tables below, and their lambdas run later, when a shot is
 * built. AddProjectileTemplates files the two tables under separate folders.
 */
#include "content/battle/projectile_templates.h"

#include "content/battle/effect_templates.h"
#include "content/battle/world_kit.h"
#include "engine/animation/animation.h"
#include "engine/render/world/line_renderer.h"
#include "game/battle/arena/audio_manager.h"
#include "game/battle/arena/battle_layers.h"
#include "game/battle/fx/effect_fx.h"
#include "game/battle/fx/effect_pool.h"
#include "game/battle/projectiles/monster_projectile.h"
#include "game/ui/common/audio/sfx_params.h"
#include "zarn/data/loadable_assets.h"

namespace {

// PointFirst turns the shot along its velocity; Upright leaves it unturned by its flight.
enum class Flight { PointFirst, Upright };

// The empty name means the object that holds the animation, so this clip belongs on the ring
// itself and not on its parent.
const AnimationClip Vanish =
    AnimationClip("Vanish").Scale("", {{0, 0.25f}, {0.2f, 0.6f, Ease::OutQuad}}).Alpha("", {{0, 1}, {0.2f, 0}});

TrailRenderer& AddTrail(Object& root, Color color) {
    const LineStyle style{
        .startWidth = 0.24f, .endWidth = 0.02f, .startColor = color.WithAlpha(0.8f), .endColor = color.WithAlpha(0)};
    // One step below the projectiles, so the hero's shots are drawn over their own trails.
    auto& trail = root.Add<TrailRenderer>(style, 0.11f, BattleOrder::Projectiles - 1);
    trail.m_minDistance = 0.4f;
    return trail;
}

ProjectileDisappearFX& AddDisappearFX(Object& root, Color color) {
    auto& effect = World::Group(root, "Disappear").Add<ProjectileDisappearFX>();
    auto& ring = World::Picture(effect, "Ring", "battle/fx/ring", {.order = BattleOrder::Effects, .color = color});
    effect.m_animation = ring.Owner().Add<Animation>(Vanish);
    return effect;
}

// `pitch` gives each kind a bounce of its own.
Template<> HeroShot(std::string name, std::string_view sprite, Color color, float pitch,
                    Flight flight = Flight::PointFirst) {
    // The copied sprite name is still only a view, so it has to be a literal or something else
    // that outlives the template. BounceTemplate is a global of another file and is not captured:
    // it is read when a shot is built, so the two files' tables may be initialised in either
    // order.
    return {std::move(name), [=](Object& root) {
                auto& projectile = root.Add<Projectile>();
                projectile.m_visual =
                    World::Picture(root, "Visual", sprite, {.order = BattleOrder::Projectiles}).Owner();
                projectile.m_alignWithVelocity = flight == Flight::PointFirst;
                projectile.m_trail = AddTrail(root, color);
                projectile.m_projectileDisappearFX = AddDisappearFX(root, color);
                // Matches the aim mask in AddAimLine, so that the shown path and the real one
                // agree.
                projectile.m_layerMask = BattleLayer::Solid;
                projectile.m_hitWallFX = BounceTemplate;
                // Only the clips come from the shared sound; volume and pitch are set here. A
                // pitch of 0.6, as for the boulder, varies from 0.54 to 0.69, and the shard's 1.6
                // from 1.44 to 1.84.
                projectile.m_hitWallAudio = {.Clips = SFXParams::Load("battle/hit_wall")->Clips,
                                             .MinVolume = 0.6f,
                                             .MaxVolume = 0.9f,
                                             .MinPitch = pitch * 0.9f,
                                             .MaxPitch = pitch * 1.15f};
            }};
}

Template<> MonsterShot(std::string name, std::string_view sprite, Color color, float speed) {
    return {std::move(name), [=](Object& root) {
                // Unlike a hero's shot it goes through the effect pool, and is given no layer mask
                // or wall effect here.
                root.Add<EffectPoolObject>();
                root.Add<MonsterProjectile>().m_initialSpeed = speed;
                root.Add<PlaySFX>(SFXParams::Load("battle/shoot"));
                AddTrail(root, color);
                World::Picture(root, "Visual", sprite, {.order = BattleOrder::Effects});
            }};
}

// The number is the pitch of the bounce, not a speed; the hero's shots get their speed from the
// spawner.
const Template<> HeroShots[] = {
    HeroShot("Spark", "projectiles/spark", Palette::Cyan, 1.1f),
    HeroShot("Arrow", "projectiles/arrow", Palette::Paper, 1.25f),
    HeroShot("Fireball", "projectiles/fireball", Palette::Orange, 0.8f),
    HeroShot("Lightning", "projectiles/lightning", Color::Hex(0xffe94d), 1.4f),
    HeroShot("Cluster", "projectiles/cluster", Color::Hex(0xff8ad0), 0.95f),
    HeroShot("Shard", "projectiles/shard", Color::Hex(0xffb0e0), 1.6f),
    HeroShot("Poison", "projectiles/poison", Color::Hex(0xb45cf0), 0.9f),
    HeroShot("Leech", "projectiles/leech", Palette::Red, 1, Flight::Upright),
    HeroShot("Boulder", "projectiles/boulder", Palette::Grey, 0.6f),
    HeroShot("Frost", "projectiles/frost", Palette::Blue, 1.5f),
};

// Here the last number is the starting speed.
const Template<> MonsterShots[] = {
    MonsterShot("Rock", "projectiles/rock", Color::Hex(0xa9713c), 11),
    MonsterShot("Bolt", "projectiles/bolt", Color::Hex(0xc07bff), 14),
};

} // namespace

void AddProjectileTemplates(Zarn::LoadableAssetsConfig& assets) {
    for (const Template<>& shot : HeroShots) {
        assets.Add("Projectiles/" + shot.Name(), shot);
    }
    for (const Template<>& shot : MonsterShots) {
        // The key of the first is "LevelBlocks/Monster Projectiles/Rock". The folder keeps these
        // names apart from the hero's.
        assets.Add("LevelBlocks/Monster Projectiles/" + shot.Name(), shot);
    }
}
