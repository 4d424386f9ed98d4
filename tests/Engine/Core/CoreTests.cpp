/*
 * Pins down the behaviour of basic building blocks: references, events, JSON, rotations, curves
 * and the game clock. Most tests need only the values they make themselves. The clock tests step
 * the runtime and count its physics phase, which shows how much game time has really passed.
 */
#include "Engine/Core/Curve.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

using ::testing::HasSubstr;
using Core = EngineTest;

TEST_F(Core, AReferenceTurnsFalseAndRefusesUseWhenItsObjectDies) {
    auto object = MakeOwned<SceneObject>("Lamp");
    const Ref<SceneObject> reference = object.get();
    EXPECT_EQ(reference->Name(), "Lamp");
    object.reset();
    EXPECT_FALSE(reference);
    EXPECT_FALSE(Ref<Object>(reference));
    EXPECT_THAT(FailureOf([&] { reference->Name(); }),
                HasSubstr("SceneObject was used, but the object has been destroyed"));
}

TEST_F(Core, AnEventReachesThoseThatWereThereAtItsStartAndStillAre) {
    Event<int> event;
    std::string calls;
    Object removed;
    auto dying = MakeOwned<Object>();
    // Changes the list of listeners during the call. In round 0 r is removed and d destroyed
    // before their turn, while n joins too late, which gives "az". Round 1 then gives "azn".
    event.Subscribe(this, [&](int round) {
        calls += 'a';
        if (round > 0)
            return;
        event.Unsubscribe(&removed);
        dying.reset();
        event.Subscribe(this, [&] { calls += 'n'; });
    });
    event.Subscribe(&removed, [&] { calls += 'r'; });
    event.Subscribe(dying.get(), [&] { calls += 'd'; });
    event.Subscribe(this, [&] { calls += 'z'; });
    event(0);
    event(1);
    EXPECT_EQ(calls, "azazn");
}

TEST_F(Core, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    // The call is still going through its listeners when the event disappears, so it must stop
    // there and not reach the second one.
    event->Subscribe(this, [&] { event.reset(); });
    event->Subscribe(this, [] { ADD_FAILURE() << "called after the event was destroyed"; });
    (*event)();
}

TEST_F(Core, JsonWritesNumbersBrieflyAndNamesTheLineOfAFault) {
    // A float with a whole value keeps its ".0", which tells it apart from the integer 7.
    EXPECT_EQ(Json(Json::Array{0.1f, 1.0f, 7, "a\"b"}).Dump(), R"([0.1,1.0,7,"a\"b"])");
    const std::pair<std::string, const char*> faults[] = {
        {"{\n\"a\": 1,\n\"a\": 2}", "f.json:3: \"a\" is given twice"},
        {"[1,\n2,,]", "f.json:2: syntax error"},
        {std::string(500, '['), "f.json:1: nested too deeply"},
        {"{\n\"a\": 1.5\n}", "f.json:2: expected a whole number, found 1.5"},
    };
    // The first three texts already fail in Parse. The last is valid JSON and fails only in AsInt,
    // which must still know the line the value came from.
    for (const auto& [text, message] : faults)
        EXPECT_THAT(FailureOf([&] { Json::Parse(text, "f.json").At("a").AsInt(); }), HasSubstr(message));
}

TEST_F(Core, RotationsFollowTheWorldsConventions) {
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(near(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up));
    // Angles come back between 0 and 360, so -20 returns as 340.
    EXPECT_TRUE(near(ToEuler(FromEuler({-20, 200, 35})), {340, 200, 35}));
    // At a pitch of 90 degrees many sets of angles describe the same rotation, so the rotations
    // are compared and not the angles.
    EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler({90, 40, 10}))), FromEuler({90, 40, 10})), 0.1f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), FromEuler({45, 90, 0})), 0.01f);
    // Opposite directions have a zero cross product and so give no axis to turn about; one has to
    // be chosen.
    EXPECT_TRUE(near(FromToRotation(Axis::Up, -Axis::Up) * Axis::Up, -Axis::Up));
}

TEST_F(Core, ACurvePassesThroughItsKeysAndIsLevelBeyondThem) {
    const auto line = ReadValue<Curve>(Json::Parse("[[0, 0], [2, 4]]"));
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(9), 4);
    EXPECT_LT(Curve::EaseInOut().Evaluate(0.25f), 0.2f);
}

TEST_F(Core, FixedStepsFollowGameTimeAndALongFrameIsCapped) {
    int steps = 0;
    GetRuntime().On(Phase::Physics).Subscribe(this, [&] { ++steps; });
    GetRuntime().Step(5);
    // At the fifty steps a second seen in the next test, five seconds would take 250 steps. The
    // cap on the frame leaves 16.
    EXPECT_EQ(steps, 16);
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(steps, 16);
}

// A hold lies on top of the scale, which others may save, set and restore meanwhile.
TEST_F(Core, AHeldClockStandsStillWhateverTheScaleAndGoesOnAtTheScaleLastSet) {
    int steps = 0;
    GetRuntime().On(Phase::Physics).Subscribe(this, [&] { ++steps; });
    // Optionals let the test release each hold at a moment of its own. The clock must stand still
    // until the last one is gone.
    std::optional<Time::Hold> first, second;
    first.emplace();
    second.emplace();
    Time::SetScale(2);
    const double then = Time::Now();
    const double unscaled = Time::UnscaledNow();
    Run(1);
    first.reset();
    Run(1);
    EXPECT_TRUE(Time::IsHeld());
    EXPECT_EQ(Time::Now(), then);
    EXPECT_EQ(steps, 0);
    // Both runs of one second count in unscaled time, though game time has not moved.
    EXPECT_NEAR(Time::UnscaledNow() - unscaled, 2, 0.01);
    EXPECT_EQ(Time::Scale(), 2);

    second.reset();
    Run(1);
    EXPECT_FALSE(Time::IsHeld());
    EXPECT_NEAR(Time::Now() - then, 2, 0.05);
    // One second at the scale of 2 set during the hold makes two game seconds, and so about 100
    // steps.
    EXPECT_NEAR(steps, 100, 2);
}

} // namespace
} // namespace Engine::Testing
