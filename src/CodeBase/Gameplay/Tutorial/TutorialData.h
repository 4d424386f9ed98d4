#pragma once

#include "CodeBase/SaveLoad/ISaveLoadService.h"

namespace CodeBase::Gameplay {

/// The story flag that says the same as the saved record.
inline constexpr const char* TutorialKey = "tutorial-Completed";

struct TutorialData : virtual SaveLoad::ISavedData {
    static constexpr const char* TutorialConfigKey = "TutorialData";

    static void Describe(Type<TutorialData>& type) {
        type.Field("tutorialCompleted", &TutorialData::tutorialCompleted);
    }
    std::string Key() const override { return TutorialConfigKey; }

    bool tutorialCompleted = false;
};

} // namespace CodeBase::Gameplay
