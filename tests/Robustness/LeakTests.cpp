/*
 * Counts objects, components, assets and heap bytes after one round of level changes and again
 * after many more, and expects no growth beyond a small slack in the heap.
 */
#include "Playthrough/Road/RoadTest.h"

#if __has_feature(address_sanitizer)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT: the sanitizer's own name
#else
#include <malloc.h>
#endif

namespace CodeBase::Testing {
namespace {

std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Adds the blocks that malloc maps separately to those in use in its arenas, as large
    // allocations appear only among the former.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

class Leaks : public RoadTest {
protected:
    struct Census {
        std::size_t objects = 0, components = 0, assets = 0, heap = 0;
    };

    // Four doors, the way out to the menu and the new playthrough; keep it in step with PlayRound.
    static constexpr int ChangesPerRound = 6;

    /// To the yard and back, down to the basement and back, out to the menu, and into a new playthrough.
    void PlayRound() {
        for (const char* door : {"YardDoor", "HouseDoor", "BasementDoor", "HouseDoor"}) {
            bot.Use(door);
            AwaitLevel();
        }
        bot.Pause();
        AwaitPanel("ToMainMenu");
        LeaveToMenu("ToMainMenu");
        StartPlaying("Play");
    }

    Census Count() {
        // Assigning a new vector gives up the old buffer, which clear() would keep, so the log
        // does not count as a leak. It must happen before the heap is measured.
        logLines = std::vector<std::string>();
        Census census{.assets = Subsystem<AssetStore>().Count(), .heap = HeapBytes()};
        for (SceneObject* root : Subsystem<SceneManager>().Roots())
            root->ForEach([&](const SceneObject& each) {
                ++census.objects;
                census.components += each.Components().size();
            });
        return census;
    }
};

TEST_F(Leaks, FiftyLevelChangesAndRestartsLeaveNothingBehind) {
    constexpr std::size_t HeapSlack = std::size_t{64} * 1024;
    PlayFromMenu(Guest);
    // The first round fills whatever is loaded once and kept, so that it belongs to the baseline.
    PlayRound();
    const Census first = Count();
    // Goes up in sixes from 0 to 48, which makes nine rounds and 54 changes.
    for (int changes = 0; changes < 50; changes += ChangesPerRound) {
        PlayRound();
    }
    const Census last = Count();
    EXPECT_EQ(last.objects, first.objects);
    EXPECT_EQ(last.components, first.components);
    EXPECT_EQ(last.assets, first.assets);
    EXPECT_LE(last.heap, first.heap + HeapSlack);
}

} // namespace
} // namespace CodeBase::Testing
