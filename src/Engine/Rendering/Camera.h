#pragma once

#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Draws the world as seen along its object's +Z, to the screen or into a texture.
/// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The camera whose picture is on the screen: of the enabled ones without a target texture, the one of the
    /// highest `depth`, or the latest of those. Empty when there is none.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    Vec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PixelSize()); }
    /// Viewport points run from 0 to 1.
    Ray ViewportPointToRay(Vec2 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    float nearClip = 0.08f;
    float farClip = 150;
    float depth = 0;
    Color background{0.02f, 0.02f, 0.04f};
    LayerMask cullingMask = LayerMask::All();
    Ref<RenderTexture> targetTexture;
    /// Lights things evenly from the front, whatever the level's light: for showing a model in a panel.
    bool studioLight = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the picture's width and height, one metre away.
    Vec2 HalfExtent() const;

    float fieldOfView = 60;
};

} // namespace Engine
