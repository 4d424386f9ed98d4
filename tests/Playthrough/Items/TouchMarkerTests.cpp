/*
 * Plays the house level by touch and turns the player right round at three pitches, counting how
 * often the hint marker's box meets an on-screen control. The mobile flag is set before the level
 * is entered, and the touch bot takes over before the hint is asked for. An advertisement, if one
 * is up, has to be closed before the marker is waited for.
 */
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Quests/QuestMarker.h"
#include "Playthrough/Outskirts/OutskirtsTest.h"

namespace CodeBase::Testing {
namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap: x from 0 to 10
// beside x from 10 to 20 fails at 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// At the start, facing the door, the marker of the torch below used to sit on the stick.
TEST_F(OutskirtsTest, OnATouchScreenAMarkerKeepsOffTheStickAndTheButtons) {
    Subsystem<Platform>().isMobile = true;
    Enter("4.House");
    bot = Bot(Bot::Controls::Touch);
    bot.Tap(Key::I);
    const auto marker = [] {
        for (const auto& each : FindComponents<Quests::QuestMarker>())
            if (each->Owner().IsActiveInHierarchy())
                return each;
        return Ref<Quests::QuestMarker>();
    };
    if (Bot::IsAdvertisementUp()) {
        bot.WaitUntil("the whole countdown", [] { return Find<Text>("Ads/AdCard/Window/Countdown").GetText() == "0"; });
        bot.CloseAdvertisement();
    }
    bot.WaitUntil("a marker", [&] { return static_cast<bool>(marker()); });
    const Vec3 standing = bot.Position();
    int overlaps = 0;
    for (int yaw = 0; yaw < 360; yaw += 15)
        for (const float pitch : {-40.0f, 0.0f, 40.0f}) {
            Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(
                standing, FromEuler({pitch, static_cast<float>(yaw), 0}));
            bot.Step(2);
            for (const char* control :
                 {"MobileInput/StickArea/Ring", "MobileInput/SitButton", "MobileInput/PauseButton"})
                overlaps += Overlap(marker()->ScreenBox(), Find(control).GetComponent<RectTransform>()->ScreenRect());
        }
    EXPECT_EQ(overlaps, 0);
}

} // namespace
} // namespace CodeBase::Testing
