#pragma once

#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "Engine/UI/Text.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {

/// The yard and the basement, by default on the difficulty at which Vantor leaves the player alone.
class OutskirtsTest : public GameTest {
protected:
    void Enter(const std::string& level, int difficulty = 0) {
        Subsystem<Preferences>().SetString("DifficultyData", fmt::format(R"({{"difficultyID": {}}})", difficulty));
        Boot(level);
        bot.Wait(1);
    }

    /// Uses a door to another level, and waits until the player can act at that entrance.
    void GoThrough(const char* door, const char* entrance) {
        bot.Use(door);
        bot.WaitUntil(entrance, [&] {
            const Ref<SceneObject> place = FindObject(entrance);
            return place && !FindObject(door) && glm::distance(place->Position(), Find("Player").Position()) < 0.1f;
        });
        WaitForLoading();
        bot.Wait(1);
    }

    /// The message at the bottom of the screen, if one shows.
    static std::string Said() {
        const Ref<SceneObject> message = FindObject("MessageView/Toast/Message");
        return message && message->IsActiveInHierarchy() ? message->GetComponent<Text>()->GetText() : "";
    }

    static bool IsSet(const std::string& flag) {
        return Service<DataStorage::IRuntimeValueRegistry>().TryGetValue<bool>(flag).value_or(false);
    }

    Bot bot;
};

} // namespace CodeBase::Testing
