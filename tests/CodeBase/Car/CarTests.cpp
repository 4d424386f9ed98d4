/*
 * Drives the toy car at a crate's corner from several headings and offsets and checks whether it
 * slides past or stops. Each Approach fixes the start position, the car is driven for 240 frames,
 * and its final speed and distance from the crate decide the outcome.
 */
#include "CodeBase/GameplayFeatures/CarControl/CarComponent.h"
#include "Support/GameTest.h"

#include <fmt/format.h>

namespace CodeBase::GameplayFeatures {
namespace {

struct Approach {
    float heading; ///< Degrees from straight at the crate's front.
    float miss;    ///< How far right of the car's middle the crate's corner comes.
    bool getsPast;
};

class CarTest : public Testing::GameTest, public testing::WithParamInterface<Approach> {};

// A crate's corner that the car meets off the middle of its nose turns it aside; met in the middle, it stops the car.
TEST_P(CarTest, GlancesOffACornerUnlessItMeetsItHeadOn) {
    const auto [heading, miss, getsPast] = GetParam();
    // The crate is 0.5 wide and centred on (0, 0.25, 2), so its near left corner is at x -0.25, z
    // 1.75.
    const Vec3 corner(-0.25f, 0, 1.75f);
    const Vec3 forward = AngleAxis(heading, Axis::Up) * Axis::Forward;
    // Backs off 2.75 from the corner and shifts to the left by miss. With heading 0 and miss 0.12
    // the car starts at (-0.37, 0, -1), and the corner is 0.12 right of its middle.
    const Vec3 start = corner - forward * 2.75f - glm::cross(Axis::Up, forward) * miss;
    LoadObjects(fmt::format(R"([
        {{"name": "Ground", "position": [0, -0.5, 0], "components": {{"BoxCollider": {{"size": [40, 1, 40]}}}}}},
        {{"name": "Crate", "position": [0, 0.25, 2], "components": {{"BoxCollider": {{"size": [0.5, 0.5, 0.5]}}}}}},
        {{"name": "Car", "template": "templates/ToyCar.json", "position": [{}, 0, {}], "rotation": [0, {}, 0]}}])",
                            start.x, start.z, heading));
    auto& car = Find<CarComponent>("Car");
    for (int frame = 0; frame < 240; ++frame) {
        car.Drive({0, 1}, frameTime);
        Step();
    }
    const float speed = glm::length(Find<Rigidbody>("Car").Velocity());
    const float fromCrate = glm::distance(Find("Car").Position(), Find("Crate").Position());
    if (getsPast) {
        EXPECT_GT(speed, 2) << "from the crate: " << fromCrate;
        EXPECT_GT(fromCrate, 2);
    } else {
        EXPECT_LT(speed, 0.1f);
        EXPECT_LT(fromCrate, 0.8f);
    }
}

// GoogleTest takes only letters, digits and underscores in these names, hence centimetres and a
// word for the side: {45, -0.12} becomes At45Degrees12cmLeft. A fractional heading would put a
// point into the name.
std::string NameOf(const testing::TestParamInfo<Approach>& info) {
    const float miss = info.param.miss;
    return fmt::format("At{}Degrees{}cm{}", info.param.heading, std::abs(miss) * 100,
                       miss > 0   ? "Right"
                       : miss < 0 ? "Left"
                                  : "");
}

INSTANTIATE_TEST_SUITE_P(Approaches, CarTest,
                         testing::Values(Approach{0, 0.12f, true}, Approach{30, 0.1f, true}, Approach{45, 0.1f, true},
                                         Approach{30, -0.1f, true}, Approach{45, -0.12f, true}, Approach{0, 0, false},
                                         Approach{30, 0, false}),
                         NameOf);

} // namespace
} // namespace CodeBase::GameplayFeatures
