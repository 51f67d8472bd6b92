/*
 * Assembles the battle half of the scene as a tree of objects and hands the pieces to the
 * components that run it. BuildBattleScene makes the GameManager and a hidden level root, and
 * hangs two kinds of things under that root: what stays put in the level, such as the blocks and
 * the castle, and what belongs to the moving rig, such as the walls, the clouds and the in-game
 * camera. The parts are wired by pointer, so the order of calls matters: the rig exists before its
 * bounds, the hero before its spawner is read, and the castle before its cameras.
 */
#include "content/battle/battle_scene.h"

#include "content/battle/castle.h"
#include "content/battle/hero.h"
#include "content/battle/world_kit.h"
#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/world/camera.h"
#include "game/battle/arena/arena_visuals.h"
#include "game/battle/arena/audio_manager.h"
#include "game/battle/arena/battle_layers.h"
#include "game/battle/arena/ingame_camera.h"
#include "game/battle/arena/play_area.h"
#include "game/battle/fx/effect_pool.h"
#include "game/battle/fx/feedback_labels.h"
#include "game/battle/fx/idle_animations.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/hero/player_input.h"
#include "game/battle/level.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/effects/highlights.h"
#include "game/ui/common/effects/stored_tweens.h"

namespace {

// In rows, the hero's included. It must be at least the rows that a level shows or advances, plus the tallest block.
constexpr int ArenaHeight = 11;

// Where projectiles fly, in the space of the rig that climbs with the hero.
const Rect Field{{-Level::Width / 2.0f, -1}, {Level::Width / 2.0f, ArenaHeight - 1}};
// What every screen shows: the field, its walls, and room for the interface above and below.
const Rect Framed{Field.Min - Vec2(0.35f, 1.32f), Field.Max + Vec2(0.35f, 1.62f)};
// Larger than any screen shows.
constexpr float Everywhere = 80;

// The object sits at the centre of the rectangle and the collider takes its full size, so callers
// can think in edges. The rectangle is given in the parent's space.
BoxCollider& AddBox(Object& parent, std::string name, const Rect& rect, LayerMask layer) {
    return World::Group(parent, std::move(name), rect.Center()).Add<BoxCollider>(rect.Size(), layer);
}

void AddBounds(Object& moving) {
    // The walls are two units thick and reach outward, so their inner faces lie on the edges of
    // the field. With the field's y from -1 to 10, the outer box runs from -3 to 12. The side
    // walls take that whole height and overlap the ceiling and the bottom, which leaves no gap at
    // the corners.
    const Rect outer{Field.Min - 2.0f, Field.Max + 2.0f};
    AddBox(moving, "Left Wall", {outer.Min, {Field.Min.x, outer.Max.y}}, BattleLayer::Walls);
    AddBox(moving, "Right Wall", {{Field.Max.x, outer.Min.y}, outer.Max}, BattleLayer::Walls);
    AddBox(moving, "Ceiling", {{outer.Min.x, Field.Max.y}, outer.Max}, BattleLayer::Walls);
    AddBox(moving, "Bottom", {outer.Min, {outer.Max.x, Field.Min.y}}, BattleLayer::Bottom)
        .Owner()
        .Add<GameAreaBottom>();

    // Half a unit larger than the field on each side, so its edge lies within the thickness of the
    // walls.
    BoxCollider& failsafe = AddBox(moving, "Failsafe", {Field.Min - 0.5f, Field.Max + 0.5f}, BattleLayer::Failsafe);
    failsafe.Owner().Add<PlayArea>().m_failsafe = failsafe;

    // It begins just above the hero, so that dragging back below that calls the shot off.
    const Rect aimArea{{-Everywhere / 2, Field.Min.y + 0.75f}, Vec2(Everywhere / 2)};
    // In the rig's space the area reaches from y = -0.25 up to 40, and 40 units to either side.
    AddBox(moving, "Aim Area", aimArea, BattleLayer::Pointer).Owner().Add<PlayerInput>();

    // The centre lies half the height below the field, so the top edge meets the field's bottom at
    // y = -1. The ledge goes down to -9, well past the frame's lower edge at -2.32.
    const Vec2 ledge(Everywhere, 8);
    World::Picture(
        moving, "Ledge", "",
        {.at = {0, Field.Min.y - ledge.y / 2}, .order = BattleOrder::Aim - 1, .color = Palette::Ink, .size = ledge});
}

// The fitter and the shake sit on the rig, and the camera on its child "Lens", so shaking the rig
// carries the camera along. Any rig made here fits the same frame, which is 13.94 units high: 11
// of field, 1.32 below it and 1.62 above.
Object& AddCameraRig(Object& parent, std::string name, float y, float blendTime, Vec2 alignment = Vec2(0.5f)) {
    Object& rig = World::Group(parent, std::move(name), {0, y});
    auto& fitter = rig.Add<OrthographicCameraFitter>();
    fitter.m_area = Framed.Size();
    fitter.m_alignment = alignment;
    // This has to come before the blend time, which is written through the same pointer.
    fitter.m_camera = World::Group(rig, "Lens").Add<CameraRig>();
    fitter.m_camera->m_blendTime = blendTime;
    rig.Add<ShakeTransform>().m_settings = {.strength = {0.009f, 0.009f, 0}, .duration = 0.4f, .frequency = 20};
    return rig;
}

Object& AddIngameCamera(Object& moving) {
    // On a screen taller than the frame, the hero stays just above the controls, within reach of the thumb, and the
    // sky above the field takes what is left over.
    Object& rig = AddCameraRig(moving, "Ingame Camera", Framed.Center().y, 2, {0.5f, 0});
    auto& camera = rig.Add<IngameCamera>();
    camera.m_shake = rig.Get<ShakeTransform>();
    const World::PictureOptions shade{
        .order = BattleOrder::Dimming, .color = Palette::Ink.WithAlpha(0.65f), .size = Vec2(Everywhere)};
    // As a child of the rig, the dimming stays in front of this camera wherever the rig goes. It
    // starts hidden, and the camera component holds it.
    camera.m_dimming = Kit::Hide(World::Picture(rig, "Dimming", "", shade));
    return rig;
}

void AddClouds(Object& moving, ArenaVisuals& visuals) {
    auto& clouds = World::Picture(
        moving, "Clouds", "ui/clouds",
        {.at = {0, Field.Max.y - 0.2f}, .order = BattleOrder::Clouds, .size = Vec2(Everywhere, 7), .tiled = true});
    auto& fadeout = clouds.Owner().Add<TweenSpriteRendererColor>();
    // Enabling the clouds must not start their fade-out. The tween is handed to ArenaVisuals
    // below, to be started from there.
    fadeout.m_onEnable = false;
    fadeout.m_settings = {.to = Palette::White.WithAlpha(0), .options = {.duration = 0.6f}};
    // They drift in as the castle of the intro goes.
    auto& appear = clouds.Owner().Add<SpriteRendererAppear>();
    appear.m_renderer = clouds;
    appear.m_appearTime = 0.6f;
    visuals.m_clouds = clouds;
    visuals.m_cloudFadeout = fadeout;
}

Flash& AddFlash(Object& canvas) {
    auto& flash = Kit::Picture(canvas, "Flash").Owner().Add<Flash>();
    flash.m_graphic = flash.Owner().Get<Image>();
    // The image is off at rest, so the picture doesn't cover the battle before a flash.
    flash.m_graphic->SetEnabled(false);
    flash.m_duration = 0.5f;
    flash.m_gradient = Gradient::Between(Palette::White, Palette::Gold.WithAlpha(0));
    return flash;
}

ArenaVisuals& AddArenaVisuals(Object& levelRoot, Object& moving) {
    auto& visuals = World::Group(levelRoot, "Arena Visuals").Add<ArenaVisuals>();
    // This must come first, since it sets m_castle, which is dereferenced below for the start and
    // end cameras. Those two belong to the castle and stay with it, while the in-game camera
    // belongs to the moving rig.
    BuildCastle(visuals.Owner(), visuals);
    AddClouds(moving, visuals);
    visuals.m_ingameCamera = AddIngameCamera(moving);
    visuals.m_startCamera = Kit::Hide(AddCameraRig(*visuals.m_castle, "Start Camera", 3.5f, 0));
    visuals.m_endCamera = Kit::Hide(AddCameraRig(*visuals.m_castle, "End Camera", 3, 2.5f));
    return visuals;
}

// Makes a template for one kind of praise. The builder captures the text ID and the colour by
// value, because the references passed in may be gone when it runs.
Template<FeedbackLabel> Praise(const std::string& textID, Color color) {
    // One clip serves all the labels. A label pops up within 0.3 seconds, rises by 90 from 0.9,
    // starts to fade at 1, and is gone at 1.3, so the fade falls within the rise.
    static const AnimationClip Pop = AnimationClip("Pop")
                                         .Scale("", {{0, 0}, {0.3f, 1, Ease::OutBack}, {1.3f, 1.08f}})
                                         .Rotate("", {{0, -14}, {0.6f, 4, Ease::OutElastic}})
                                         .Move("", {{0.9f, {0, 0}}, {1.3f, {0, 90}, Ease::InQuad}})
                                         .Alpha("", {{1, 1}, {1.3f, 0}});
    return {"Feedback Label", [=](Object& root) {
                Kit::Place(root, Kit::At::Center, {960, 200}, {0, 120});
                Kit::Label(root, "Text", textID, {.size = Metrics::HugeText * 1.3f, .color = color, .outline = true});
                root.Add<PlaySFX>(SFXParams::Load("ui/shimmer"));
                root.Add<FeedbackLabel>().m_animation = root.Add<Animation>(Pop);
            }};
}

void AddFeedbackLabels(Object& canvas) {
    auto& labels = Kit::Group(canvas, "Feedback").Add<FeedbackLabels>();
    labels.m_parent = labels.Owner();
    labels.m_labelCleared = Praise("MI_FEEDBACK_CLEARED", Palette::White);
    labels.m_labelGood = Praise("MI_FEEDBACK_GOOD", Palette::Cyan);
    labels.m_labelGreat = Praise("MI_FEEDBACK_GREAT", Palette::Orange);
    labels.m_labelPerfect = Praise("MI_FEEDBACK_PERFECT", Palette::Gold);
}

// Hangs from the scene's roots and not from the level, so deactivating the level leaves the audio
// object active.
void AddAudio(Object& roots) {
    auto& audio = roots.AddChild("Battle Audio").Add<AudioManager>();
    audio.m_musicMenu = AudioClip::Load("music/menu");
    audio.m_onPurchaseSuccess = SFXParams::Load("ui/purchase");
    audio.m_onTurnEnd = SFXParams::Load("battle/turn_end");
    audio.m_onLevelCompleted = SFXParams::Load("battle/victory");
    audio.m_onLevelFailed = SFXParams::Load("battle/defeat");
    audio.m_hitSource = audio.Owner().Add<AudioSource>();
}

} // namespace

