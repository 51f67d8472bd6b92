/*
 * Moves a projectile by its own casts: OnFrame turns the velocity into a step, and
 * ResolveCollisions spends it, reacting to new contacts and, after a bounce, calling itself with
 * the rest of the step. Blocks receive the effects that OnSpawn gathered, the bottom of the play
 * area hands the projectile to the game manager, and other surfaces reflect it. Touched objects
 * are remembered between casts so that one contact acts once. A removal in mid-step shows as a
 * disabled component, which is checked before going on.
 */
#include "game/battle/projectiles/projectile.h"

#include "base/prefetch.h"
#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/render/world/line_renderer.h"
#include "game/battle/arena/audio_manager.h"
#include "game/battle/arena/ingame_camera.h"
#include "game/battle/arena/play_area.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/fx/effect_fx.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/projectiles/projectile_spawner.h"
#include "game/data/rows/card_rows.h"

namespace {

constexpr int MaxBouncesPerFrame = 20;
constexpr float MinSquaredStep = 1e-10f;

// A unit direction whose x exceeds this cosine in size is flatter than the minimum angle; Bounce
// then builds the replacement from the cosine and sine.
const float CosThreshold = std::cos(glm::radians(Projectile::HorizontalMinimumAngle));
const float SinThreshold = std::sin(glm::radians(Projectile::HorizontalMinimumAngle));

} // namespace

void ProjectileDisappearFX::OnCreate() {
    m_animation->Owner().SetActive(false);
}

void ProjectileDisappearFX::Play() {
    // OnCreate switched the animation's object off, so it is activated before playing. The owner
    // goes after two clip lengths: a clip of 0.4 leaves it 0.8.
    m_animation->Owner().SetActive(true);
    m_animation->Play();
    Owner().Destroy(2 * m_animation->m_defaultClip.Length());
}

const ProjectileStatRow& Projectile::StatsAt(const ProjectileRow& data, std::optional<float> level) {
    for (const Ptr<const ProjectileStatRow> stats : data.Stats) {
        // An empty level equals no number, so it matches no row and ends in the exception.
        if (static_cast<float>(stats->Level) == level) {
            return *stats;
        }
    }
    throw std::runtime_error(fmt::format("Projectile {} has no stats at level {}", data.IDText, level.value_or(0)));
}

void Projectile::OnSpawn(GameManager& game, ProjectileSpawner& spawner, const ProjectileRow& projectileData,
                         const ProjectileStatRow& levelData, Vec2 force) {
    m_game = game;
    m_spawner = spawner;
    m_projectileData = &projectileData;
    for (const auto& [effect, value] : levelData.OnHit) {
        const Ptr<const StatRow> stat = effect->Stat;
        // The hero's stats are applied once, at spawn; later changes to them do not reach a
        // projectile in flight.
        m_onHitEffects.push_back({effect, stat ? Player::Instance->Stats().Evaluate(stat->Attribute, value) : value});
    }
    m_velocity = force;
    AlignWithVelocity();
}

void Projectile::Remove() {
    // The effect is moved out from under the projectile, whose destruction would otherwise take it
    // along before it had played.
    m_projectileDisappearFX->Owner().SetParent(&m_game->BlocksRoot(), Keep::World);
    m_projectileDisappearFX->Play();
    Destroy();
}

// The object lasts until the frame is over, and must strike nothing more meanwhile.
void Projectile::Destroy() {
    SetEnabled(false);
    Owner().Destroy();
}

void Projectile::OnFrame() {
    // A bounce or a hit reads these, which lie elsewhere in memory; the cast gives them time to arrive.
    Prefetch(m_visual.GetLife().get(), sizeof(bool));
    Prefetch(m_trail.GetLife().get(), sizeof(bool));
    Prefetch(m_onHitEffects.data(), m_onHitEffects.size() * sizeof(ProjectileEffect));
    // m_velocity stays unscaled, and only the step takes the multiplier: 10 a second, doubled,
    // over 0.02 seconds moves 0.4.
    ResolveCollisions(Owner().Position(), m_velocity * m_spawner->SpeedMultiplier() * Time::Delta(), 1);
    // A collision may already have removed the projectile, which must not be removed twice.
    if (IsEnabled() && !PlayArea::Instance->IsInside(Owner().Position())) {
        m_game->RemoveProjectile(*this);
    }
}

void Projectile::ResolveCollisions(Vec2 startPosition, Vec2 deltaPosition, int recursionCount) {
    // The limit bounds the work when a projectile rattles between close surfaces. The squared
    // minimum means a step under 0.00001, and it also keeps Cast from dividing by a zero length.
    if (recursionCount > MaxBouncesPerFrame || glm::dot(deltaPosition, deltaPosition) < MinSquaredStep) {
        return;
    }
    for (const CastHit& hit : Cast(startPosition, deltaPosition)) {
        if (!BeginsContact(hit, deltaPosition)) {
            continue;
        }
        if (auto* block = hit.Target->Find<LevelBlock>()) {
            if (!SurvivesHit(deltaPosition, hit, *block)) {
                return;
            }
            // Piercing passes through destroyable blocks only; the others still turn the
            // projectile back.
            if (m_projectileData->Pierce && block->IsDestroyable()) {
                continue;
            }
        } else if (hit.Target->Find<GameAreaBottom>()) {
            m_game->OnProjectileHitBottom(*this, hit.Point);
            return;
        }
        PlayWallHitFX(hit.Point);
        Bounce(hit, deltaPosition);
        // Bounce has already turned deltaPosition. A hit at fraction 0.25 of a step of 2 leaves
        // 1.5 to travel from the circle's centre at contact. The nested Cast overwrites
        // sm_results, which this loop is reading, so the loop must end here.
        ResolveCollisions(hit.Centroid, deltaPosition * (1 - hit.Fraction), recursionCount + 1);
        return;
    }
    Owner().SetPosition(Vec3(startPosition + deltaPosition, 0));
}

