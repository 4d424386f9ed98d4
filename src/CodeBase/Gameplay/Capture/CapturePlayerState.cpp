/*
 * Switches the game into and out of the time in which the player is held. `CaptureSystem` raises
 * `OnChangeState`, to which the state subscribes when it is built, and `Enter` and `Exit` then set
 * updates, cursor, input and detection. The installer puts the state into a level's scope, and a
 * graph node lets level graphs react to a finished capture.
 */
#include "CodeBase/Gameplay/Capture/CapturePlayerState.h"

#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Gameplay/Capture/OnPlayerCaughtHandler.h"

namespace CodeBase::Gameplay {
namespace {

/// A level that lists none has no capture.
struct CaptureSceneInstaller : Utility::SceneInstaller {
    static void Describe(Type<CaptureSceneInstaller>& type) {
        type.Base<SceneInstaller>().Field("onPlayerCaughtHandler", &CaptureSceneInstaller::onPlayerCaughtHandler);
    }

    void Register(ContainerBuilder& builder) override {
        // The handler is optional, but the state is registered either way, so the scope can always
        // resolve it.
        if (onPlayerCaughtHandler)
            builder.RegisterInstance(onPlayerCaughtHandler);
        builder.Register<CapturePlayerState>(Lifetime::Scoped)
            .AsImplementedInterfaces()
            .AsSelf()
            .As<Input::PauseActionsListener>();
    }

    Ref<OnPlayerCaughtHandler> onPlayerCaughtHandler;
};

// Starts a graph when `CaptureSystem` raises `OnPlayerCaught`. That happens after the player has
// been put back and the capture state left, not at the moment of the grab, and not at all when the
// capture ends the game.
struct OnPlayerCaught : Flow::EntryNode, Flow::ServiceNode<CaptureSystem> {
    void OnContext() override { ReportOn(Service().OnPlayerCaught); }
};

} // namespace

CapturePlayerState::CapturePlayerState(CaptureSystem& captureSystem, Flow::IUpdateSystem& updates,
                                       Input::ICursorProvider& cursor, Player::IPlayerDetectionTarget& detectionTarget,
                                       Input::IMobileInputProxy& mobileInput, Flow::ISceneFlowGraphSystem& graphs)
    : _updates(updates), _cursor(cursor), _detectionTarget(detectionTarget), _mobileInput(mobileInput),
      _graphs(graphs) {
    captureSystem.OnChangeState.Subscribe(this, &CapturePlayerState::ChangeState);
}

Task<> CapturePlayerState::Enter() {
    // NPC animation and other ticked services have to go on during the grab, so the updates are
    // started, not stopped.
    _updates.Start();
    _cursor.ShowCursor();
    _mobileInput.SetActiveMovementInput(false);
    // While held, the player is no target for detection; `Exit` turns this back on.
    _detectionTarget.SetActive(false);
    return {};
}

// This is not a plain reversal of `Enter`. It leaves the updates stopped, the scene graphs
// inactive and the mobile input hidden, so whatever state follows must start what it needs.
Task<> CapturePlayerState::Exit() {
    _updates.Stop();
    _graphs.SetActive(false);
    _mobileInput.Hide();
    _cursor.HideCursor();
    _detectionTarget.SetActive(true);
    return {};
}

void RegisterCapture(Runtime& runtime) {
    runtime.Types().Add<CaptureView, OnPlayerCaughtHandler, CaptureSceneInstaller, OnPlayerCaught>();
}

} // namespace CodeBase::Gameplay
