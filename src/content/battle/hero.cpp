/*
 * Assembles the hero as a tree of objects under a Player and stores the parts that Player works
 * with in its fields. BuildHero calls the helpers in turn: the body with its animator, the aim
 * line, the projectile spawner, the marker and the indicator. HeroController supplies the clips,
 * which find the figure by its path below the body, so object names and clip paths have to agree.
 * The body and the aim line start inactive and wait to be switched on.
 */
#include "content/battle/hero.h"

#include "content/battle/indicators.h"
#include "content/battle/world_kit.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/world/line_renderer.h"
#include "game/battle/arena/battle_layers.h"
#include "game/battle/blocks/level_object_indicator.h"
#include "game/battle/fx/idle_animations.h"
#include "game/battle/hero/player.h"
#include "game/battle/hero/trajectory.h"
#include "game/battle/projectiles/projectile_spawner.h"
#include "game/ui/common/audio/sfx_params.h"

namespace {

constexpr float ProjectileSpeed = 15;
// A path from the Body, where the Animator sits. It must match the names that AddBody gives to the
// two objects.
const std::string Figure = "Feet/Figure";

// The body turns to face wherever it aims or walks, but a figure seen from the front only leans that way.
class Lean : public Component {
    // Sets the position and rotation outright each frame, replacing what the feet would inherit
    // from the turning body. The owner must have a parent, since it is used unchecked.
    void OnLateFrame() override {
        const Object& body = *Owner().Parent();
        const Vec3 facing = body.Rotation() * Vec3(0, 1, 0);
        // The offset is not turned with the body, so the feet stay below its middle whichever way
        // it faces.
        Owner().SetPosition(body.Position() - Vec3(0, 0.45f, 0));
        // The x of the facing runs from -1 to 1. Facing right leans by -14 degrees, 30 degrees off
        // straight up gives x = 0.5 and -7, and facing straight up or down gives none.
        Owner().SetRotation(Math::RotationZ(-14 * facing.x));
    }
};

AnimatorController HeroController() {
    // The figure drops from 12 units up and touches down at 0.5, the moment the event sets off the
    // dust. It is still drawn long at 0.48 and squashed flat by 0.55, then springs back until 1.1.
    const auto land =
        AnimationClip("Land")
            .Move(Figure, {{0, {0, 12}}, {0.5f, {0, 0}, Ease::InQuad}})
            .Stretch(Figure, {{0.48f, {0.8f, 1.25f}}, {0.55f, {1.35f, 0.6f}}, {1.1f, {1, 1}, Ease::OutElastic}})
            .Event(0.5f, &ParticleSystem::Play);
    // The first and last keys are equal, so the loop has no visible seam; the same holds for the
    // other looping clips.
    const auto idle =
        AnimationClip("Idle")
            .Stretch(Figure, {{0, {1, 1}}, {0.7f, {0.98f, 1.04f}, Ease::InOutSine}, {1.4f, {1, 1}, Ease::InOutSine}})
            .Looping();
    const auto attack = AnimationClip("Attack")
                            .Stretch(Figure, {{0, {1.1f, 0.9f}}, {0.08f, {0.95f, 1.08f}}, {0.16f, {1.1f, 0.9f}}})
                            .Looping();
    // Only the figure hops. The shadow hangs from the feet and stays on the ground.
    const auto run = AnimationClip("Run")
                         .Move(Figure, {{0, {0, 0}}, {0.12f, {0, 0.16f}, Ease::OutQuad}, {0.24f, {0, 0}, Ease::InQuad}})
                         .Looping();
    // Plays once, and no "Idle" transition leads out of it, so the figure stays down.
    const auto die =
        AnimationClip("Die")
            .Rotate(Figure, {{0, 0}, {0.6f, 88, Ease::OutBounce}})
            .Move(Figure, {{0, {0, 0}}, {0.15f, {0.2f, 0.6f}, Ease::OutQuad}, {0.5f, {0.5f, 0.3f}, Ease::InQuad}});
    // The crouch is deepest at 0.1, just when the move begins, so the jump seems to push off from
    // it.
    const auto victory =
        AnimationClip("Victory")
            .Move(Figure, {{0.1f, {0, 0}}, {0.35f, {0, 0.55f}, Ease::OutQuad}, {0.6f, {0, 0}, Ease::InQuad}})
            .Stretch(Figure, {{0, {1, 1}}, {0.1f, {1.2f, 0.8f}}, {0.25f, {0.9f, 1.12f}}, {0.6f, {1, 1}}})
            .Looping();

    // "Idle" only ends an action: it must not cut the landing short, nor raise the dead.
    return AnimatorController({land, idle, attack, run, die, victory})
        .After("Land", "Idle")
        .OnTrigger("Attack", "Attack")
        .OnTrigger("Run", "Run")
        .OnTrigger("Die", "Die")
        .OnTrigger("Victory", "Victory")
        .OnTrigger("Idle", "Idle", {.from = "Attack", .blend = 0.1f})
        .OnTrigger("Idle", "Idle", {.from = "Run", .blend = 0.1f});
}

// A spark that circles the head of the staff.
void AddWisp(Object& feet) {
    // Measured from the feet, as are the points of the ring below, which is why each point adds it
    // again.
    constexpr Vec2 StaffHead(0.35f, 0.82f);
    Object& wisp = World::Group(feet, "Wisp", StaffHead);
    World::Picture(wisp, "Spark", "battle/aim_dot", {.order = BattleOrder::Hero + 1, .size = Vec2(0.16f)});
    const LineStyle streak{
        .startWidth = 0.12f, .endWidth = 0, .startColor = Palette::Cyan, .endColor = Palette::White.WithAlpha(0)};
    auto& orbit = wisp.Add<SmoothSplineTrail>();
    orbit.m_trail = wisp.Add<TrailRenderer>(streak, 0.3f, BattleOrder::Hero + 1);
    // The ring is only about 1.36 units round. The 0.4 used for projectile trails would leave some
    // three points to a lap, and the streak would show corners.
    orbit.m_trail->m_minDistance = 0.02f;
    // A ring seen a little from above.
    orbit.m_spline.Closed = true;
    // Six points 60 degrees apart on an ellipse 0.3 wide and 0.11 high from its middle. The first
    // is at (0.65, 0.82), the second near (0.5, 0.92). The first is not repeated at the end, since
    // the spline is closed.
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::radians(60.0f * static_cast<float>(i));
        orbit.m_spline.Points.emplace_back(StaffHead + Vec2(std::cos(angle) * 0.3f, std::sin(angle) * 0.11f), 0);
    }
    orbit.m_duration = 1.4f;
    orbit.m_steps = 3;
}

