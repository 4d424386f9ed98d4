/*
 * Kills a child process at a random moment while it saves, then opens the store and checks that
 * both keys come from the same save.
 */
#include "Engine/Platform/Preferences.h"
#include "Support/EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Engine::Testing {
namespace {

using KilledWhileSaving = EngineTest;

/// Saves for ever, each time the same long text under two keys, and says when the first save is done.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int readyPipe) {
    Preferences store;
    store.Open(folder);
    for (int round = 0;; ++round) {
        // Length and letter change each round, so a mixture of two saves shows: round 7 writes
        // 40,000 times 'h'.
        const std::string text(20'000 + round % 5 * 10'000, static_cast<char>('a' + round % 26));
        store.SetString("first", text);
        store.SetString("second", text);
        store.Flush();
        if (round == 0)
            close(readyPipe);
    }
}

TEST_F(KilledWhileSaving, TheStoreIsAlwaysTheOldOneOrTheNewOne) {
    const TemporaryFolder folder;
    for (int attempt = 0; attempt < 200; ++attempt) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveUntilKilled(folder.Path(), ready[1]);
        // The parent must drop its own writing end, or the read below would never meet the end of
        // the pipe. That end comes when the child closes its copy after the first save.
        close(ready[1]);
        char unused = 0;
        EXPECT_EQ(read(ready[0], &unused, 1), 0);
        close(ready[0]);
        usleep(Random::Range(0, 4000));
        kill(child, SIGKILL);
        // Waits until the child is gone, so nobody writes while the store is opened.
        waitpid(child, nullptr, 0);

        Preferences store;
        store.Open(folder.Path());
        ASSERT_GE(store.GetString("first").size(), 20'000u)
            << "attempt " << attempt << ", seed " << GetRuntime().Seed();
        ASSERT_TRUE(store.GetString("first") == store.GetString("second"));
    }
}

} // namespace
} // namespace Engine::Testing
