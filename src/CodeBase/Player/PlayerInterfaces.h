#pragma once

#include "CodeBase/Utility/Common.h"

namespace Engine {
class AudioSource;
class Camera;
class CharacterController;
} // namespace Engine

// What the rest of the game sees of the player. None of it may be used before the player has been loaded.

namespace CodeBase::Player {

class PlayerDetectionTarget;

class IPlayerHandler : public virtual Interface {
public:
    /// The body takes the rotation's yaw, and the view its pitch as well.
    virtual void SetPlayerPositionAndRotation(Vec3 position, Quat rotation) = 0;
};

class IPlayerMovement : public virtual Interface {
public:
    virtual void SetActive(bool active) = 0;
    virtual void SetSpeedMultiplier(float multiplier) = 0;
};

class ICameraLook : public virtual Interface {
public:
    virtual void SetActive(bool active) = 0;
    /// Turns the view smoothly towards a point over `duration` seconds, while the player may go on looking.
    virtual void TurnTowards(Vec3 point, float duration) = 0;
};

class IPlayerLocomotion : public virtual Interface {
public:
    virtual CharacterController& Controller() const = 0;
    /// The head, which carries the pitch.
    virtual SceneObject& CameraTarget() const = 0;
    /// The body, at the feet, which carries the yaw.
    virtual SceneObject& CharacterTransform() const = 0;
    virtual PlayerDetectionTarget& DetectionTarget() const = 0;
    /// The point that is chased and caught.
    virtual Vec3 PlayerPivotPosition() const = 0;
    virtual bool IsSitting() const = 0;
    virtual float Speed() const = 0;
    virtual void Sit() = 0;
    /// False when there is no room to stand.
    virtual bool TryStand() = 0;
};

class IMainCamera : public virtual Interface {
public:
    virtual Camera& GetCamera() const = 0;
    /// Whether it shows what the player's eyes see, and not a mini-game's or a cutscene's view.
    virtual bool ShowsPlayersView() const = 0;
};

class ILockedCursorRaycaster : public virtual Interface {
public:
    /// Whether clicks land under the crosshair or under the pointer. Ignored on mobile.
    virtual void SetActiveLockedCursorRaycaster(bool active) = 0;
};

/// Where dropped items appear and carried boxes are held.
class IObjectSocket : public virtual Interface {
public:
    /// Within the body, so that what is dropped never starts inside a wall.
    virtual SceneObject& SocketTransform() const = 0;
    /// Before the eyes.
    virtual SceneObject& CarryTransform() const = 0;
};

/// What held items hang from.
class IItemPivot : public virtual Interface {
public:
    virtual SceneObject& ItemPivot() const = 0;
};

class IPlayerMessageSource : public virtual Interface {
public:
    virtual AudioSource& MessagesSource() const = 0;
};

/// Switches the object that an NPC's eyes look for.
class IPlayerDetectionTarget : public virtual Interface {
public:
    virtual void SetActive(bool active) = 0;
};

} // namespace CodeBase::Player
