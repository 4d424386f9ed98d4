/*
 * Owns the references to the player's body and camera and answers for them through many small
 * interfaces, so that other code depends on an interface and not on the instances. Nearly every
 * override forwards to one of the two. The crouch state and the parts themselves stay in
 * PlayerCharacter and PlayerCamera. PlayerHandler adds a narrow way in for code that just needs to
 * place the player.
 */
#pragma once

#include "CodeBase/Player/CameraLook.h"
#include "CodeBase/Player/PlayerCamera.h"
#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/Utility/FootstepPlayer.h"

namespace CodeBase::Player {

/// Creates the player's body and camera, once for a playthrough, and stands behind most of the player's interfaces.
class PlayerFactory : public ResourceManagement::LoadUnit,
                      public Flow::Constructed,
                      public virtual IMainCamera,
                      public virtual ICameraNoise,
                      public virtual IObjectSocket,
                      public virtual IPlayerLocomotion,
                      public virtual IPlayerDetectionTarget,
                      public virtual Utility::IFootstepPlayerHandler,
                      public virtual IPlayerMessageSource,
                      public virtual ILockedCursorRaycaster,
                      public virtual IItemPivot {
public:
    // Both arguments are kept as references, so they have to outlive the factory. Nothing is
    // created here; that waits for LoadAsync.
    PlayerFactory(CameraLook& cameraLook, Utility::IPlatformDetector& platformDetector)
        : _cameraLook(cameraLook), _platformDetector(platformDetector) {}

    Task<> LoadAsync() override;
    // Needs the camera instance, so it has to run after LoadAsync has completed.
    void Construct() override;
    void SetPlayerPositionAndRotation(Vec3 position, Quat rotation);

    Camera& GetCamera() const override { return _camera->GetCamera(); }
    bool ShowsPlayersView() const override { return _camera->ShowsPlayersView(); }
    NoiseChannel& Noise() const override { return _camera->NoiseProvider(); }
    void SetActiveLockedCursorRaycaster(bool active) override;

    CharacterController& Controller() const override { return _character->Controller(); }
    SceneObject& CameraTarget() const override { return _character->CameraTarget(); }
    SceneObject& CharacterTransform() const override { return _character->CharacterTransform(); }
    PlayerDetectionTarget& DetectionTarget() const override { return _character->DetectionTarget(); }
    Vec3 PlayerPivotPosition() const override { return _character->PlayerPivotPosition(); }
    bool IsSitting() const override { return _character->IsSitting(); }
    float Speed() const override { return _character->Speed(); }
    void Sit() override { _character->Sit(); }
    // Callers must check the result: on false the player is still crouched, and Speed goes on
    // returning the crouched value.
    bool TryStand() override { return _character->TryStand(); }

    SceneObject& SocketTransform() const override { return _character->Socket().SocketTransform(); }
    SceneObject& CarryTransform() const override { return _character->Socket().CarryTransform(); }
    SceneObject& ItemPivot() const override { return _character->ItemPivot(); }
    // Implements IPlayerDetectionTarget, so it switches just the object that detection looks for;
    // the body, the camera and the movement stay as they are.
    void SetActive(bool active) override { DetectionTarget().SetActive(active); }
    Utility::FootstepPlayer& GetFootstepPlayer() const override { return _character->Footsteps(); }
    AudioSource& MessagesSource() const override { return _character->MessagesSource(); }

private:
    CameraLook& _cameraLook;
    Utility::IPlatformDetector& _platformDetector;
    // Empty until LoadAsync assigns it, as is the camera below; the forwarding methods dereference
    // them without a test.
    Ref<PlayerCharacter> _character;
    Ref<PlayerCamera> _camera;
};

// Implements IPlayerHandler, which PlayerFactory itself does not, and passes the call on; it keeps
// no state besides the reference.
class PlayerHandler : public virtual IPlayerHandler {
public:
    explicit PlayerHandler(PlayerFactory& factory) : _factory(factory) {}

    void SetPlayerPositionAndRotation(Vec3 position, Quat rotation) override {
        _factory.SetPlayerPositionAndRotation(position, rotation);
    }

private:
    PlayerFactory& _factory;
};

} // namespace CodeBase::Player
