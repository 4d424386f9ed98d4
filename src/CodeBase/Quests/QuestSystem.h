#pragma once

#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/Analytics/AnalyticsService.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Quests/QuestData.h"
#include "CodeBase/Quests/QuestView.h"
#include "CodeBase/SceneManagement/SceneLoadService.h"
#include "CodeBase/Settings/SfxService.h"

#include <set>

namespace CodeBase::Quests {

class IQuestSystem : public virtual Interface {
public:
    /// Shows the panel and allows asking for hints.
    virtual void SetActive(bool active) = 0;
    /// True makes hints free of advertisements.
    virtual void SetActiveAdd(bool active) = 0;
    /// Grants a hint unasked.
    virtual void ShowQuestHint() = 0;
    /// A quest that has not been added yet is completed the moment it is.
    virtual void CompleteQuest(const std::string& questID) = 0;
};

class IAddQuestSystem : public virtual Flow::IGraphContext {
public:
    /// Adding an open quest again only moves it to the new location.
    virtual void AddQuest(const QuestData& quest) = 0;
    /// A quest that lies wherever its item does: in the current level.
    virtual void AddItemQuest(QuestData quest, const std::string& itemID) = 0;
};

class ICompleteQuestSystem : public virtual Flow::IGraphContext {
public:
    virtual void CompleteQuest(const std::string& questID) = 0;
};

class IQuestSystemCallbacks : public virtual Interface {
public:
    Event<const std::string&> OnQuestCompleted;
    /// The quest is hinted.
    Event<const std::string&> OnQuestStarted;
};

/// The playthrough's quests, in chains, and the one hint that the player may have at a time.
class QuestSystem : public Input::GameplayActionsListener,
                    public virtual IQuestSystem,
                    public virtual IAddQuestSystem,
                    public virtual ICompleteQuestSystem,
                    public virtual IQuestSystemCallbacks,
                    public virtual Flow::IFlowSystem {
public:
    QuestSystem(QuestViewProxy& view, SceneManagement::ISceneLoadService& scenes, Ad::IRewardedAdHandler& ads,
                Analytics::IAnalyticsService& analytics, Settings::ISfxService& sfx)
        : _view(view), _scenes(scenes), _ads(ads), _analytics(analytics), _sfx(sfx) {}

    void SetActive(bool active) override;
    void SetActiveAdd(bool active) override { _hintsAreFree = active; }
    void ShowQuestHint() override;
    void AddQuest(const QuestData& quest) override;
    void AddItemQuest(QuestData quest, const std::string& itemID) override;
    void CompleteQuest(const std::string& questID) override;
    bool IsQuestCompleted(const std::string& questID) const {
        return std::ranges::count(_completedQuests, questID) > 0;
    }
    /// Shows the hint anew for the level, and tells it of every quest completed so far.
    void OnSceneReady();

    bool IsActive() const { return _active; }

    /// A quest's markers are to be switched on or off.
    Event<const std::string&, bool> OnChangeMarkers;
    /// The quests are shown, or put away while play stops: for a capture, a cutscene, a mini-game or the pause.
    Event<bool> OnChangeActive;

private:
    struct Chain {
        std::string tag;
        std::vector<const QuestData*> openQuests;
    };

    void ShowHint() override;
    Chain& ChainOf(const QuestData& quest);
    void SetLastActiveChainTag(const QuestData& quest);
    void CompleteKnownQuest(const QuestData& quest);
    /// Null when no quest is open.
    const QuestData* SelectQuestForReward() const;
    void HandleRewardedQuest();
    Task<> ShowLocationHint(std::string locationKey);
    void ClearHintPanel();
    void EnableRewardButtonIfNeeded();
    const std::string& CurrentLevel() const { return _scenes.CurrentGameplayScene()->SceneName(); }

    QuestViewProxy& _view;
    SceneManagement::ISceneLoadService& _scenes;
    Ad::IRewardedAdHandler& _ads;
    Analytics::IAnalyticsService& _analytics;
    Settings::ISfxService& _sfx;
    std::map<std::string, QuestData> _questMap; ///< Copies, as a quest outlives the level that added it.
    std::vector<Chain> _chains;
    std::vector<std::string> _completedQuests;
    std::set<std::string> _earlyCompletions;
    std::string _lastActiveChainTag;
    const QuestData* _rewardedQuest = nullptr;
    Task<> _locationLookup;
    std::int64_t _chimedFrame = -1;
    bool _active = false;
    bool _hintsAreFree = false;
};

} // namespace CodeBase::Quests
