#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

std::filesystem::path SourceFolder();

/// A folder that is removed with all its files at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The seed that a test asks for, moved by the number in OFFAIR_TEST_SEED when it is set, so that the tests that play
/// at random can be run again with other seeds. Their failures give the seed that the runtime had.
std::uint64_t TestSeed(std::uint64_t seed);

/// The message of the error that `action` throws; "" if it throws none.
std::string FailureOf(const std::function<void()>& action);

/// A fresh runtime with no devices, a fixed step and a seed. A logged error that the test did not take fails it.
/// The fixture is an `Object`, so it can own subscriptions and coroutines.
class EngineTest : public ::testing::Test, public virtual Object {
protected:
    explicit EngineTest(std::uint64_t seed = 1);
    ~EngineTest() override;

    Runtime& GetRuntime() { return *_runtime; }
    /// Ends the runtime and begins a new, empty one, as a restart of the program would.
    void RestartRuntime(std::uint64_t seed = 1);

    void Step(int frames = 1);
    void Run(float seconds);
    /// Steps until the condition holds; false if that much real time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Steps until the task is done, and gives its result.
    template <class T>
    T Await(const Task<T>& task, float seconds = 10) {
        const Task<T> observer = Observe(task);
        (void)RunUntil([&] { return observer.IsDone(); }, seconds);
        return task.Result();
    }

    /// Adds a content file that exists only in this runtime.
    static void Put(const std::string& path, std::string text);
    /// Loads, beside what is loaded, a scene whose "objects" are this JSON list.
    Scene& LoadObjects(const std::string& objects);

    /// The named object, or its component; fails when it is missing.
    static SceneObject& Find(std::string_view path);
    template <class T>
    static T& Find(std::string_view path) {
        return *Find(path).GetComponent<T>();
    }

    /// The errors and exceptions logged since the last call; they are then expected.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    float frameTime = 1.0f / 60;
    /// Every line logged, of any level.
    std::vector<std::string> logLines;

private:
    /// Awaits the task, so that its failure does not count as unobserved.
    template <class T>
    Task<T> Observe(Task<T> task) {
        try {
            co_await task;
        } catch (...) { // NOLINT: `Await` passes it on
        }
        co_return T();
    }

    std::unique_ptr<Runtime> _runtime;
    std::vector<std::string> _errors;
    int _sceneCount = 0;
};

} // namespace Engine::Testing
