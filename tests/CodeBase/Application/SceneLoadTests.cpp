/*
 * Runs the scene loading service in a booted game with small scenes made up for the tests. Each
 * scene holds one object of the same name, so finding that object tells whether the scene is
 * present. Covered are the frame rate, loads that queue up, and a level that is added to a single
 * scene and later unloaded.
 */
#include "CodeBase/SceneManagement/SceneLoadService.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace SceneManagement;

class SceneLoading : public GameTest {
protected:
    SceneLoading() {
        for (const std::string name : {"One", "Two", "Logic", "Walls"})
            Put("test/" + name + ".json", R"({"$type": "Scene", "objects": [{"name": ")" + name + R"("}]})");
    }

    SceneConfig one{AssetReferenceScene("test/One.json")};
    SceneConfig two{AssetReferenceScene("test/Two.json")};
};

TEST_F(SceneLoading, TheTargetFrameRateIsTheDisplays) {
    // 5994/100 is 59.94 and is cut down to 59, not rounded. A zero numerator or denominator gives
    // no usable rate and leads to 60.
    for (const auto& [rate, expected] :
         {std::pair{RefreshRate{5994, 100}, 59}, {{120, 1}, 120}, {{0, 1}, 60}, {{60, 0}, 60}}) {
        Reopen();
        Subsystem<Platform>().refreshRate = rate;
        Start();
        Step();
        EXPECT_EQ(Subsystem<Platform>().targetFrameRate, expected);
    }
}

TEST_F(SceneLoading, OperationsTakeTurnsAndRunWhileTheGameIsPaused) {
    Boot("Empty");
    auto& scenes = Service<ISceneLoadService>();
    SceneConfig missing{AssetReferenceScene("test/Missing.json")};
    Time::SetScale(0);
    scenes.LoadSingleSceneAsync(one, false);
    scenes.LoadSingleSceneAsync(missing, false);
    // Only the last load is awaited; as operations take turns, One and the failing load are over
    // by then.
    Await(scenes.LoadSingleSceneAsync(two, false));

    EXPECT_EQ(one.SceneName(), "One");
    EXPECT_FALSE(one.IsLoaded() || FindObject("One"));
    EXPECT_TRUE(two.IsLoaded() && FindObject("Two"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Service<LoadingScreen>().Owner().IsActiveSelf());
    EXPECT_THAT(TakeErrors(), ::testing::Each(::testing::HasSubstr("test/Missing.json")));
}

TEST_F(SceneLoading, ALevelJoinsTheSingleSceneBehindAScreenThatNeverBlinks) {
    Boot("Empty");
    auto& scenes = Service<ISceneLoadService>();
    auto level = ReadValue<GameplaySceneConfig>(
        Json::Parse(R"({"logic": "test/Logic.json", "environments": ["", "test/Walls.json"]})"));
    Await(scenes.LoadSingleSceneAsync(one, true));
    // The loop checks before its first Step as well, so the screen left up by loading One must
    // already be opaque when the level starts to load.
    for (const Task<> load = scenes.LoadAdditiveSceneAsync(Ref(level), true); !load.IsDone(); Step()) {
        ASSERT_EQ(Service<LoadingScreen>().Alpha(), 1);
        ASSERT_TRUE(Subsystem<RenderWorld>().screenCovered);
    }
    EXPECT_TRUE(FindObject("One") && FindObject("Walls"));
    // New objects go into the logic scene, which is why New disappears with the level below.
    EXPECT_EQ(CreateSceneObject("New").GetScene()->Name(), "Logic");

    Await(scenes.UnloadCurrentGameplaySceneAsync());
    EXPECT_FALSE(Subsystem<RenderWorld>().screenCovered);
    EXPECT_TRUE(FindObject("One"));
    EXPECT_FALSE(FindObject("Walls") || FindObject("New") || scenes.CurrentGameplayScene() || level.IsLoaded());
}

} // namespace
} // namespace CodeBase::Testing