// The nearest hit on each object in the way. Contacts that are not among them have ended.
std::span<const CastHit> Projectile::Cast(Vec2 startPosition, Vec2 deltaPosition) {
    const float distance = glm::length(deltaPosition);
    const int found =
        Physics::CircleCast(startPosition, Radius, deltaPosition / distance, distance, sm_results, m_layerMask);

    std::span<const CastHit> hits;
    const auto isHit = [&hits](const Object* object) {
        return std::ranges::find(hits, object, &CastHit::Target) != hits.end();
    };
    for (const CastHit& hit : std::span(sm_results).first(found)) {
        if (!isHit(hit.Target)) {
            // Compacts in place: the write position never passes the one being read, so no unread
            // hit is lost.
            sm_results[hits.size()] = hit;
            hits = std::span(sm_results).first(hits.size() + 1);
        }
    }
    const auto overlapping = std::span(m_overlapping).first(m_overlappingCount);
    // Contacts missing from this cast are forgotten, so touching the same object later counts as
    // new.
    m_overlappingCount =
        static_cast<int>(std::ranges::remove_if(overlapping, std::not_fn(isHit)).begin() - overlapping.begin());
    return hits;
}

bool Projectile::IsOverlapping(const Object* target) const {
    const auto overlapping = std::span(m_overlapping).first(m_overlappingCount);
    return std::ranges::find(overlapping, target) != overlapping.end();
}

void Projectile::StopOverlapping(const Object* target) {
    const auto overlapping = std::span(m_overlapping).first(m_overlappingCount);
    m_overlappingCount = static_cast<int>(std::ranges::remove(overlapping, target).begin() - overlapping.begin());
}

// A contact is reacted to once, and only on the way in.
bool Projectile::BeginsContact(const CastHit& hit, Vec2 deltaPosition) {
    // A positive product means moving away from the surface. Forgetting the contact lets a later
    // return to it act again.
    if (glm::dot(deltaPosition, hit.Normal) > 0) {
        StopOverlapping(hit.Target);
        return false;
    }
    if (IsOverlapping(hit.Target)) {
        return false;
    }
    // Those of other casts were dropped by Cast, so there is room for every hit of this one.
    if (m_overlappingCount == MaxCastHits) {
        throw std::logic_error("A projectile overlaps more than a cast can hit");
    }
    m_overlapping[m_overlappingCount++] = hit.Target;
    return true;
}

bool Projectile::SurvivesHit(Vec2 deltaPosition, const CastHit& hit, LevelBlock& block) {
    const bool consumed = PerformEffects(deltaPosition, hit, block, m_hitCount + 1);
    // The hit may have ended the turn, and taken this projectile with it.
    if (IsEnabled() && (consumed || m_projectileData->MaxHits == m_hitCount)) {
        m_game->RemoveProjectile(*this);
    }
    // Destroy disables the component at once although the object lasts out the frame, so this
    // tells the caller whether to go on.
    return IsEnabled();
}

void Projectile::Bounce(const CastHit& hit, Vec2& deltaPosition) {
    deltaPosition = glm::reflect(deltaPosition, hit.Normal);
    m_velocity = glm::reflect(m_velocity, hit.Normal);
    // A flight too close to level is bent to the minimum angle, keeping its speed and its left or
    // right sense; an exactly level one turns toward positive y. The rest of the step is bent
    // alike, so that it follows the new velocity.
    if (std::abs(Math::Normalized(m_velocity).x) > CosThreshold) {
        const Vec2 bent(m_velocity.x < 0 ? -CosThreshold : CosThreshold,
                        m_velocity.y < 0 ? -SinThreshold : SinThreshold);
        deltaPosition = bent * glm::length(deltaPosition);
        m_velocity = bent * glm::length(m_velocity);
    }
    AlignWithVelocity();
    if (m_trail) {
        m_trail->AddPosition(Vec3(hit.Centroid, 0));
    }
}

void Projectile::PlayWallHitFX(Vec2 hitPoint) {
    if (m_hitWallFX) {
        m_hitWallFX->Play(Vec3(hitPoint, 0));
    }
    AudioManager::Instance->PlayHitAudio(m_hitWallAudio);
}

void Projectile::AlignWithVelocity() {
    // Without alignment the picture keeps just the camera's rotation, whatever the direction of
    // flight.
    const float angle = m_alignWithVelocity ? Math::AngleOf(m_velocity) : 0;
    m_visual->SetLocalRotation(IngameCamera::Instance->Owner().LocalRotation() * Math::RotationZ(angle));
}
