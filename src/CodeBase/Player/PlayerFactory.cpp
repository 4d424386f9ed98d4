/*
 * Loads the two templates, instantiates them and ties camera, body and look together. LoadAsync
 * has to finish before the other methods run, since they use the instances that it creates.
 */
#include "CodeBase/Player/PlayerFactory.h"

#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Player {

namespace Keys = Utility::RuntimeConstants::AssetKeys::PlayerKeys;
namespace Resources = ResourceManagement::Resources;

Task<> PlayerFactory::LoadAsync() {
    const Ref<PlayerCharacter> character = co_await Resources::LoadAsync<PlayerCharacter>(Keys::Player);
    const Ref<PlayerCamera> camera = co_await Resources::LoadAsync<PlayerCamera>(Keys::PlayerCamera);
    _character = Instantiate(*character);
    _camera = Instantiate(*camera);
    _camera->SetCameraTarget(_character->CameraTarget());
    _camera->SetCharacter(*_character);
    _cameraLook.SetPlayer(*_character);
}

void PlayerFactory::Construct() {
    // Goes straight to the camera, because this class's own SetActiveLockedCursorRaycaster does
    // nothing on mobile.
    if (_platformDetector.IsMobile())
        _camera->SetActiveLockedCursorRaycaster(false);
}

void PlayerFactory::SetPlayerPositionAndRotation(Vec3 position, Quat rotation) {
    // Body, camera and look are all given the same pose in one call, so that none is left facing
    // the old way.
    _character->Owner().SetPositionAndRotation(position, rotation);
    _camera->Owner().SetPositionAndRotation(position, rotation);
    _cameraLook.SetRotation(rotation);
}

void PlayerFactory::SetActiveLockedCursorRaycaster(bool active) {
    if (!_platformDetector.IsMobile())
        _camera->SetActiveLockedCursorRaycaster(active);
}

} // namespace CodeBase::Player
