/*
 * Plays the mini-games by feedback: a move reads where things stand in the scene, turns the
 * distance to its goal into stick or pointer input, and repeats until a condition holds. Objects
 * are looked up by path in the running scene, so the matching mini-game must already be open.
 * Kicks and drives also stop waiting once the game leaves its feature state, since the object they
 * watch may then be gone.
 */
#include "Support/Solutions.h"

#include "CodeBase/GameplayFeatures/CombinationLock/LockPart.h"
#include "CodeBase/GameplayFeatures/FeatureState.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects.h"
#include "Engine/UI/Text.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing::Solutions {
namespace {

SceneObject& Find(const std::string& path) {
    return *Bot::Target(path.c_str()).object;
}

bool IsInGame() {
    auto& states = GameTest::InnermostScope().Resolve<Flow::IStateMachine>();
    return static_cast<bool>(states.CurrentState().As<GameplayFeatures::FeatureState>());
}

} // namespace

void AimHookAt(Bot& bot, const char* item) {
    bot.WaitUntil("the hook to be over it", [&] {
        const Vec3 offset = Find(item).Position() - Find("Barb").Position();
        // The push shrinks with the distance: 0.1 off on one axis gives 1.5, and 0.04 gives 0.6.
        bot.Move(Vec2(offset.x, offset.z) * 15.0f);
        return std::hypot(offset.x, offset.z) < 0.04f;
    });
    bot.Halt();
}

void HookAt(Bot& bot, const char* item) {
    AimHookAt(bot, item);
    bot.Press("DropHook");
}

void Dial(Bot& bot, const std::string& code) {
    // Wheel names count from 1, so in "407" the first character sets Wheel1 to 4. A wheel that
    // already shows its digit is not pressed.
    for (std::size_t i = 0; i < code.size(); ++i) {
        const auto wheel = Find(fmt::format("ShedLock/Wheel{}", i + 1)).GetComponent<GameplayFeatures::LockPart>();
        for (int turns = 0; turns < 10 && wheel->GetValue() != code[i] - '0'; ++turns) {
            bot.Press(wheel->Owner());
            bot.Wait(0.3f);
        }
    }
}

void KickAt(Bot& bot, Vec3 point, const std::function<bool()>& isClear) {
    Vec2 pointer(640, 200);
    bot.SetPointer(pointer, true);
    pointer.y += 100;
    for (int frame = 0; frame < 40; ++frame) {
        bot.SetPointer(pointer, true);
        const auto line = Find("AimLine").GetComponent<LineRenderer>();
        const Vec3 near = line->GetPosition(5), far = line->GetPosition(6);
        // Finds where the line crosses the point's depth and moves the pointer by the miss. With
        // near.z 2, far.z 6 and point.z 5 the mix is 0.75, and a miss of 0.1 shifts the pointer by
        // 4.
        pointer += Vec2(point - glm::mix(near, far, (point.z - near.z) / (far.z - near.z))) * 40.0f;
    }
    bot.WaitUntil("a clear shot", isClear);
    bot.SetPointer(pointer, false);
    const auto kicks = Find("Kicks").GetComponent<Text>();
    const std::string kicksLeft = kicks->GetText();
    bot.WaitUntil("the kick's result", [&] { return !IsInGame() || kicks->GetText() != kicksLeft; });
    bot.Wait(1.2f);
}

void KickPastTheKeeper(Bot& bot) {
    const Vec3 target = Find("Penalties/Target").Position();
    // `last` keeps the gap from the previous call, hence `mutable`. A gap going from 0.28 to 0.34
    // passes, while 0.38 to 0.34 fails because the keeper is coming back.
    KickAt(bot, target, [&, last = 0.0f]() mutable {
        const float gap = std::abs(Find("KeeperStand").Position().x - target.x);
        return std::exchange(last, gap) < gap && gap > 0.3f && gap < 0.4f;
    });
}

void DriveTheCourse(Bot& bot) {
    constexpr Vec2 Course[] = {{20.6f, 4.2f},  {19, 5},        {17.3f, 4.2f},  {15.3f, 4.2f},  {14.5f, 3},
                               {15.6f, 1.95f}, {17.5f, 1.95f}, {21.4f, 1.95f}, {23, 1.9f},     {23.8f, 0.6f},
                               {22.8f, -0.7f}, {20, -0.7f},    {18, -1.1f},    {16.4f, -0.4f}, {14.5f, -0.7f}};
    for (const Vec2& point : Course)
        DriveTo(bot, point);
}

void DriveTo(Bot& bot, Vec2 point) {
    bot.WaitUntil(fmt::format("the car to pass ({}, {})", point.x, point.y), [&] {
        // In the car's own space x is the sideways error, so a point straight ahead gives an angle
        // of 0 and no steering.
        const Vec3 ahead = Find("ToyCar").InverseTransformPoint({point.x, 0, point.y});
        bot.Move({std::atan2(ahead.x, ahead.z) * 3, 1});
        return !IsInGame() || std::hypot(ahead.x, ahead.z) < 0.5f;
    });
}

void Spray(Bot& bot, float height) {
    // `x` and `height` are local to the chore, so the drag follows the panel wherever the camera
    // shows it.
    const auto at = [&](float x) {
        return Camera::Main()->WorldToScreenPoint(Find("PaintingChore").TransformPoint({x, height, 0}));
    };
    bot.Drag(at(1.15f), at(-1.15f), 40);
    bot.Step(5);
}

} // namespace CodeBase::Testing::Solutions
