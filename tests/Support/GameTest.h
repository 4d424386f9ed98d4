#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Injection/LifetimeScope.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/Preferences.h"
#include "Support/EngineTest.h"

namespace CodeBase::Testing {

using namespace Engine::Testing;

/// The whole game with its shipped content and no devices. It is opened but not started, so a test may first
/// put files, fill the store or make the platform mobile.
class GameTest : public EngineTest {
public:
    static Container& InnermostScope();

protected:
    explicit GameTest(std::uint64_t seed = 1);
    ~GameTest() override;

    /// Loads the boot scene and does not wait.
    void Start(const std::string& scene = "");
    /// Starts the game and runs it until the loading screen has gone from the main menu, or from `scene`.
    void Boot(const std::string& scene = "");
    /// Runs until the loading screen has gone; fails if it stays or the game stops.
    void WaitForLoading();
    /// Ends the game and opens it again with the same store, not yet started.
    void Reopen(std::uint64_t seed = 1);
    /// Where the store keeps its file.
    const std::filesystem::path& SaveFolder() const { return _saves.Path(); }

    /// A service as the innermost scope that is built sees it.
    template <class T>
    static T& Service() {
        return InnermostScope().Resolve<T>();
    }

    /// Otherwise `WaitForLoading` skips the cutscenes that a level opens on.
    bool watchIntro = false;
    /// Otherwise `Start` marks the tutorial as done in the store.
    bool playTutorial = false;

private:
    void Open();
    void SkipIntro();

    TemporaryFolder _saves;
    std::string _bootScene;
};

} // namespace CodeBase::Testing
