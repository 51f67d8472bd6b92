/*
 * Builds the small pictures that fly when items are gained, the emitters that send them out and
 * the marks they fly to. Both particle templates share MakeParticle, which makes the hidden
 * object, its sparks and its sound, and returns the node that the caller draws on.
 * BuildItemParticleTargets places the marks by screen fraction, apart from the widgets they stand
 * for, so moving a counter or a tab means moving its mark here.
 */
#include "content/items/item_particles.h"

#include "content/items/tiles.h"
#include "engine/render/world/particle_system.h"
#include "game/ui/common/audio/sfx_params.h"

namespace {

// Returns the object to draw on.
Object& MakeParticle(ItemParticle& particle, Vec2 size) {
    // Hidden as a template, so a new particle is not seen before it is activated.
    Object& root = Kit::Hide(Kit::Place(particle, Kit::At::Center, size));
    particle.m_visuals = Kit::Group(root, "Visuals");
    particle.m_disappearSFX = SFXParams::Load("ui/coin");
    // The sparks are beside the visuals and not inside them, so the picture can be hidden while
    // the sparks still play. They do not start when enabled: something has to play the single
    // burst of six.
    particle.m_disappearParticle = Kit::Group(root, "Sparks")
                                       .Add<ParticleSystem>(ParticleSettings{
                                           .duration = 0.35f,
                                           .playOnEnable = false,
                                           .bursts = {{.count = 6}},
                                           .speed = {300, 520},
                                           .lifetime = {0.3f},
                                           .size = {24, 40},
                                           .colors = {Palette::White, Palette::Gold},
                                           .sizeOverLife = Curve::Between(1, 0),
                                       });
    return *particle.m_visuals;
}

void BuildCardParticle(Object& root) {
    auto& particle = root.Add<ItemParticleCard>();
    Object& face = Kit::MakeTile(Kit::Group(MakeParticle(particle, Kit::TileSize(120)), "Card"));
    Kit::Stretch(*face.Parent());
    // Grey is a placeholder: the frame is kept in a field, as the picture is, so that both can be
    // set for the card shown.
    particle.m_frame = Kit::TileFrame(face, Palette::Grey);
    particle.m_illustration = Kit::Icon(Kit::TileWindow(face), "Art", "", 0);
}

void BuildCurrencyParticle(Object& root) {
    auto& particle = root.Add<ItemParticleCurrency>();
    particle.m_icon = Kit::Icon(MakeParticle(particle, Vec2(120)), "Icon", "", 0);
}

} // namespace

const Template<ItemParticleCard> ItemParticleCardTemplate("ItemParticleCard", BuildCardParticle);
const Template<ItemParticleCurrency> ItemParticleCurrencyTemplate("ItemParticleCurrency", BuildCurrencyParticle);

ItemParticleEmitter& Kit::Emitter(Node node) {
    auto& emitter = node->Add<ItemParticleEmitter>();
    // Between 0.35 and 1 the value climbs slowly and then fast: halfway, at 0.675, it has reached
    // a quarter.
    emitter.m_evaluationCurve = {{0.35f, 0}, {1, 1, Ease::InQuad}};
    return emitter;
}

void BuildItemParticleTargets(Object& canvas) {
    Object& root = Kit::SafeArea(canvas, "Particle Targets");
    // The anchor is a fraction of the safe area, with y at 1 for the top and 0 for the bottom. The
    // rise is added to it in units, upwards.
    const auto add = [&](std::string name, Vec2 anchor, float rise) -> Object& {
        return Kit::Place(Kit::Group(root, std::move(name)), anchor, {}, {0, rise});
    };
    // Half a bar's height inwards from the edge puts a mark on the middle line of its bar.
    constexpr float TopBar = -Metrics::TopBarHeight / 2;
    constexpr float BottomBar = Metrics::BottomBarHeight / 2;

    add("Xp", {0.06f, 1}, TopBar);
    add("ActionPoints", {0.3f, 1}, TopBar);
    add("Gold", {0.54f, 1}, TopBar);
    add("Gems", {0.78f, 1}, TopBar);
    // The four tabs mirror each other around the centre: 0.09 with 0.91, and 0.27 with 0.73.
    add("Shop", {0.09f, 0}, BottomBar);
    add("Attack", {0.27f, 0}, BottomBar);
    add("Defence", {0.73f, 0}, BottomBar);
    add("Guild", {0.91f, 0}, BottomBar);
    add("Chests", Kit::At::Bottom, 2 * Metrics::BottomBarHeight);
    // The right side is evaluated first, so the ten marks are there before the component is added.
    root.Add<ItemParticleTargets>().m_defaultTarget = add("Default", Kit::At::Bottom, BottomBar);
}
