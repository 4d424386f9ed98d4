#pragma once

#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Engine {

class Runtime;

struct CameraState {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

/// A point of view. Of the enabled ones, the one with the highest priority is shown; of equals, the latest.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// Takes the object's place and, unless it looks at some other object, its rotation.
    void SetFollow(Ref<SceneObject> target) { follow = std::move(target); }
    void SetLookAt(Ref<SceneObject> target) { lookAt = std::move(target); }
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float BlendTime() const { return blendTime; }

    /// Moves the object to where its targets or its dolly put it, and gives the view with the noise added.
    CameraState UpdateState();

private:
    void OnEnable() override;
    void OnDisable() override;

    int priority = 10;
    float fieldOfView = 60;
    float blendTime = 0.5f; ///< A change of view takes the shorter time of its two cameras; 0 is a cut.
    Ref<SceneObject> follow;
    Vec3 followOffset;
    Ref<SceneObject> lookAt;
};

/// Sways the virtual camera on the same object: a head bob, or a hand-held shot.
class NoiseChannel : public Component {
public:
    static void Describe(Type<NoiseChannel>& type);

    float AmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float gain) { amplitudeGain = gain; }
    void SetFrequencyGain(float gain) { frequencyGain = gain; }
    /// What it adds to the camera's position, in the camera's axes. Each axis swings at its own steady rate.
    Vec3 PositionCorrection() const { return _offset; }

private:
    void OnLateUpdate() override;

    Vec3 amplitude{0.012f, 0.025f, 0}; ///< Metres.
    Vec3 frequency{1, 2, 0};           ///< Swings a second.
    float amplitudeGain = 1;
    float frequencyGain = 1;

    Vec3 _phase;
    Vec3 _offset;
    float _gain = 0;
};

/// Pulls the virtual camera on the same object in towards its pivot when something solid stands between them, so
/// that it never looks from inside a wall, and lets it back out gently once the way is clear. What counts is what
/// the pivot's layer collides with, apart from the body that the pivot rides on.
class CameraClearance : public Component {
public:
    static void Describe(Type<CameraClearance>& type);

    /// Where the camera may stand on the way from the pivot to the place that it wants.
    Vec3 Clear(Vec3 wanted);

private:
    void OnEnable() override { _distance.reset(); }

    Ref<SceneObject> pivot;
    float radius = 0.15f;     ///< How near the camera comes to a surface: the corners of its near plane lie within.
    float easeOutTime = 0.3f; ///< Seconds to go most of the way back out.

    std::optional<float> _distance; ///< From the pivot, as last shown.
};

/// Makes the `Camera` on the same object show the live virtual camera, and blends from one to the next.
class CameraBrain : public Component {
public:
    Ref<VirtualCamera> LiveCamera() const { return _live; }
    bool IsBlending() const { return _blendElapsed < _blendTime; }
    /// Whether the view of the main camera is still on its way from one virtual camera to the next.
    static bool IsMainViewBlending();

private:
    friend class CameraStage;

    void OnEnable() override;
    void OnDisable() override;
    void Show(VirtualCamera& camera, const CameraState& state, std::optional<float> blendTime);

    Ref<VirtualCamera> _live;
    bool _hasShown = false;
    CameraState _shown;
    CameraState _blendFrom;
    float _blendTime = 0;
    float _blendElapsed = 0;
};

void RegisterCinematics(Runtime& runtime);

} // namespace Engine
