/*
 * Connects a character to the collected hand points, and releases it on disposal.
 */
#include "CodeBase/IKToolkit/IKInstaller.h"

#include "CodeBase/IKToolkit/FootIK.h"
#include "CodeBase/IKToolkit/TestHandData.h"

namespace CodeBase::IKToolkit {

void IKInstaller::RegisterIK(IKCharacter& character, Camera& camera) {
    // Remembered for Dispose, which cleans up only the character registered last. Construct must
    // have run before, or the list is still empty.
    _character = character;
    character.SetHandPoints(_characterHandPoints, camera);
}

void IKInstaller::Dispose() {
    if (_character)
        _character->Cleanup();
}

void PlayerSceneInstaller::Register(ContainerBuilder& builder) {
    builder.Register<PlayerSceneInstaller>(Lifetime::Scoped).AsImplementedInterfaces();
}

void RegisterIKToolkit(Runtime& runtime) {
    runtime.Types().Add<FootIK, IKHandPoint, IKCharacter, TestHandData>();
}

} // namespace CodeBase::IKToolkit