void BuildBattleScene(Object& roots) {
    roots.AddChild("Camera").Add<Camera>().m_background = Palette::Ink;
    AddAudio(roots);

    auto& game = roots.AddChild("Game Manager").Add<GameManager>();
    // Clearing a battle deactivates this, which is all that stops what lies under it.
    Object& levelRoot = Kit::Hide(roots.AddChild("Level"));
    game.m_levelRoot = levelRoot;
    // The same constant shapes the field's walls, so the controller and the colliders agree on the
    // height.
    game.m_arenaHeight = ArenaHeight;
    game.m_themeRoot = World::Group(levelRoot, "Theme");
    // The origin is the left edge of the field, so a block's x counts from the left wall and not
    // from the middle.
    game.m_blocksRoot = World::Group(levelRoot, "Blocks", {Field.Min.x, 0});
    game.m_moving = World::Group(levelRoot, "Moving");
    // The rig must have been assigned just before, as it is dereferenced here and again for the
    // visuals.
    AddBounds(*game.m_moving);
    World::Group(levelRoot, "Effect Pool").Add<EffectPool>();
    World::Group(levelRoot, "Shared Effects").Add<SharedEffectPool>();

    // The hero comes first, so that a victory stops its walk before the visuals send it to the castle.
    game.m_player = BuildHero(levelRoot);
    game.m_projectileSpawner = game.m_player->m_projectileSpawner;
    ArenaVisuals& visuals = AddArenaVisuals(levelRoot, *game.m_moving);

    // The canvas is a child of the level too, so the praise and the flash vanish with the battle.
    Object& canvas = Kit::RootCanvas(levelRoot, "Battle Canvas", CanvasOrder::Battle);
    AddFeedbackLabels(canvas);
    visuals.m_overlayFlash = AddFlash(canvas);
}
