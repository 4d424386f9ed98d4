#pragma once

#include "Support/Bot.h"
#include "Support/EngineTest.h"
#include "Timing.h"

namespace Bench {

using namespace Engine;

/// One run of the shipped game with a fresh store, played by the bot, which times every frame to its very end.
class Game : public virtual Object {
public:
    enum class Drawing { Off, On };

    static constexpr Vec2Int ScreenSize{1280, 720};

    /// Opens the game and does not start it, so content can still be replaced.
    explicit Game(Drawing drawing);

    void StartToMenu();
    /// Presses Play; gives the milliseconds until the house is in view.
    double LoadHouse();
    /// Skips the opening cutscene and waits until Vantor is about.
    void TakeControl();

    Samples WalkRoute();
    Samples StandStill(float seconds);

private:
    /// Takes the longest steps there are, so that fades and waits pass in a few frames.
    void RushUntil(const std::string& what, const std::function<bool()>& condition);
    Samples TimeFrames(const std::function<void()>& play);

    Testing::TemporaryFolder _saves;
    Runtime _runtime{1};
    std::string _bootScene;
    CodeBase::Testing::Bot _bot;
    Stopwatch _frame;
};

} // namespace Bench
