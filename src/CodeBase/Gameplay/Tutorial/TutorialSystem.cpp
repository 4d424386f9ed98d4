/*
 * Steps through the hints by stage: closing one hint moves the stage on, and a different trigger
 * shows each next one. Start shows the movement hint, Tick the reward hint after a countdown, and
 * a graph node the stealth hint through ShowLastHint. Loading has to finish first, because the
 * other steps use the view and the saved record.
 */
#include "CodeBase/Gameplay/Tutorial/TutorialSystem.h"

#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Gameplay {

namespace Keys = Utility::RuntimeConstants::AssetKeys::UI;

TutorialSystem::TutorialSystem(Quests::IQuestSystem& quests, Utility::IPlatformDetector& platform,
                               SaveLoad::ISaveLoadService& saves)
    : PanelOwner(platform.IsMobile() ? Keys::TutorialViewMobile : Keys::TutorialViewPC), _quests(quests),
      _saves(saves) {}

Task<> TutorialSystem::LoadAsync() {
    _tutorialData = co_await _saves.LoadDataAsync<TutorialData>(TutorialData::TutorialConfigKey);
    co_await PanelOwner::LoadAsync();
    View().OnHideCurrentHint.Subscribe(this, &TutorialSystem::HideCurrentHint);
}

void TutorialSystem::Start() {
    _isActive = true;
    // Start runs on each entry into the state, but the first hint is shown once only.
    if (!std::exchange(_isStarted, true))
        ShowTutorialHint();
}

void TutorialSystem::Tick(float deltaTime) {
    // The countdown stands still while the system is inactive, and it is dropped if the stage has
    // moved on.
    if (!_isActive || _stage != Stage::Reward || !_untilRewardHint)
        return;
    *_untilRewardHint -= deltaTime;
    if (*_untilRewardHint <= 0) {
        _untilRewardHint.reset();
        ShowTutorialHint();
    }
}

void TutorialSystem::ShowLastHint() {
    if (_tutorialData->tutorialCompleted)
        return;
    _stage = Stage::Stealth;
    ShowTutorialHint();
}

void TutorialSystem::ShowHint() {
    // Pressed before the reward hint has appeared, the action still advances the stage, so that
    // hint is then skipped.
    if (_isActive && _stage == Stage::Reward)
        HideCurrentHint();
}

void TutorialSystem::ShowTutorialHint() {
    OnHintShowed();
    _hintShowed = true;
    if (_stage == Stage::Movement)
        View().ShowMovementHint();
    else if (_stage == Stage::Reward)
        View().ShowRewardHint();
    else
        View().ShowStealthHint();
}

void TutorialSystem::HideCurrentHint() {
    _hintShowed = false;
    View().HideCurrentHint();
    if (_stage == Stage::Movement) {
        _stage = Stage::Reward;
        _untilRewardHint = 1;
        OnHintHided(false);
    } else if (_stage == Stage::Reward) {
        _stage = Stage::Stealth;
        _quests.ShowQuestHint();
        OnHintHided(true);
    } else {
        _stage = Stage::Completed;
        _tutorialData->tutorialCompleted = true;
        // The save is given only a key, so the record must be changed before this call.
        _saves.SaveDataAsync(TutorialData::TutorialConfigKey);
        OnEnd();
    }
}

} // namespace CodeBase::Gameplay
