/*
 * Checks who hears a value that is written under a key, and when. Listen adds an observer that
 * appends to one shared list, so the list shows both the number and the order of deliveries.
 * Values written before anyone subscribes are held back until the registry is told to release
 * them.
 */
#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using testing::ElementsAre;

class RuntimeValueTest : public EngineTest {
protected:
    void Listen(Object* owner, const std::string& key) {
        values.Subscribe<int>(key, owner, [this](int value) { heard.push_back(value); });
    }

    DataStorage::RuntimeValueRegistry values;
    std::vector<int> heard;
};

TEST_F(RuntimeValueTest, EveryWriteReachesTheObserversOfItsKeyAndType) {
    // A second subscription by the same owner and key must not double the deliveries: two writes
    // of 7 give two entries, not four.
    Listen(this, "Code");
    Listen(this, "Code");
    values.SetValue("Code", 7);
    values.SetValue("Code", 7);
    values.SetValue("Code", true);
    EXPECT_EQ(values.TryGetValue<int>("Code"), 7);
    EXPECT_TRUE(values.Remove<int>("Code"));
    // Removing the key has dropped its observer too, so 8 is not heard. The bool under the same
    // name is a separate entry and stays.
    values.SetValue("Code", 8);
    EXPECT_THAT(heard, ElementsAre(7, 7));
    EXPECT_TRUE(values.HasKey<bool>("Code"));
}

TEST_F(RuntimeValueTest, AStoredValueIsDeliveredOnlyAtTheLevelsRelease) {
    values.SetValue("Early", 1);
    values.SetValue("During", 2);
    values.SetValue("Late", 3);
    Listen(this, "Early");
    // This owner dies at the end of the statement, so its delivery must be dropped and 1 is heard
    // once.
    Listen(MakeOwned<Object>().get(), "Early");
    EXPECT_TRUE(heard.empty());
    values.NotifySceneSubscribers();
    // A subscription between the release and ClearTasks still gets its stored value, while "Late"
    // comes after it and gets nothing.
    Listen(this, "During");
    values.ClearTasks();
    Listen(this, "Late");
    Step();
    EXPECT_THAT(heard, ElementsAre(1, 2));

    values.ClearAll();
    values.NotifySceneSubscribers();
    Step();
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_FALSE(values.HasKey<int>("Early"));
}

TEST_F(RuntimeValueTest, AWriteReachesThoseWhoWereThereAtItsStartAndStillAre) {
    Object leaver, stayer, newcomer;
    values.Subscribe<int>("Key", this, [&] {
        // Changes the observers in the middle of a write. The leaver loses its turn and the
        // newcomer has to wait for the next write, which leaves one 5, from the stayer.
        values.Unsubscribe<int>("Key", &leaver);
        Listen(&newcomer, "Key");
    });
    Listen(&leaver, "Key");
    Listen(&stayer, "Key");
    values.SetValue("Key", 5);
    EXPECT_THAT(heard, ElementsAre(5));
}

} // namespace
} // namespace CodeBase::Testing
