#pragma once

#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "CodeBase/Gameplay/States/MainState.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {

/// The way that a player takes from the main menu into the house, and out again.
class RoadTest : public GameTest {
protected:
    enum Difficulty { Guest, Easy, Normal, Hard };

    /// Starts the game as one who has done the tutorial, picks the difficulty and plays.
    void PlayFromMenu(Difficulty difficulty);
    /// Presses a button that starts a playthrough and waits until the player is in control.
    void StartPlaying(const char* button);
    void LeaveToMenu(const char* button);
    /// Waits for the loading screen to come and go, and for control.
    void AwaitLevel();
    /// Waits until the player can walk and click.
    void AwaitControl();
    void AwaitPanel(const char* panel);

    static bool IsShown(const char* name);
    static int LifeCount() { return Service<Gameplay::CaptureSystem>().LifeCount(); }

    Bot bot;
};

} // namespace CodeBase::Testing
