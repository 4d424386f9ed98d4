#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Player/PlayerCharacter.h"
#include "CodeBase/Settings/InputSettings.h"

namespace CodeBase::Player {

/// Turns the body left and right, and the head up and down.
class CameraLook : public Input::LookActionsListener, public virtual Flow::ITick, public virtual ICameraLook {
public:
    CameraLook(Utility::IPlatformDetector& platformDetector, Input::IMobileDeadZone& deadZone,
               Settings::IInputSettingsService& inputSettings)
        : LookActionsListener(platformDetector, deadZone), _inputSettings(inputSettings) {}

    /// Takes over the character's angles and switches looking on.
    void SetPlayer(PlayerCharacter& player);
    /// Works whether or not looking is on.
    void SetRotation(Quat rotation);
    void SetActive(bool active) override { _isActive = active; }
    void TurnTowards(Vec3 point, float duration) override;
    void Tick(float deltaTime) override;

private:
    void OnLook(Vec2 delta) override;
    void Apply();

    Settings::IInputSettingsService& _inputSettings;
    Ref<PlayerCharacter> _player;
    float _pitch = 0;
    float _yaw = 0;
    bool _isActive = false;
    float _deltaTime = 0;

    /// A turn in progress: what is left of its angles is added to the player's own looking.
    Vec2 _turn{0};
    float _turnTime = 0;
    float _turnDuration = 0;
};

} // namespace CodeBase::Player
