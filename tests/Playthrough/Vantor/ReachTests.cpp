#include "Playthrough/Vantor/VantorTest.h"

namespace CodeBase::Testing {
namespace {

/// The player waits in his sight across a flight of steps or by a door to another level. Both places are given
/// from a mark of the level, in the mark's own axes.
struct Stage {
    const char* name;
    const char* level;
    const char* mark;
    Vec3 player;
    Vec3 vantor;
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

class Reach : public VantorTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(Reach, HeGetsToAPlayerWhoWaitsThere) {
    const Stage& stage = GetParam();
    Enter(stage.level, Normal);
    bot.WaitUntil("him to start work", [] { return !HisWork().empty(); }, 60);
    const SceneObject& mark = Find(stage.mark);
    PutPlayer(mark.TransformPoint(stage.player));
    Vantor().Agent().SetEnabled(true);
    Vantor().Agent().Warp(mark.TransformPoint(stage.vantor));
    Vantor().FacePlayer();
    AwaitState(State::Pursuit, 1);
    const bool caught = RunUntil([] { return Vantor().Detector().IsPlayerCaught(); }, 6);
    EXPECT_TRUE(caught) << fmt::format("He is in {} at ({:.2f}, {:.2f}, {:.2f})", EnumName(HisState()), HisPosition().x,
                                       HisPosition().y, HisPosition().z);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Reach,
    ::testing::Values(Stage{"OnTheCellarLanding", "Basement", "EntranceFromHouse", {0, 0, 0.3f}, {3.2f, -0.9f, 2.2f}},
                      Stage{"UpTheStairs", "4.House", "StairsBottom", {0, 3.2f, 6.2f}, {0, 0, 0}},
                      Stage{"DownTheStairs", "4.House", "StairsBottom", {0, 0, 0}, {0, 3.2f, 6.4f}},
                      Stage{"ByTheCellarDoor", "4.House", "EntranceFromBasement", {0, 0, 0}, {-1.5f, 0, 2}},
                      Stage{"ByTheBackDoor", "4.House", "EntranceFromYard", {0, 0, 0}, {1.5f, 0, 3}},
                      Stage{"ByTheYardDoor", "Yard", "EntranceFromHouse", {0, 0, 0}, {0, 0, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace CodeBase::Testing
