/*
 * Gives each test a runtime of its own, steps it by a fixed frame time and gathers what it logs.
 * `RestartRuntime` does the setting up for the constructor and for later restarts, and the
 * destructor fails the test if logged errors are left that `TakeErrors` did not fetch. The helpers
 * for content and objects work on the current runtime.
 */
#include "Support/EngineTest.h"

#include <cstdlib>

namespace Engine::Testing {

std::filesystem::path SourceFolder() {
    return OFFAIR_SOURCE_DIR;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "offair-XXXXXX";
    // `mkdtemp` writes the final name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(pattern.data()))
        throw Error("No temporary folder can be made");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code nothing is thrown for a failed removal, which a destructor could not let
    // out.
    std::filesystem::remove_all(_path, ignored);
}

std::uint64_t TestSeed(std::uint64_t seed) {
    // Read once per process. With the variable at 100, seed 3 becomes 103; text that is no number
    // throws.
    static const std::uint64_t shift = [] {
        const char* text = std::getenv("OFFAIR_TEST_SEED");
        return text ? std::stoull(text) : 0;
    }();
    return seed + shift;
}

std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

EngineTest::EngineTest(std::uint64_t seed) {
    RestartRuntime(seed);
}

EngineTest::~EngineTest() {
    // Ended before the check, so that errors logged during the shutdown count too.
    _runtime.reset();
    EXPECT_THAT(_errors, ::testing::IsEmpty()) << "errors were logged";
}

void EngineTest::RestartRuntime(std::uint64_t seed) {
    // The old runtime is gone before the new one is made, so the two never overlap. `_errors` and
    // `logLines` are kept across a restart.
    _runtime.reset();
    _runtime = std::make_unique<Runtime>(TestSeed(seed));
    _runtime->Logs().echo = std::getenv("OFFAIR_TEST_LOG") != nullptr;
    _runtime->Logs().OnLine.Subscribe(this, [this](LogLevel level, std::string_view line) {
        logLines.emplace_back(line);
        if (level >= LogLevel::Error)
            _errors.emplace_back(line);
    });
    RegisterScene(*_runtime);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        _runtime->Step(frameTime);
}

void EngineTest::Run(float seconds) {
    Step(static_cast<int>(std::lround(seconds / frameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the time, so one that comes true in the last frame still
    // counts.
    for (const double end = Time::UnscaledNow() + seconds; !condition(); Step())
        if (Time::UnscaledNow() >= end)
            return false;
    return true;
}

void EngineTest::Put(const std::string& path, std::string text) {
    Subsystem<ContentFiles>().Put(path, std::move(text));
}

Scene& EngineTest::LoadObjects(const std::string& objects) {
    // The counter gives each call a path of its own, so a second scene does not replace the
    // content of the first.
    const std::string path = fmt::format("test/Scene{}.json", ++_sceneCount);
    Put(path, R"({"$type": "Scene", "objects": )" + objects + "}");
    return Subsystem<SceneManager>().Load(path, LoadSceneMode::Additive);
}

SceneObject& EngineTest::Find(std::string_view path) {
    if (const Ref<SceneObject> object = FindObject(path))
        return *object;
    throw Error("There is no object \"{}\"", path);
}

} // namespace Engine::Testing
