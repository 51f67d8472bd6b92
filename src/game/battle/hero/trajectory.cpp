/*
 * Shows where a shot would go, by casting a circle of the projectile's radius along the aim and
 * once more along the reflection. UpdateTrajectory only stores the direction; OnLateFrame does the
 * casts and the drawing, and hides everything unless the hero is both aiming and ready to shoot.
 */
#include "game/battle/hero/trajectory.h"

#include "engine/render/world/line_renderer.h"
#include "game/battle/hero/player.h"
#include "game/battle/projectiles/projectile.h"

namespace {

// Takes the second cast clear of the surface that the first one touched.
constexpr float BounceClearance = 0.01f;

void Stretch(LineRenderer& line, Vec2 from, Vec2 to) {
    line.SetPoints(std::array{Vec3(from, 0), Vec3(to, 0)});
}

} // namespace

void Trajectory::UpdateTrajectory(Vec2 target) {
    m_dir = Math::Normalized(target - Vec2(Owner().Position()));
}

void Trajectory::OnLateFrame() {
    const bool isShown = Player::Instance->Aiming() && Player::Instance->ReadyToShoot();
    m_trajectoryMain->SetEnabled(isShown);
    m_trajectoryAssist->SetEnabled(isShown);
    m_lineEnd->SetActive(isShown);
    if (!isShown) {
        return;
    }

    const Vec2 start = Owner().Position();
    const std::optional<CastHit> first = Cast(start, m_dir);
    // Without a hit the main line shrinks to a point at the start, and the assist line alone runs
    // on along the aim.
    const Vec2 bounce = first ? start + m_dir * first->Distance : start;
    const Vec2 reflected = first ? glm::reflect(m_dir, first->Normal) : m_dir;
    const std::optional<CastHit> second = Cast(bounce + reflected * BounceClearance, reflected);
    // A surface 2.5 away ends the assist line at 2.5; one 9 away leaves it at the limit of 4.
    const float assistLength = second ? std::min(second->Distance, AssistMaxLength) : AssistMaxLength;

    Stretch(*m_trajectoryMain, start, bounce);
    Stretch(*m_trajectoryAssist, bounce, bounce + reflected * assistLength);
    m_lineEnd->SetPosition(bounce);
}

std::optional<CastHit> Trajectory::Cast(Vec2 origin, Vec2 direction) const {
    CastHit hit;
    const float unlimited = std::numeric_limits<float>::infinity();
    const int count = Physics::CircleCast(origin, Projectile::Radius, direction, unlimited, {&hit, 1}, m_aimMask);
    return count > 0 ? std::optional(hit) : std::nullopt;
}
