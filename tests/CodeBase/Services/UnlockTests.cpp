/*
 * Follows one piece of content from a locked state through progress to a restart. Rules come from
 * a config written before the boot, progress events make the system check them, and unlocked ids
 * are kept in the preferences. The prize lives outside the restarts, so its counter adds up over
 * both.
 */
#include "CodeBase/ContentUnlock/UnlockSystem.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace ContentUnlock;
using Unlocks = GameTest;

struct Prize : virtual IUnlockable {
    std::string Id() const override { return "hat"; }
    void Unlock() override { ++unlocks; }

    int unlocks = 0;
};

TEST_F(Unlocks, ACompositeRuleFollowsProgressAndItsContentIsUnlockedAgainAtEveryStart) {
    Prize prize;
    const auto start = [&] {
        Reopen();
        // The hat needs Yard completed and, besides, either a rewarded advertisement or ending 2.
        // Ending 1 therefore meets only the first half, and ending 2 both. The rule with no
        // conditions must not get into the saved record.
        Put("configs/UnlockRulesConfig.json", R"({"$type": "UnlockRulesConfig", "rules": [
            {"contentId": "nothing", "condition": {"$type": "CompositeUnlockConditionAsset"}},
            {"contentId": "hat", "condition": {"$type": "CompositeUnlockConditionAsset", "conditions": [
                {"$type": "LevelCompletedConditionAsset", "levelId": "Yard"},
                {"$type": "CompositeUnlockConditionAsset", "unlockOperator": "Or", "conditions": [
                    {"$type": "RewardedAdConditionAsset"},
                    {"$type": "LevelEndingConditionAsset", "levelId": "Yard", "endingIndex": 2}]}]}}]})");
        Boot("Empty");
        auto system = MakeOwned<UnlockSystem>(Service<SaveLoad::ISaveLoadService>(), Service<UnlockRulesFactory>(),
                                              RefList<IUnlockable>{prize});
        Await(system->LoadAsync());
        return system;
    };

    auto system = start();
    Service<Progress::IProgressService>().MarkLevelCompleted("Yard", 1);
    EXPECT_FALSE(system->IsUnlocked("hat"));
    Service<Progress::IProgressService>().MarkLevelCompleted("Yard", 2);
    EXPECT_EQ(prize.unlocks, 1);
    EXPECT_EQ(Subsystem<Preferences>().GetString("UnlocksSavedData"),
              R"({"unlockedIds":["hat"],"Key":"UnlocksSavedData"})");

    // The old system goes first, because start() reopens the game whose services it was built
    // with.
    system.reset();
    EXPECT_TRUE(start()->IsUnlocked("hat"));
    // Loading the saved id unlocks the prize again, so the count goes from 1 to 2.
    EXPECT_EQ(prize.unlocks, 2);
}

} // namespace
} // namespace CodeBase::Testing
