#pragma once

#include "CodeBase/Player/LockedCursorRaycaster.h"
#include "CodeBase/Player/PlayerCharacter.h"
#include "CodeBase/Utility/Common.h"
#include "Engine/Cinematics/VirtualCamera.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::Player {

/// The camera's head bob.
class ICameraNoise : public virtual Interface {
public:
    virtual NoiseChannel& Noise() const = 0;
};

/// Shows one look while a click would be taken by what is under it, and the other otherwise.
class CrosshairView : public Component {
public:
    static void Describe(Type<CrosshairView>& type);

    bool ShowsUsable() const { return usable->IsActiveSelf(); }

private:
    void OnLateUpdate() override;

    Ref<SceneObject> idle;
    Ref<SceneObject> usable;
};

/// The root of the "PlayerCamera" template.
class PlayerCamera : public Component {
public:
    static void Describe(Type<PlayerCamera>& type);

    Camera& GetCamera() const { return *cam; }
    bool ShowsPlayersView() const;
    NoiseChannel& NoiseProvider() const { return *channelPerlin; }
    void SetCameraTarget(SceneObject& target);
    /// Whose crouch the sign beside the crosshair shows.
    void SetCharacter(PlayerCharacter& character) { _character = character; }
    /// Exactly one of the two raycasters is on afterwards.
    void SetActiveLockedCursorRaycaster(bool active);

private:
    void OnLateUpdate() override;

    Ref<VirtualCamera> virtualCamera;
    Ref<Camera> cam;
    Ref<NoiseChannel> channelPerlin;
    Ref<LockedCursorRaycaster> lockedCursorRaycaster;
    Ref<PhysicsRaycaster> pointerRaycaster;
    Ref<SceneObject> crosshair;
    /// Shown with the crosshair while the player crouches.
    Ref<SceneObject> crouchSign;
    Ref<PlayerCharacter> _character;
};

} // namespace CodeBase::Player
