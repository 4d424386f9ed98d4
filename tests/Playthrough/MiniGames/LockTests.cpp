/*
 * Plays the keypad, the turnable trophy and the wheel lock from finding a code to using it, then
 * checks a bad stored combination and the waiting timer. The Locks tests run by mouse and by
 * touch, while the last two need no such choice and use the plain fixture. Codes are read from the
 * notes in the running game, not written into the tests, so a code that differs from game to game
 * still fits.
 */
#include "CodeBase/GameplayFeatures/CombinationLock/LockComponent.h"
#include "CodeBase/GameplayFeatures/ObjectInspection/ObjectInspectionSystem.h"
#include "CodeBase/GameplayFeatures/Timer/TimerFeatureSystem.h"
#include "Playthrough/MiniGames/MiniGameTest.h"
#include "Support/ClipListener.h"

namespace CodeBase::Testing {
namespace {

using namespace GameplayFeatures;

struct Locks : MouseOrTouchTest {
    // Finds the keys by name, so '7' presses "MainDoorLock/Key7".
    void Type(const std::string& digits) {
        for (const char digit : digits)
            bot.Press(Find(std::string("MainDoorLock/Key") + digit));
    }
};
INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, Locks, ::testing::Bool());

TEST_P(Locks, TheCodeOnHisDeskOpensTheFrontDoorAndEndsTheGame) {
    Play("4.House");
    CallHimFromHisDesk();
    const std::string code = ReadCode("CodeNote");
    // An assertion that stops the test, because the typing further down counts on four digits.
    ASSERT_EQ(code.size(), 4u);
    EXPECT_EQ(ReadCode("CodeNote"), code) << "a note that was put down can be read again";

    // Keys pressed while the view still flies in to the keypad go nowhere.
    bot.Use("MainDoorLock/Cover");
    // Begin would also wait for the camera, so the state alone is awaited here and the key is
    // pressed during the flight.
    bot.WaitUntil("feature mode", IsIn<GameplayFeatures::FeatureState>, 1);
    bot.Press("MainDoorLock/Key8");
    EXPECT_EQ(DigitsIn("MainDoorLock", "Digits"), "");
    bot.Wait(0.7f);
    const ClipListener buzz("sounds/sfx/KeypadWrong.ogg");
    const auto ink = [] { return Shown("MainDoorLock", "Digits")->GetComponent<Text>()->GetColor(); };
    // Taken before a digit is typed, as the colour that the wrong code's is compared with.
    const Color typing = ink();
    Type("00005");
    EXPECT_EQ(DigitsIn("MainDoorLock", "Digits"), "0000");
    EXPECT_EQ(buzz.times, 1) << "the fourth wrong digit buzzes, and the fifth goes nowhere";
    EXPECT_NE(ink(), typing) << "a wrong code shows in a colour of its own";
    Leave();
    EXPECT_FALSE(Flag("MainDoorUnlocked"));

    Begin("MainDoorLock/Cover");
    // This key takes back the last digit: the four zeros kept from the last visit become three,
    // and the text returns to its typing colour.
    bot.Press("MainDoorLock/KeyEnter");
    EXPECT_EQ(DigitsIn("MainDoorLock", "Digits"), "000");
    EXPECT_EQ(ink(), typing);
    // Without this the three zeros left would join the code's first digit and make another wrong
    // code, which would buzz a second time.
    bot.Press("MainDoorLock/KeyClear");
    Type(code);
    EXPECT_EQ(buzz.times, 1);
    bot.WaitUntil("the ending", [] { return Find("EndingView").IsActiveSelf(); }, 40);
}

TEST_P(Locks, TheTrophyShowsTheShedsCodeAndAlwaysGoesHome) {
    Play("4.House");
    SceneObject& trophy = Find("ShedCodeTrophy");
    const Vec3 home = trophy.Position();
    Begin(trophy);
    // The trophy is turned before it is put down, so that its way home starts from a changed pose.
    bot.Drag(Screen::Center(), Screen::Center() + Vec2(0, 200));
    Leave();
    EXPECT_LT(glm::distance(trophy.Position(), home), 0.001f);

    Begin(trophy);
    const Vec3 view = Camera::Main()->Owner().Forward();
    // The dot product is near 0 while the trophy stands upright before the camera, and 1 when its
    // top points straight away and its underside faces the player.
    EXPECT_LT(glm::dot(trophy.Up(), view), 0.1f);
    // Tips the trophy until its up axis is within about 26 degrees of the view, since the cosine
    // of that angle is 0.9. Twelve drags are the limit, so a trophy that does not turn fails the
    // check below instead of looping on.
    for (int drags = 0; drags < 12 && glm::dot(trophy.Up(), view) < 0.9f; ++drags)
        bot.Drag(Screen::Center(), Screen::Center() + Vec2(0, 200));
    EXPECT_GT(glm::dot(trophy.Up(), view), 0.9f);
    const auto stored = Service<DataStorage::IRuntimeValueRegistry>().TryGetValue<std::vector<int>>("ShedCode");
    EXPECT_EQ(DigitsIn("ShedCodeTrophy", "Code"), Password{stored.value()}.Digits());

    AskToLeave();
    // Stops partway through the trophy's return. The assertion proves that it is still away from
    // home, without which the rest would test nothing.
    bot.Wait(0.15f);
    ASSERT_GT(glm::distance(trophy.Position(), home), 0.01f);
    auto& inspection = Service<ObjectInspectionSystem>();
    // Inspected again in mid-return, the trophy must keep its first home and not take the point it
    // was picked up from as the new one.
    inspection.InspectObject(*trophy.GetComponent<ObjectInspectionComponent>());
    bot.Wait(0.5f);
    inspection.EndInspection();
    WaitForControl();
    EXPECT_LT(glm::distance(trophy.Position(), home), 0.001f);
}

TEST_P(Locks, TheNoteByThePondOpensTheWheelLock) {
    Play("Yard");
    std::string code;
    // Notes that are switched off are skipped, and the digits of the others are joined in this
    // order to make up the four.
    for (const char* note : {"PondNote1", "PondNote2", "PondNote3"})
        if (Find(note).IsActiveSelf())
            code += ReadCode(note);
    ASSERT_EQ(code.size(), 4u);

    // Quick taps each turn the wheel a step: ten of them bring it round to where it started, and it rests there.
    Begin("ShedLock/Cover");
    SceneObject& first = Find("ShedLock/Wheel1");
    const int start = first.GetComponent<LockPart>()->GetValue();
    const Quat rest = first.LocalRotation();
    int steps = 0;
    // Counts the turns that the wheel itself reports. The value alone would not do, as it is the
    // same after no turns as after ten.
    first.GetComponent<LockPart>()->OnInteracted.Subscribe(this, [&](LockPart&, int) { ++steps; });
    for (int tap = 0; tap < 10; ++tap)
        bot.Press(first);
    // Lets the last turn finish, so that the rotation is compared at rest.
    bot.Wait(0.3f);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(first.GetComponent<LockPart>()->GetValue(), start);
    EXPECT_LT(Angle(first.LocalRotation(), rest), 0.5f);
    Leave();
    Begin("ShedLock/Cover");
    for (std::size_t i = 0; i < code.size(); ++i) {
        SceneObject& wheel = Find(fmt::format("ShedLock/Wheel{}", i + 1));
        // Ten turns are a full round, so a value that cannot be reached ends the loop. Subtracting
        // '0' turns the character '7' into the number 7.
        for (int turns = 0; turns < 10 && wheel.GetComponent<LockPart>()->GetValue() != code[i] - '0'; ++turns) {
            // Checked before each press, so the lock may open on the press that completes the code
            // and no sooner.
            EXPECT_FALSE(Flag("ShedLockOpened"));
            bot.Press(wheel);
            bot.Wait(0.3f);
        }
    }
    WaitForControl();
    EXPECT_TRUE(Flag("ShedLockOpened"));
    EXPECT_THAT(Said(), testing::HasSubstr("still wants its key"));
}

using StoredCombination = MiniGameTest;

TEST_F(StoredCombination, OneThatIsNoneOfThePasswordsIsAnErrorNamingTheKey) {
    Play("4.House");
    auto& values = Service<DataStorage::IRuntimeValueRegistry>();
    // Two digits that match no password of the lock. Init must fail, and its message must hold the
    // key in quotes.
    values.SetValue("ShedCode", std::vector{1, 1});
    EXPECT_THAT(FailureOf([&] { Find<LockComponent>("ShedCodeTrophy").Init(values); }),
                ::testing::HasSubstr("\"ShedCode\""));
}

using Timer = MiniGameTest;

TEST_F(Timer, FillsAndHidesItselfAndADurationOfZeroIsFull) {
    Play("4.House");
    auto& timer = Service<TimerFeatureSystem>();
    const ClipListener tick("sounds/sfx/TimerTick.ogg");
    timer.Start(2);
    // Sixty steps make a second, so 61 take the two-second timer just past its half, and the
    // second 61 just past its end.
    Step(61);
    const auto shown = [] { return Shown("TimerFeatureView", "Progress")->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(shown(), "Waiting: 50%");
    // The timer does not advance between the two readings, so the new text can come only from the
    // change of language.
    Utility::LocalizationExtensions::SetLocaleByIndex(1);
    EXPECT_EQ(shown(), "Ожидание: 50\u00a0%") << "written anew in the new language";
    Step(61);
    EXPECT_FALSE(timer.View().IsShown());
    EXPECT_EQ(tick.times, 2) << "a tick as each second begins";
    // There is no time to divide by here, and the progress must still read 100.
    timer.Start(0);
    EXPECT_EQ(DigitsIn("TimerFeatureView", "Progress"), "100");
}

} // namespace
} // namespace CodeBase::Testing
