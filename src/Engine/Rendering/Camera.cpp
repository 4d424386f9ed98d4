/*
 * Lists the enabled cameras in the RenderWorld and converts between world, viewport and screen
 * points. Sizes come from PixelSize, so a target texture and the screen are treated alike, and the
 * point conversions share HalfExtent for the field of view and the aspect ratio.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Rendering/RenderWorld.h"

namespace Engine {

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("background", &Camera::background)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("studioLight", &Camera::studioLight);
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Subsystem<RenderWorld>().cameras)
        if (!camera->targetTexture && (!main || camera->depth >= main->depth))
            main = camera;
    return main;
}

void Camera::OnEnable() {
    Subsystem<RenderWorld>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Subsystem<RenderWorld>().cameras, this);
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Size()) : Screen::Size();
}

Vec2 Camera::HalfExtent() const {
    const Vec2 size = PixelSize();
    // At 60 degrees and 1280 by 720 the tangent is 0.577, which gives about (1.026, 0.577).
    return Vec2(size.x / size.y, 1) * std::tan(fieldOfView * DegToRad / 2);
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate of a unit quaternion is its inverse. The owner's scale is left out, so it does
    // not distort the view.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 size = PixelSize();
    return glm::perspectiveLH_NO(fieldOfView * DegToRad, size.x / size.y, nearClip, farClip);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    return {Owner().Position(), Owner().TransformDirection(Normalized(Vec3((point * 2.0f - 1.0f) * HalfExtent(), 1)))};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Owner().InverseTransformDirection(world - Owner().Position());
    // Avoids dividing by zero for a point level with the camera. Points behind it come back with a
    // negative z, which callers can test.
    if (local.z == 0)
        return Vec3(0);
    return {Vec2(local) / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 slope = (Vec2(point) / PixelSize() * 2.0f - 1.0f) * HalfExtent();
    // The forward part of the vector is 1 before scaling, so z is depth along the view axis, not
    // length along the ray.
    return Owner().Position() + Owner().TransformDirection(Vec3(slope, 1) * point.z);
}

} // namespace Engine
