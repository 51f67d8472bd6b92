/*
 * Builds the health bars and the pop-up numbers for the hero and for blocks. AddHeroIndicator and
 * AddBlockIndicator each create the indicator component, then fill its fields through the shared
 * helpers for bars and numbers; blocks also get two figures with icons. The bars and figures start
 * inactive, and the animations wait to be played. Clips find their targets by child name, or by an
 * empty name for the object that holds the animation.
 */
#include "content/battle/indicators.h"

#include "content/battle/world_kit.h"
#include "engine/animation/animation.h"
#include "game/battle/arena/battle_layers.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/blocks/level_object_indicator.h"

namespace {

struct BarLook {
    Vec2 at;
    Vec2 size;
    float textSize;
    Color track;
    Color fill;
    int order;
};

// Kicks the whole bar, text included, to 1.18 times its size and lets it settle.
const AnimationClip Bump = AnimationClip("Bump").Scale("", {{0, 1.18f}, {0.15f, 1, Ease::OutQuad}});

// It ends at no size, since nothing else hides a number whose block is gone.
const AnimationClip Rise =
    AnimationClip("Rise")
        .Move("Text", {{0, {0, 0}}, {0.75f, {0, 0.35f}, Ease::OutCubic}})
        .Scale("Text", {{0, 1.4f}, {0.12f, 1, Ease::OutQuad}, {0.6f, 1}, {0.75f, 0, Ease::InQuad}});

// Scaled rather than sliced, so that the ends stay round at any height.
void AddCapsule(Kit::Node parent, std::string name, Vec2 at, Vec2 size, Color color, int order) {
    // The picture is made larger or smaller by the inverse of the scale that follows. With a
    // sprite 0.6 high, a bar of 1.3 by 0.3 gets scale 0.5 and a picture of 2.6 by 0.6. The height
    // must be above 0, as the size is divided by the scale.
    const float scale = size.y / Sprite::Load("battle/bar")->WorldSize().y;
    World::Picture(parent, std::move(name), "battle/bar",
                   {.at = at, .order = order, .color = color, .size = size / scale})
        .Owner()
        .SetLocalScale(scale);
}

HealthBar& AddHealthBar(Object& parent, const BarLook& look) {
    auto& bar = World::Group(parent, "Health Bar", look.at).Add<HealthBar>();
    // Leaves a rim of 0.035 on every side: the hero's 1.3 by 0.3 track holds a fill of 1.23 by
    // 0.23. The track must be higher than 0.07.
    const Vec2 inner = look.size - 0.07f;
    AddCapsule(bar, "Track", {0, 0}, look.size, look.track, look.order);
    // The pivot lies on the left end of the fill, which is shifted back by half its width. Scaling
    // this node in x therefore empties the bar from the right: at 0.5 the hero's fill runs from
    // -0.615 to 0.
    bar.m_scaleNode = World::Group(bar, "Level", {-inner.x / 2, 0});
    AddCapsule(*bar.m_scaleNode, "Fill", {inner.x / 2, 0}, inner, look.fill, look.order);
    bar.m_text = World::Value(bar, "Health", look.textSize, {.order = look.order + 1});
    bar.m_animation = bar.Owner().Add<Animation>(Bump);
    bar.m_animation->m_playOnEnable = false;
    bar.Owner().SetActive(false);
    return bar;
}

// Works for any component with m_text and m_animation. The child must be called "Text", because
// Rise looks for it by that name.
template <class Indicator>
Indicator& AddNumber(Object& parent, std::string name, Vec2 at, Color color) {
    Object& root = World::Group(parent, std::move(name), at);
    auto& indicator = root.Add<Indicator>();
    indicator.m_text = World::Value(root, "Text", 0.42f, {.order = BattleOrder::Numbers, .color = color});
    indicator.m_animation = root.Add<Animation>(Rise);
    indicator.m_animation->m_playOnEnable = false;
    return indicator;
}

void AddNumbers(LevelObjectIndicator& indicator, float height, Color damageColor) {
    Object& root = indicator.Owner();
    indicator.m_damageIndicator = AddNumber<DamageIndicator>(root, "Damage", {0, height}, damageColor);
    // Set 0.3 lower, so that damage and healing shown together do not cover each other.
    indicator.m_healIndicator = AddNumber<HealIndicator>(root, "Heal", {0, height - 0.3f}, Palette::Green);
}

SimpleDamageIndicator& AddFigure(Object& parent, std::string name, std::string_view icon) {
    auto& figure = World::Group(parent, std::move(name)).Add<SimpleDamageIndicator>();
    World::Picture(figure, "Icon", icon, {.at = {-0.24f, 0}, .order = BattleOrder::Numbers, .size = Vec2(0.26f)});
    figure.m_textDamage = World::Value(figure, "Text", 0.26f, {.at = {-0.08f, 0}, .order = BattleOrder::Numbers});
    // The text starts just right of the icon, whose edge is at -0.11, and longer numbers grow away
    // from it.
    figure.m_textDamage->m_style.align = TextAlign::Left;
    figure.Owner().SetActive(false);
    return figure;
}

} // namespace

LevelObjectIndicator& AddHeroIndicator(Object& hero) {
    auto& indicator = World::Group(hero, "Indicator").Add<LevelObjectIndicator>();
    const BarLook look{{0, -0.72f}, {1.3f, 0.3f}, 0.3f, Palette::Surface, Palette::Green, BattleOrder::Hero};
    // The extra group is what BuildHero takes as the parent of the bar.
    indicator.m_healthBar = AddHealthBar(World::Group(indicator, "Bar"), look);
    AddNumbers(indicator, 1, Palette::Red);
    return indicator;
}

LevelObjectIndicator& AddBlockIndicator(Object& parent, LevelBlock& block, Vec2 blockSize) {
    auto& indicator = World::Group(parent, "Indicator").Add<LevelObjectIndicatorBlock>();
    // The square root lets the bar grow more slowly than the block: a block 4 high gets a bar
    // twice as thick as one 1 high.
    const float scale = std::sqrt(blockSize.y);
    // The bar's middle is 0.13 and its half height 0.1 times the scale, so it sits 0.03 times the
    // scale above the block's lower edge. For a height of 1 the middle is at -0.37.
    const BarLook look{{0, 0.13f * scale - blockSize.y / 2},
                       {0.76f * blockSize.x, 0.2f * scale},
                       0.27f * scale,
                       Palette::Ink,
                       Palette::Red,
                       BattleOrder::Blocks + 2};
    indicator.m_healthBar = AddHealthBar(indicator.Owner(), look);
    AddNumbers(indicator, blockSize.y / 2 - 0.15f, Color::Hex(0xffe58a));

    Object& figures = World::Group(indicator, "Figures", {0, 0.08f});
    indicator.m_meleeDamageIndicator = AddFigure(figures, "Melee", "battle/melee");
    indicator.m_shootDamageIndicator = AddFigure(figures, "Shoot", "projectiles/rock");
    indicator.m_levelBlock = block;
    indicator.m_levelBlockShadeColor = Color::Hex(0x6a6490);
    return indicator;
}
