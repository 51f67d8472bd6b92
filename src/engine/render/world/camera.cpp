/*
 * Keeps lists of the enabled cameras and rigs, and moves each camera to the newest rig late in the
 * frame. A view is worked out afresh from the object's position and rotation at each call, and the
 * conversions between world, screen and viewport all rest on it.
 */
#include "engine/render/world/camera.h"

#include "engine/async/time.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"

namespace {

// The enabled ones, in the order of enabling.
std::vector<Camera*> cameras;
std::vector<CameraRig*> rigs;

} // namespace

Affine WorldView::Project(const Mat4& localToWorld) const {
    const auto project = [this](const Vec4& v) {
        return Vec2(Right.x * v.x + Right.y * v.y + Right.z * v.z, Up.x * v.x + Up.y * v.y + Up.z * v.z);
    };
    // The first two columns are directions and take no origin; the fourth is the space's position
    // and does.
    return {project(localToWorld[0]), project(localToWorld[1]), project(localToWorld[3]) + Origin};
}

void CameraRig::OnEnable() {
    rigs.push_back(this);
}

void CameraRig::OnDisable() {
    std::erase(rigs, this);
}

Camera* Camera::Main() {
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() {
    cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(cameras, this);
    // Forgetting the rig makes the camera cut, not blend, when it is enabled again.
    m_rig = nullptr;
}

WorldView Camera::View() const {
    const Quat rotation = Owner().Rotation();
    const Vec3 position = Owner().Position();
    const float pixelsPerUnit = Screen::Size.y / (2 * m_orthographicSize);
    const Vec3 right = rotation * Vec3(pixelsPerUnit, 0, 0);
    const Vec3 up = rotation * Vec3(0, pixelsPerUnit, 0);
    // Chosen so that the camera's own position lands on the middle of the screen.
    const Vec2 origin = Screen::Size / 2.0f - Vec2(glm::dot(right, position), glm::dot(up, position));
    return {right, up, rotation * Vec3(0, 0, 1), origin, pixelsPerUnit};
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
    return WorldToScreen(world) / Screen::Size;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const WorldView view = View();
    // `Right` and `Up` are `PixelsPerUnit` long, hence the square. At 100 pixels per unit, 200
    // pixels give 0.02, and 0.02 times a vector of length 100 is 2 units.
    const Vec2 offset = (screen - Screen::Size / 2.0f) / (view.PixelsPerUnit * view.PixelsPerUnit);
    const Vec3 start = Owner().Position() + view.Right * offset.x + view.Up * offset.y;
    // Slides along the view to z = 0. A camera that looks along that plane never meets it, and
    // gets the starting point.
    return view.Forward.z == 0 ? start : start - view.Forward * (start.z / view.Forward.z);
}

Vec3 Camera::ViewportToWorld(Vec2 viewport) const {
    return ScreenToWorld(viewport * Screen::Size);
}

void Camera::OnLateFrame() {
    CameraRig* rig = rigs.empty() ? nullptr : rigs.back();
    if (rig != m_rig.Get()) {
        // With no rig to come from, as in a scene's first frame, the camera cuts.
        m_blend = m_rig && rig ? 0 : 1;
        m_rig = rig;
        // The blend starts from where the camera is now, so a change of rig halfway through
        // another blend makes no jump.
        m_fromPosition = Owner().Position();
        m_fromRotation = Owner().Rotation();
        m_fromSize = m_orthographicSize;
    }
    if (!rig) {
        return;
    }
    // With a blend time of 2, half a second brings `m_blend` to 0.25 and the weight to about 0.16.
    // Once it is 1, the camera simply sits on the rig and follows it.
    m_blend = rig->m_blendTime > 0 ? std::min(1.0f, m_blend + Time::Delta() / rig->m_blendTime) : 1;
    const float weight = glm::smoothstep(0.0f, 1.0f, m_blend);
    Owner().SetPosition(glm::mix(m_fromPosition, rig->Owner().Position(), weight));
    Owner().SetRotation(glm::slerp(m_fromRotation, rig->Owner().Rotation(), weight));
    m_orthographicSize = std::lerp(m_fromSize, rig->m_orthographicSize, weight);
}
