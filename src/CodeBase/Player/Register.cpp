/*
 * Registers the player's services as singletons, so that all users share one body and camera, and
 * adds its component types to the runtime.
 */
#include "CodeBase/Player/Register.h"

#include "CodeBase/Player/LockedCursorRaycaster.h"
#include "CodeBase/Player/PlayerFactory.h"
#include "CodeBase/Player/PlayerMovement.h"

namespace CodeBase::Player {

void PlayerInstaller::Register(ContainerBuilder& builder) {
    constexpr Lifetime Singleton = Lifetime::Singleton;
    builder.Register<CameraLook>(Singleton).AsSelf().AsImplementedInterfaces().As<Input::LookActionsListener>();
    builder.Register<PlayerMovement>(Singleton).AsSelf().AsImplementedInterfaces().As<Input::PlayerActionsListener>();
    // AsSelf is needed besides the interfaces, because PlayerHandler's constructor asks for the
    // concrete PlayerFactory.
    builder.Register<PlayerFactory>(Singleton).AsSelf().AsImplementedInterfaces();
    builder.Register<PlayerHandler>(Singleton).AsImplementedInterfaces();
}

void RegisterPlayer(Runtime& runtime) {
    runtime.Types()
        .Add<PlayerCharacter, ObjectSocket, PlayerDetectionTarget, PlayerCamera, CrosshairView,
             LockedCursorRaycaster>();
}

} // namespace CodeBase::Player
