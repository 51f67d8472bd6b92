/*
 * Builds the castle that stands past the last row, together with its banners, its fall and the
 * confetti. BuildCastle makes the parts and stores them in ArenaVisuals, along with two clips: one
 * brings the building down, the other hides the effects again. The clips address parts by path,
 * such as "Building/Left Tower", so the names given to the objects and those in the clips must
 * change together. The castle, its effects and the contents of its banners start inactive.
 */
#include "content/battle/castle.h"

#include "content/battle/world_kit.h"
#include "engine/animation/animation.h"
#include "engine/render/world/world_text.h"
#include "game/battle/arena/arena_visuals.h"
#include "game/battle/arena/audio_manager.h"
#include "game/battle/arena/battle_layers.h"
#include "game/battle/fx/idle_animations.h"
#include "game/ui/common/audio/sfx_params.h"

namespace {

// The castle's origin is put two rows into the level, and the building stands just past the last row.
constexpr float BaseHeight = 2.2f;
// The second of the Destruction clip at which the fireball strikes. The rest of the fall is timed
// from it.
constexpr float Impact = 0.6f;
// In the castle's space, at y = 3.4. The blast is centred here, and the fireball's flight ends
// here.
const Vec2 Gate(0, BaseHeight + 1.2f);

// A part sways, and then sinks into the dust.
void Collapse(AnimationClip& clip, const std::string& part, float start, float tilt) {
    // A part takes 0.8 seconds to go down and fades during the last 0.1. `start` must be later
    // than Impact + 0.08, or the keys of the sway would be out of order.
    const float end = start + 0.8f;
    // The part first jerks a little against its tilt, then leans slightly with it, then falls. For
    // a tilt of 24 the angles are 0, -7.2, 2.4 and 24.
    clip.Rotate(part, {{Impact, 0}, {Impact + 0.08f, -tilt * 0.3f}, {start, tilt * 0.1f}, {end, tilt, Ease::InQuad}})
        .Stretch(part, {{start, {1, 1}}, {end, {1.1f, 0}, Ease::InQuad}})
        .Alpha(part, {{end - 0.1f, 1}, {end, 0}});
}

AnimationClip DestructionClip() {
    AnimationClip clip("Destruction");
    // The fireball grows to three times its size by 0.35 seconds while rising 0.3, then shoots up
    // to 2 and disappears on impact. At that same moment the clip calls OnFireballHit and switches
    // on the blast and the rubble.
    clip.Active("Fireball", {{0, true}, {Impact, false}})
        .Move("Fireball", {{0, {0, 0}}, {0.35f, {0, 0.3f}, Ease::OutQuad}, {Impact, {0, 2}, Ease::InCubic}})
        .Scale("Fireball", {{0, 0}, {0.35f, 3, Ease::OutBack}})
        .Event(Impact, &ArenaVisuals::OnFireballHit)
        .Active("Blast", {{Impact, true}})
        .Active("Rubble", {{Impact, true}})
        .Stretch("Rubble", {{Impact + 0.3f, {0.8f, 0}}, {Impact + 1.2f, {1, 1}, Ease::OutQuad}})
        .Scale("Building/Banners", {{Impact, 1}, {Impact + 0.3f, 0, Ease::InBack}});
    // The parts give way 0.15 seconds apart, the gate first and the keep last, with the towers
    // tipping in opposite directions. The keep starts at 1.2 and is gone at 2.0, which is where
    // the clip ends.
    Collapse(clip, "Building/Gate", Impact + 0.15f, 3);
    Collapse(clip, "Building/Left Tower", Impact + 0.3f, 24);
    Collapse(clip, "Building/Right Tower", Impact + 0.45f, -24);
    Collapse(clip, "Building/Keep", Impact + 0.6f, -7);
    return clip;
}

AnimationClip ResetClip() {
    // Hides the three objects that the Destruction clip switches on, the same three that
    // BuildCastle leaves inactive.
    return AnimationClip("Reset")
        .Active("Fireball", {{0, false}})
        .Active("Blast", {{0, false}})
        .Active("Rubble", {{0, false}});
}

WorldText& BannerText(Object& banner, std::string name, float y, float size, Color color = Palette::White) {
    WorldText& text = World::Value(banner, std::move(name), size, {.at = {0, y}, .color = color});
    // A long name shrinks to half the size at most, from 0.52 to 0.26 for the plain banner, and is
    // then cut short with an ellipsis.
    text.m_style.minSize = size / 2;
    text.m_style.ellipsis = true;
    text.m_boxSize = {3.2f, size * 1.5f};
    return text;
}

// The crest hangs beside the cloth and not under it, so it has to be shown and hidden on its own.
// It also gets the cloth, which must therefore exist before this call.
GuildBannerSprites& AddCrest(Object& banners, SpriteRenderer& cloth) {
    auto& crest = World::Group(banners, "Guild", {0, 1.3f}).Add<GuildBannerSprites>();
    crest.m_bg = World::Picture(crest, "Shield", "battle/crest");
    crest.m_icon = World::Picture(crest, "Icon", "ui/star", {.at = {0, 0.08f}, .size = Vec2(0.72f)});
    crest.m_guildBannerBG = cloth;
    return crest;
}

// Makes three alternative contents: a name, a name with a guild, and a boss. ArenaVisuals holds a
// handle to each of them, since none is shown from here.
void AddBanners(Object& building, ArenaVisuals& visuals) {
    Object& banners = World::Group(building, "Banners", {0, 2.1f});
    // In the wind.
    auto& sway = banners.Add<RotateAnimation>();
    sway.m_angleMinMax = {2, 4};
    sway.m_speedMinMax = {0.35f, 0.55f};

    Object& plain = World::Picture(banners, "Name", "battle/banner", {.color = Palette::Violet}).Owner();
    visuals.m_bannerContentName = plain;

    auto& cloth = World::Picture(banners, "Name With Guild", "battle/banner", {.size = Vec2(4, 1.2f)});
    visuals.m_bannerContentNameWithGuild = cloth.Owner();
    // Both name texts go into one list, because the player's name appears on either cloth.
    visuals.m_castlePlayerNameTexts = {BannerText(plain, "Player", 0, 0.52f),
                                       BannerText(cloth.Owner(), "Player", 0.2f, 0.46f)};
    visuals.m_castleGuildNameText = BannerText(cloth.Owner(), "Guild", -0.28f, 0.3f, Palette::Gold);
    visuals.m_guideBannerSprites = AddCrest(banners, cloth);

    Object& boss = World::Picture(banners, "Boss", "battle/banner", {.color = Palette::Red}).Owner();
    World::Picture(boss, "Skull", "battle/skull", {.size = Vec2(1.2f)});
    visuals.m_bannerContentBoss = boss;

    // The editor's castle has no banner at all.
    for (Object* banner : banners.Children()) {
        banner->SetActive(false);
    }
}

// The group is inactive until the clip turns it on at Impact, so the sound and the particles
// belong to that moment.
void AddBlast(Object& castle) {
    Object& blast = World::Group(castle, "Blast", Gate);
    blast.Add<PlaySFX>(SFXParams::Load("battle/castle_fall"));
    const Curve swell = {{0, 0.3f}, {0.25f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
    // Dust rises for 1.4 seconds, about 63 puffs in all. Begun at 0.6, it lasts until 2.0, when
    // the keep has finished falling. The offset of -0.9 puts it at y = 2.5, near the foot of the
    // building.
    World::Particles(blast, "Dust",
                     {.sprite = World::Shape("puff"),
                      .duration = 1.4f,
                      .rate = 45,
                      .area = {5.6f, 0.6f},
                      .direction = {30, 150},
                      .speed = {0.4f, 1.6f},
                      .lifetime = {0.6f, 0.9f},
                      .size = {0.8f, 1.5f},
                      .rotation = {0, 360},
                      .colors = {Palette::Paper, Palette::Shade},
                      .sizeOverLife = swell},
                     {0, -0.9f});
    // A single burst. The drag brakes the fast puffs, so the fire swells around the gate and does
    // not fly off.
    World::Particles(blast, "Fire",
                     {.sprite = World::Shape("puff"),
                      .bursts = {{22}},
                      .speed = {3, 12},
                      .lifetime = {0.5f, 0.8f},
                      .size = {1.2f, 2},
                      .rotation = {0, 360},
                      .drag = 4,
                      .colors = {Palette::Orange, Palette::Red, Palette::Gold},
                      .sizeOverLife = swell});
    // Gravity brings the stones down again within their lifetime: even one thrown straight up at
    // 12 peaks after 0.75 seconds, 4.5 units up. They keep their size for 80% of their life and
    // then shrink away.
    World::Particles(blast, "Stones",
                     {.sprite = World::Shape("chip"),
                      .bursts = {{26}},
                      .direction = {20, 160},
                      .speed = {5, 12},
                      .lifetime = {1, 1.4f},
                      .size = {0.25f, 0.5f},
                      .spin = {-400, 400},
                      .gravity = {0, -16},
                      .colors = {Palette::Grey, Palette::Muted},
                      .sizeOverLife = {{0.8f, 1}, {1, 0}}});
}

// Loops until it is stopped. At 30 pieces a second, living 3 seconds each, about 90 are in the
// air, and each falls 4.5 to 9 units.
ParticleSystem& AddConfetti(Object& castle) {
    return World::Particles(castle, "Confetti",
                            {.sprite = World::Shape("chip"),
                             .loop = true,
                             .rate = 30,
                             .area = {9, 8},
                             .direction = {250, 290},
                             .speed = {1.5f, 3},
                             .lifetime = {3},
                             .size = {0.16f, 0.26f},
                             .rotation = {0, 360},
                             .spin = {-300, 300},
                             .colors = {Palette::Gold, Palette::Red, Palette::Blue, Palette::Violet, Palette::White},
                             .sizeOverLife = {{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}}},
                            {0, 9});
}

} // namespace

void BuildCastle(Object& parent, ArenaVisuals& visuals) {
    Object& castle = World::Group(parent, "Castle");
    Object& building = World::Group(castle, "Building", {0, BaseHeight});
    World::Picture(building, "Keep", "battle/castle_keep");
    World::Picture(building, "Gate", "battle/castle_gate");
    World::Picture(building, "Left Tower", "battle/castle_tower", {.at = {-2.6f, -0.1f}});
    World::Picture(building, "Right Tower", "battle/castle_tower", {.at = {2.6f, -0.1f}});
    AddBanners(building, visuals);
    World::Picture(castle, "Rubble", "battle/castle_rubble", {.at = {0, BaseHeight - 0.15f}});

    // Starts two units below the gate, at y = 1.4. The clip moves it up by exactly 2, so a change
    // to one needs a change to the other.
    Object& fireball = World::Group(castle, "Fireball", {0, Gate.y - 2});
    fireball.Add<PlaySFX>(SFXParams::Load("battle/buff"));
    World::Picture(fireball, "Flame", "projectiles/fireball", {.order = BattleOrder::Effects})
        .Owner()
        .SetLocalRotation(Math::RotationZ(90));
    AddBlast(castle);

    visuals.m_castle = castle;
    visuals.m_castleAnimation = castle.Add<Animation>();
    visuals.m_castleClipReset = ResetClip();
    visuals.m_castleClipDestruction = DestructionClip();
    visuals.m_victoryParticle = AddConfetti(castle);
    // Two units below the foot of the building, so the hero ends up in front of the gate.
    visuals.m_playerCastlePos = World::Group(castle, "Hero Place", {0, 0.2f});
    for (const char* name : {"Rubble", "Fireball", "Blast"}) {
        // The result is used unchecked, so the names in the list must be those of direct children
        // of the castle.
        castle.FindChild(name)->SetActive(false);
    }
    castle.SetActive(false);
}
