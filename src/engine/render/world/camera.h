#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/render/affine.h"
#include "engine/scene/component.h"

// A camera's view as it is at one moment.
struct WorldView {
    Vec2 ToScreen(Vec3 world) const {
        return {Right.x * world.x + Right.y * world.y + Right.z * world.z + Origin.x,
                Up.x * world.x + Up.y * world.y + Up.z * world.z + Origin.y};
    }
    // Where the xy plane of a space in the world lies on the screen.
    Affine Project(const Mat4& localToWorld) const;

    // Each is one pixel's worth of the screen's axis per world unit.
    Vec3 Right;
    Vec3 Up;
    Vec3 Forward;
    // The screen point of the world's origin.
    Vec2 Origin;
    float PixelsPerUnit;
};

// A point of view for the camera: its object's position and rotation, and a size. The camera follows the rig that was
// enabled last, of those that still are.
class CameraRig : public Component {
public:
    // Half the height of the view, in world units.
    float m_orthographicSize = 5;
    // Game seconds that the camera takes to come over from another rig.
    float m_blendTime = 2;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Looks along its object's z axis, with no perspective, and fills the screen. Viewport points are fractions of the
// screen, and both they and screen points count from the lower left corner.
class Camera : public Component {
public:
    float m_orthographicSize = 5;
    Color m_background = Color::Black();

    // The one enabled last, if any.
    static Camera* Main();

    WorldView View() const;
    Vec2 WorldToScreen(Vec3 world) const { return View().ToScreen(world); }
    Vec2 WorldToViewport(Vec3 world) const;
    // The point of the plane z = 0 that is seen there.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec3 ViewportToWorld(Vec2 viewport) const;

    bool IsBlending() const { return m_blend < 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;

    Ref<CameraRig> m_rig;
    float m_blend = 1;
    Vec3 m_fromPosition{0};
    Quat m_fromRotation{1, 0, 0, 0};
    float m_fromSize = 0;
};
