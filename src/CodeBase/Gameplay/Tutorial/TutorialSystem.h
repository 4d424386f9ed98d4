#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Gameplay/Tutorial/TutorialData.h"
#include "CodeBase/Gameplay/Tutorial/TutorialView.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Quests/QuestSystem.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"

namespace CodeBase::Gameplay {

/// The three hints of a first game: how to move, a second later how to ask for help, and how to stay unseen when the
/// level's graph says so.
class TutorialSystem : public ResourceManagement::PanelOwner<TutorialView>,
                       public Input::GameplayActionsListener,
                       public virtual Flow::ITick,
                       public virtual Flow::IGraphContext {
public:
    TutorialSystem(Quests::IQuestSystem& quests, Utility::IPlatformDetector& platform,
                   SaveLoad::ISaveLoadService& saves);

    Event<> OnHintShowed;
    /// With whether the quest panel is due.
    Event<bool> OnHintHided;
    Event<> OnEnd;

    Task<> LoadAsync() override;
    void Tick(float deltaTime) override;

    /// The first call shows the first hint.
    void Start();
    void End() { _isActive = false; }
    /// Does nothing once the tutorial is complete.
    void ShowLastHint();
    void SetActiveView(bool active) const { active&& _hintShowed ? View().Show() : View().Hide(); }

    bool HintShowed() const { return _hintShowed; }
    bool NeedQuestSystem() const { return _stage == Stage::Stealth; }

private:
    enum class Stage { Movement, Reward, Stealth, Completed };

    void ShowHint() override;
    void ShowTutorialHint();
    void HideCurrentHint();

    Quests::IQuestSystem& _quests;
    SaveLoad::ISaveLoadService& _saves;
    std::shared_ptr<TutorialData> _tutorialData;
    Stage _stage = Stage::Movement;
    std::optional<float> _untilRewardHint;
    bool _hintShowed = false;
    bool _isStarted = false;
    bool _isActive = false;
};

} // namespace CodeBase::Gameplay