void AddBody(Player& player) {
    Object& body = World::Group(player, "Body");
    Object& feet = World::Group(body, "Feet");
    // Lean writes to the feet and the clips write to the figure below them, so neither overwrites
    // the other.
    feet.Add<Lean>();
    World::Picture(feet, "Shadow", "battle/shadow", {.order = BattleOrder::Decals});
    auto& figure =
        World::Picture(feet, "Figure", "battle/hero", {.order = BattleOrder::Hero, .size = Vec2(1.04f, 1.3f)});
    auto& blink = figure.Owner().Add<BlinkAnimation>();
    blink.m_spriteRenderer = figure;
    blink.m_blinkSprite = Sprite::Load("battle/hero_blink");
    AddWisp(feet);
    // Does not play on being enabled; the event in the "Land" clip starts it. The directions cover
    // the upper half and 10 degrees below the ground line on either side.
    World::Particles(feet, "Dust",
                     {.sprite = World::Shape("puff"),
                      .playOnEnable = false,
                      .bursts = {{12}},
                      .direction = {-10, 190},
                      .speed = {2, 6},
                      .lifetime = {0.4f, 0.6f},
                      .size = {0.4f, 0.6f},
                      .drag = 5,
                      .sizeOverLife = Curve::Between(1, 0, Ease::InQuad)});
    player.m_heroTransform = body;
    player.m_animator = body.Add<Animator>(HeroController());
    // Only the body is hidden. The Player's own object stays active.
    body.SetActive(false);
}

