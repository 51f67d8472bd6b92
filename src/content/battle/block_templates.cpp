/*
 * Builds the templates for level blocks in two independent halves: a body for each size, with
 * collider, shadow, indicator and effects, and a visual for each picture, with its animator.
 * AddBlockTemplates registers both by path. Visuals are built one unit wide, and the body's "Block
 * Parent" is scaled to the block's width, so any picture can go with any size. The clips find
 * their target by the child name "Body", which therefore has to match in BuildVisual and in the
 * clips.
 */
#include "content/battle/block_templates.h"

#include "content/battle/effect_templates.h"
#include "content/battle/indicators.h"
#include "content/battle/world_kit.h"
#include "engine/animation/animator.h"
#include "engine/async/random.h"
#include "game/battle/arena/battle_layers.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/blocks/level_block_visuals.h"
#include "game/battle/blocks/level_object_indicator.h"
#include "game/battle/fx/idle_animations.h"
#include "game/ui/common/audio/sfx_params.h"
#include "zarn/data/loadable_assets.h"

namespace {

// The values index the Controllers array in BuildVisual, so the order here must match the order
// there.
enum class Nature { Living, Still };

// Squashes the picture on its feet, and lets it spring back.
AnimationClip Wobble(std::string name, Vec2 squash, float seconds) {
    // The squash peaks at 15% of the time and the rest is recovery. A flinch of 0.25 seconds is at
    // its flattest after about 0.04.
    return AnimationClip(std::move(name))
        .Stretch("Body", {{0, {1, 1}}, {seconds * 0.15f, squash, Ease::OutQuad}, {seconds, {1, 1}, Ease::OutBack}});
}

// Draws back, and strikes toward the hero.
AnimationClip Lunge(std::string name, float reach) {
    // Negative y points down the field, to the hero's side. The picture rises by 0.18 until 0.3
    // seconds, strikes down by `reach` at 0.45, and is back in place at 0.7.
    return AnimationClip(std::move(name))
        .Move("Body",
              {{0, {0, 0}}, {0.3f, {0, 0.18f}, Ease::OutQuad}, {0.45f, {0, -reach}, Ease::InCubic}, {0.7f, {0, 0}}})
        .Stretch("Body", {{0, {1, 1}}, {0.3f, {0.9f, 1.15f}}, {0.45f, {1.2f, 0.85f}}, {0.7f, {1, 1}}});
}

// Builds the state machine that visuals of one nature share. A still block keeps the Idle state,
// which the transitions below need, but without any movement in it.
AnimatorController BlockController(Nature nature) {
    AnimationClip idle("Idle");
    if (nature == Nature::Living) {
        idle.Stretch("Body", {{0, {1, 1}}, {0.8f, {1.03f, 0.95f}, Ease::InOutSine}, {1.6f, {1, 1}, Ease::InOutSine}})
            .Looping();
    }
    // The order matters: the loops below skip the first entry, and then the first two, by
    // position. A new action belongs after "Flinch".
    const std::vector<AnimationClip> states = {
        idle,
        Wobble("Flinch", {1.14f, 0.84f}, 0.25f),
        Lunge("Reach Hero", 0.45f),
        Lunge("Attack", 0.15f),
        Wobble("Cast", {0.85f, 1.22f}, 0.6f),
        Wobble("Jump", {0.8f, 1.25f}, 0.45f),
        Wobble("Ghost On", {0.85f, 1.15f}, 0.4f).Event(0, &LevelBlockGhostModeTrigger::TriggerOn),
        Wobble("Ghost Off", {1.15f, 0.85f}, 0.4f).Event(0, &LevelBlockGhostModeTrigger::TriggerOff),
    };
    AnimatorController controller(states);
    // All states but Idle play once and fall back to it.
    for (const AnimationClip& state : std::span(states).subspan(1)) {
        controller.After(state.Name(), "Idle");
    }
    // The actions start on a trigger of their own name, from whatever state is current. Flinch is
    // left out because it has a trigger and conditions of its own.
    for (const AnimationClip& action : std::span(states).subspan(2)) {
        controller.OnTrigger(action.Name(), action.Name());
    }
    // A hit does not interrupt an action.
    return controller.OnTrigger("Take Damage", "Flinch", {.from = "Idle"})
        .OnTrigger("Take Damage", "Flinch", {.from = "Flinch"});
}

// One unit wide; the block scales it.
void BuildVisual(Object& root, Ptr<const Sprite> sprite, Nature nature) {
    // Built on first use and then shared, as the controllers depend on the nature and not on the
    // picture.
    static const AnimatorController Controllers[] = {BlockController(Nature::Living), BlockController(Nature::Still)};
    // The width is 1 and the height follows the sprite's proportions: a sprite of 2 by 3 becomes 1
    // by 1.5.
    const Vec2 size(1, sprite->Size().y / sprite->Size().x);
    // "Body" is put near the bottom of the picture, so that stretching it squashes toward the
    // feet. The picture's offset takes this back and allows for the sprite's pivot. At a height of
    // 1.5 the feet are at -0.6, and a centred pivot gives an offset of +0.6, which centres the
    // picture on the root again.
    const Vec2 feet(0, -0.4f * size.y);
    auto& picture = World::Picture(World::Group(root, "Body", feet), "Picture", "",
                                   {.at = (sprite->Pivot() - 0.5f) * size - feet, .size = size});
    picture.m_sprite = sprite;
    if (nature == Nature::Living) {
        // It looks about now and then.
        auto& glance = picture.Owner().Add<RandomSpriteFlip>();
        glance.m_spriteRenderer = picture;
        glance.m_delayMinMax = {3, 9};
    }

    root.Add<LevelBlockGhostModeTrigger>();
    auto& animator = root.Add<Animator>(Controllers[static_cast<int>(nature)]);
    // So that a crowd does not breathe in step.
    animator.m_speed = Random::Range(0.9f, 1.15f);
    root.Add<LevelBlockVisuals>().m_animator = animator;
}

// Returns null for an unknown picture. Each nature has its own cache, since a static local belongs
// to one instantiation of the template. The key is the sprite, so a repeated request gets the same
// template and not a new one.
template <Nature Kind>
Ptr<const TemplateAsset> FindVisual(std::string_view picture) {
    static std::unordered_map<Ptr<const Sprite>, Template<LevelBlockVisuals>> visuals;
    const Ptr<const Sprite> sprite = Sprite::Find(picture);
    if (!sprite) {
        return nullptr;
    }
    const auto build = [sprite](Object& root) { BuildVisual(root, sprite, Kind); };
    return visuals.try_emplace(sprite, "Visual", build).first->second.GetAsset();
}

void BuildBlock(Object& root, Vec2 size) {
    static const AnimationClip Appear = AnimationClip("Appear").Scale("", {{0, 0.3f}, {0.45f, 1, Ease::OutBack}});
    auto& block = root.Add<LevelBlock>();
    root.Add<BoxCollider>(size, BattleLayer::Blocks);
    block.ShaderEffects = root.Add<LevelBlockShaderEffects>();

    // The appearance is animated on this child, so the root and its collider keep their full size
    // from the start.
    Object& mover = World::Group(root, "Mover");
    block.m_moveParent = mover;
    block.m_appearAnimation = mover.Add<Animation>(Appear);
    block.m_appearAnimation->m_playOnEnable = false;
    World::Picture(mover, "Shadow", "battle/shadow",
                   {.at = {0, 0.1f - size.y / 2}, .order = BattleOrder::Decals, .size = Vec2(size.x * 0.92f, 0.24f)});
    block.BlockParent = World::Group(mover, "Block Parent");
    // Visuals are one unit wide, so the width is the scale: 3 for a block of 3 by 2. The height
    // follows from the picture's proportions, not from size.y.
    block.BlockParent->SetLocalScale(size.x);
    block.BlockParent->Add<LevelBlockGhostMode>();
    block.m_stateIndicator = AddBlockIndicator(mover, block, size);

    block.m_spawnDuration = 0.4f;
    block.m_spawnDistance = Curve::Between(0, 1, Ease::InOutSine);
    // A hop: up by 0.5 at the middle of the way, and back to 0 at its end.
    block.m_spawnYOffset = {{0, 0}, {0.5f, 0.5f, Ease::OutQuad}, {1, 0, Ease::InQuad}};
    block.m_lootFXPrefab = LootTemplate;
    block.m_levelBlockDisappearFX = BlockBurstTemplate;
    block.m_deathDecal = DeathDecalTemplate;
    block.m_sfxDeath = SFXParams::Load("battle/block_death");
}

Template<> Block(int width, int height) {
    return {fmt::format("Block{}x{}", width, height), [=](Object& root) { BuildBlock(root, Vec2(width, height)); }};
}

// The sizes that can be loaded. A level that needs another one needs an entry here.
const Template<> Blocks[] = {Block(1, 1), Block(2, 1), Block(1, 2), Block(2, 2), Block(3, 2)};

} // namespace

// The bodies get paths such as "LevelBlocks/Block2x1". The visuals are not listed one by one;
// FindVisual makes them by picture name.
void AddBlockTemplates(Zarn::LoadableAssetsConfig& assets) {
    for (const Template<>& block : Blocks) {
        assets.Add("LevelBlocks/" + block.Name(), block);
    }
    assets.AddFolder("LevelBlocks/Visuals", "icons", FindVisual<Nature::Living>);
    assets.AddFolder("LevelBlocks/Visuals/Still", "icons", FindVisual<Nature::Still>);
}
