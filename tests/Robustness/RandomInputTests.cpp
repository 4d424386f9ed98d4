/*
 * Plays the game with random device input and checks after each round that the runtime has not
 * stopped, that no error was logged and that the player is still inside the level. A round of
 * `Play` first gets back to normal play, then lets the bot use a random object, then sends a burst
 * of raw input and releases the devices. The choices are drawn from `_random`, so a seed fixes
 * them; the second fixture builds on this and compares whole runs by one number.
 */
#include "CodeBase/Gameplay/Hiding/Hiding.h"
#include "CodeBase/Gameplay/States/MainState.h"
#include "CodeBase/Interactive/InteractiveComponent.h"
#include "CodeBase/Player/PlayerCharacter.h"
#include "Engine/UI/Widgets.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

/// Walks up to things and hammers every device at them.
class Monkey : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr float FrameTime = 1.0f / 30;

    Monkey() : GameTest(GetParam()) { frameTime = FrameTime; }

    // A round is not cut short when the time is up: it can hold 79 inputs of up to 7 frames each,
    // 553 frames or about 18 s, besides the bot's walk. A fatal failure in `RegainControl` returns
    // only from there, so the round goes on and `HasFailure` ends the loop at its next check.
    void Play(float seconds) {
        SCOPED_TRACE(fmt::format("seed {}", GetRuntime().Seed()));
        for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end && !HasFailure();) {
            RegainControl();
            UseSomething();
            for (int count = _random.Range(10, 80); count > 0; --count) {
                Hammer();
                Step(_random.Range(1, 8));
            }
            // Keys and fingers that `Hammer` left down would otherwise still be held while the
            // next round tries to regain control.
            Subsystem<Devices>().ReleaseAll();
            ASSERT_EQ(GetRuntime().Failure(), std::nullopt);
            ASSERT_THAT(TakeErrors(), ::testing::IsEmpty()) << "at " << Time::UnscaledNow() << " s";
            if (FindComponent<Player::PlayerCharacter>())
                ASSERT_TRUE((Bounds{{-30, -2, -30}, {50, 8, 50}}.Contains(Bot::Position()))) << "outside the level";
        }
    }

    /// Where everything is, as one number.
    static double Fingerprint() {
        // The axes weigh differently, so (1, 0, 0) adds 1 and (0, 1, 0) adds 3: coordinates that
        // change places change the sum.
        double sum = 0;
        for (SceneObject* root : Subsystem<SceneManager>().Roots())
            root->ForEach([&](const SceneObject& each) { sum += glm::dot(each.Position(), Vec3(1, 3, 7)); });
        return sum;
    }

    RandomGenerator _random{GetRuntime().Seed()};