// An end alpha of 1 keeps the dots solid all along, as on the main line, while 0.1 lets the assist
// line nearly fade away.
LineRenderer& AddDots(Object& parent, std::string name, float size, float endAlpha) {
    const LineStyle style{.startWidth = size,
                          .endWidth = size,
                          .endColor = Palette::White.WithAlpha(endAlpha),
                          .sprite = Sprite::Load("battle/aim_dot")};
    auto& line = World::Group(parent, std::move(name)).Add<LineRenderer>(style, BattleOrder::Aim);
    line.m_dotSpacing = 0.45f;
    return line;
}

Trajectory& AddAimLine(Player& player) {
    Object& root = World::Group(player, "Trajectory");
    auto& trajectory = root.Add<Trajectory>();
    // The same mask that HeroShot gives its projectiles, so the aim line reacts to the layers the
    // shots collide with. Change both together.
    trajectory.m_aimMask = BattleLayer::Solid;
    trajectory.m_trajectoryMain = AddDots(root, "Main", 0.22f, 1);
    trajectory.m_trajectoryAssist = AddDots(root, "Assist", 0.18f, 0.1f);
    trajectory.m_lineEnd = World::Picture(root, "End", "battle/aim_end", {.order = BattleOrder::Aim}).Owner();
    root.SetActive(false);
    return trajectory;
}

ProjectileSpawner& AddSpawner(Player& player) {
    auto& spawner = World::Group(player, "Spawner").Add<ProjectileSpawner>();
    spawner.m_force = ProjectileSpeed;
    spawner.m_castSpellSFX = SFXParams::Load("battle/shoot");
    spawner.m_sfx = spawner.Owner().Add<AudioSource>(AudioClip::Load("battle/volley"));
    // Looping and starting on enable, the volley sounds for as long as the spawner's object is on,
    // unless it is stopped.
    spawner.m_sfx->m_loop = true;
    spawner.m_sfx->m_playOnEnable = true;
    return spawner;
}

Object& AddNextPositionMarker(Object& parent) {
    Object& marker = World::Group(parent, "Next Position");
    // The arrow bobs inside the marker, so the marker itself can be placed freely without the
    // animation undoing it.
    auto& bob = World::Picture(marker, "Arrow", "battle/next_position", {.order = BattleOrder::Aim})
                    .Owner()
                    .Add<LocalMoveAnimation>();
    bob.m_type = LocalMoveAnimation::Type::PingPong;
    bob.m_toOffset = {0, 0.2f, 0};
    bob.m_duration = 0.6f;
    return marker;
}

} // namespace

Player& BuildHero(Object& parent) {
    // The middle of the row below the blocks' last.
    auto& player = World::Group(parent, "Player", {0, -0.5f}).Add<Player>();
    AddBody(player);
    player.m_aimTrajectory = AddAimLine(player);
    player.m_projectileSpawner = AddSpawner(player);
    player.m_nextPositionIndicator = AddNextPositionMarker(parent);
    player.m_stateIndicator = AddHeroIndicator(player.Owner());
    // Needs the indicator from the line before. The parent is the "Bar" group that
    // AddHeroIndicator puts around the bar; without that group this would be the whole indicator,
    // and hiding the bar would hide the damage and heal numbers too.
    player.m_healthBar = player.m_stateIndicator->m_healthBar->Owner().Parent();
    player.m_landSFX = SFXParams::Load("battle/spawn");
    player.m_healSFX = SFXParams::Load("battle/heal");
    player.m_takeDamageSFX = SFXParams::Load("battle/hero_hurt");
    player.m_deathSFX = SFXParams::Load("battle/block_death");
    return player;
}
