/*
 * Gathers the parts of the player's body that other code needs, such as the controller, pivots and
 * audio sources, and holds the crouch state. The parts are references filled through the fields
 * that Describe lists; PlayerCharacter's accessors dereference them directly, so they have to be
 * assigned. The crouch state selects the speed that is reported.
 */
#pragma once

#include "CodeBase/Player/PlayerInterfaces.h"
#include "Engine/Physics/CharacterController.h"

namespace CodeBase::Utility {
class FootstepPlayer;
}

namespace CodeBase::Player {

class ObjectSocket : public Component {
public:
    static void Describe(Type<ObjectSocket>& type);

    // With no socket assigned, the component's own object serves. CarryTransform falls back to
    // this method, so with neither assigned both return the owner.
    SceneObject& SocketTransform() const { return socket ? *socket : Owner(); }
    /// Where a carried box is held: in sight, so that the player sees that they carry it.
    SceneObject& CarryTransform() const { return carry ? *carry : SocketTransform(); }

private:
    Ref<SceneObject> socket;
    Ref<SceneObject> carry;
};

class PlayerDetectionTarget : public Component, public virtual IPlayerDetectionTarget {
public:
    // Switches the whole object that holds this component, not just the component.
    void SetActive(bool active) override { Owner().SetActive(active); }
};

/// The player's body: the root of the "Player" template.
class PlayerCharacter : public Component {
public:
    static void Describe(Type<PlayerCharacter>& type);

    SceneObject& CharacterTransform() const { return *character; }
    CharacterController& Controller() const { return *controller; }
    ObjectSocket& Socket() const { return *objectSocket; }
    PlayerDetectionTarget& DetectionTarget() const { return *playerDetectionTarget; }
    SceneObject& ItemPivot() const { return *itemPivot; }
    Vec3 PlayerPivotPosition() const { return playerPivot->Position(); }
    Utility::FootstepPlayer& Footsteps() const { return *footstepPlayer; }
    AudioSource& MessagesSource() const { return *messagesSource; }
    SceneObject& CameraTarget() const { return *cameraTarget; }

    bool IsSitting() const { return _isSitting; }
    float Speed() const { return _isSitting ? speedSquat : speed; }
    void Sit();
    // On false the body is left exactly as it was, still crouched.
    bool TryStand();
    bool CanStand() const;

private:
    void OnCreate() override;

    Ref<SceneObject> character;
    Ref<CharacterController> controller;
    Ref<ObjectSocket> objectSocket;
    Ref<PlayerDetectionTarget> playerDetectionTarget;
    Ref<SceneObject> itemPivot;
    Ref<SceneObject> playerPivot;
    Ref<Utility::FootstepPlayer> footstepPlayer;
    Ref<AudioSource> messagesSource;
    Ref<SceneObject> cameraTarget;
    Ref<SceneObject> seatedCameraPos;
    Ref<SceneObject> standingCameraPos;
    float speed = 3.5f;
    float speedSquat = 1.8f;
    LayerMask obstacleMask;
    float skin = 0.02f; ///< How much thinner than the capsule the probe for headroom is.

    // The standing capsule, recorded once in OnCreate. Sit subtracts from these values and not
    // from the current ones, so a repeated Sit does not shrink the capsule further.
    float _defaultHeight = 0;
    Vec3 _defaultCenter;
    bool _isSitting = false;
};

} // namespace CodeBase::Player
