/*
 * Declares the state that holds the game during a capture. It is driven by the capture system's
 * event rather than by direct calls from it.
 */
#pragma once

#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "CodeBase/Gameplay/States/MainState.h"

namespace CodeBase::Gameplay {

/// The world runs on while the player is held.
class CapturePlayerState : public PausableState {
public:
    // Subscribes to the capture event, so the state must exist before the first capture.
    CapturePlayerState(CaptureSystem& captureSystem, Flow::IUpdateSystem& updates, Input::ICursorProvider& cursor,
                       Player::IPlayerDetectionTarget& detectionTarget, Input::IMobileInputProxy& mobileInput,
                       Flow::ISceneFlowGraphSystem& graphs);

    Task<> Enter() override;
    Task<> Exit() override;

private:
    // These services are borrowed from the container and must outlive the state.
    Flow::IUpdateSystem& _updates;
    Input::ICursorProvider& _cursor;
    Player::IPlayerDetectionTarget& _detectionTarget;
    Input::IMobileInputProxy& _mobileInput;
    Flow::ISceneFlowGraphSystem& _graphs;
};

} // namespace CodeBase::Gameplay