private:
    template <class E>
    E Any(E last) {
        // The upper end of an integer range is exclusive, hence the 1. The enum's values have to
        // run from 0 to `last` without gaps.
        return static_cast<E>(_random.Range(0, static_cast<int>(last) + 1));
    }
    Vec2 AnyDirection() { return {_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)}; }
    // Covers the whole screen: with the centre at (640, 360), the direction (-1, 1) gives (0,
    // 720).
    Vec2 AnyPoint() { return Screen::Center() + AnyDirection() * Screen::Center(); }

    void Hammer() {
        auto& devices = Subsystem<Devices>();
        const bool down = _random.Range(0, 2) == 0;
        // Only the chosen entry runs, so a call draws `down`, then the index, then just the
        // numbers that this one action needs.
        const std::function<void()> actions[] = {
            [&] { devices.Send(Any(Key::F4), down); },
            [&] { devices.Tap(Any(Key::F4)); },
            [&] { devices.Send(std::array{Key::W, Key::A, Key::S, Key::D}[_random.Range(0, 4)], down); },
            [&] { devices.Send(MouseButton::Left, down); },
            [&] { devices.Tap(Any(MouseButton::Middle)); },
            [&] { devices.MoveMouseTo(AnyPoint()); },
            [&] { devices.SendScroll(AnyDirection()); },
            [&] { devices.Tap(Any(PadButton::DpadRight)); },
            [&] { devices.Send(Any(Stick::Hat), down ? AnyDirection() : Vec2(0)); },
            [&] { down ? devices.SendTouch(_random.Range(0, 3), AnyPoint()) : devices.LiftTouch(_random.Range(0, 3)); },
        };
        actions[_random.Range(0, static_cast<int>(std::size(actions)))]();
    }

    void UseSomething() {
        RefList<Interactive::InteractiveComponent> things = FindComponents<Interactive::InteractiveComponent>();
        std::erase_if(things, [](const auto& thing) { return !thing->IsActiveAndEnabled(); });
        if (things.empty())
            return;
        SceneObject& thing = things[_random.Range(0, static_cast<int>(things.size()))]->Owner();
        FailureOf([&] { _bot.Use(thing); }); // It may be locked away, or Vantor may get there first.
        // `Use` can throw in the middle of a walk, before it halts, and leave its keys down.
        Subsystem<Devices>().ReleaseAll();
    }

    static Ref<Flow::IState> State() {
        // Stays empty when the lookup throws, which the message in `RegainControl` words as the
        // menu.
        Ref<Flow::IState> state;
        FailureOf([&] { state = Service<Flow::IStateMachine>().CurrentState(); });
        return state;
    }

    /// Does what a player would: presses the button that leads on, backs out, or opens the closet.
    void RegainControl() {
        // Each attempt lasts a second. Odd and even ones differ so that one remedy cannot block
        // another: with a free cursor, even attempts press Escape and odd ones try a button first;
        // in a closet, only odd ones look out.
        for (int attempt = 0; attempt < 60; ++attempt) {
            Run(1);
            if (State().As<Gameplay::MainState>() && !Find("LoadingScreen").IsActiveSelf())
                return;
            if (State().As<Gameplay::HidingState>() && attempt % 2 == 1) {
                LookOutOfTheNearestCloset();
                _bot.Click();
            } else if (Cursor::IsLocked()) {
                Subsystem<Devices>().MoveMouseBy(AnyDirection() * 200.0f);
                _bot.Click();
            } else if (!PressWayOn(attempt)) {
                _bot.Tap(Key::Escape);
            }
        }
        FAIL() << "no way out of " << (State() ? State()->TypeName() : "the menu") << " at " << Time::UnscaledNow()
               << " s";
    }

    /// Whoever has looked round inside a closet turns back to where its doors meet.
    void LookOutOfTheNearestCloset() {
        const SceneObject* nearest = nullptr;
        for (SceneObject* root : Subsystem<SceneManager>().Roots())
            root->ForEach([&](const SceneObject& each) {
                if (each.Name() == "Outside" && (!nearest || glm::distance(each.Position(), Bot::Position()) <
                                                                 glm::distance(nearest->Position(), Bot::Position())))
                    nearest = &each;
            });
        if (nearest)
            _bot.LookAt(nearest->Position() + Vec3(0, 1.4f, 0));
    }

    bool PressWayOn(int attempt) {
        if (attempt % 2 == 0)
            return false;
        // The order is a priority: if "CloseAd" and "Restart" are both shown, "CloseAd" is
        // pressed.
        for (const char* name : {"CloseAd", "Restart", "Continue", "Skip", "Play"})
            for (const Ref<Button>& button : FindComponents<Button>())
                if (button->Owner().Name() == name && button->IsActiveAndEnabled())
                    return _bot.Press(button->Owner()), true;
        return false;
    }

    // The bot steps the runtime itself, so its frame time has to equal the fixture's.
    Bot _bot{Bot::Controls::KeyboardAndMouse, FrameTime};
};

TEST_P(Monkey, TenMinutesOfRandomInputBreakNothing) {
    Boot();
    Play(600);
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, ::testing::Range(1, 7), ::testing::PrintToStringParamName());

class SameSeed : public Monkey {};

TEST_P(SameSeed, AndTheSameInputGiveTheSameRun) {
    std::vector<double> runs;
    // For the parameter 11 the runs use 11, 11 and 12.
    for (const int seed : {GetParam(), GetParam(), GetParam() + 1}) {
        // Settings saved by one run must not reach the next, or equal seeds could start from
        // different states.
        Subsystem<Preferences>().DeleteAll();
        Reopen(seed);
        // Seeded from the parameter and not from `seed`: the third run gets the same random source
        // for its input, and only the runtime's seed differs.
        _random = RandomGenerator(TestSeed(GetParam()));
        Boot();
        Play(90);
        runs.push_back(Fingerprint());
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

INSTANTIATE_TEST_SUITE_P(Seed, SameSeed, ::testing::Values(11), ::testing::PrintToStringParamName());

} // namespace
} // namespace CodeBase::Testing
