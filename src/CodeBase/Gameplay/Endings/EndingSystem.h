#pragma once

#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Gameplay/Endings/EndingView.h"
#include "CodeBase/Progress/ProgressService.h"
#include "CodeBase/SceneManagement/SceneLoadService.h"

#include <chrono>

namespace CodeBase::Gameplay {

/// The result of the playthrough, kept in the runtime values for the scenes that follow it.
struct PersistentEndingData {
    static constexpr const char* Key = "PersistentEndingData";

    Utility::LocalizedStringWrapper endingKey;
    float time = 0;
    int endingsCount = 0;
    int endingIndex = 0;
};

struct EndingNodeData {
    static void Describe(Type<EndingNodeData>& type);

    Utility::LocalizedStringWrapper endingKey;
    int endingIndex = 0;
    bool isolatedScene = false;
    SceneManagement::SceneConfig sceneConfig;
    Ref<Texture> endingSprite;
};

/// Records the ending that a playthrough reaches and shows its panel.
class EndingSystem : public Flow::Constructed, public virtual Flow::IGraphContext, public virtual Flow::IFlowSystem {
public:
    static constexpr int EndingsCount = 7;
    static constexpr int GameOverIndex = 7;

    EndingSystem(SceneManagement::ISceneLoadService& scenes, EndingViewProxy& panel,
                 DataStorage::IRuntimeValueRegistry& values, Ad::IInterstitialHandler& interstitials,
                 Progress::IProgressService& progress)
        : _scenes(scenes), _panel(panel), _values(values), _interstitials(interstitials), _progress(progress) {}

    void Construct() override;
    void StartEnding() { OnEnterEndingState(); }
    void EndEnding(const EndingNodeData& data);
    /// Records the game over; the level's own graph plays it and shows the panel.
    void LoadGameOverCutscene();
    /// Plays the ending in a scene of its own.
    Task<> LoadIsolatedScene(EndingNodeData data);

    Event<> OnEnterEndingState;
    /// The game is over.
    Event<> OnEnd;

private:
    using Stopwatch = std::chrono::steady_clock;

    /// The play time that is not in the record yet.
    float Elapsed();
    void Record(Utility::LocalizedStringWrapper text, int endingIndex);
    Task<> MarkCompleted(int endingIndex);
    Task<> Leave(Task<> (SceneManagement::ISceneLoadService::*load)());

    SceneManagement::ISceneLoadService& _scenes;
    EndingViewProxy& _panel;
    DataStorage::IRuntimeValueRegistry& _values;
    Ad::IInterstitialHandler& _interstitials;
    Progress::IProgressService& _progress;
    std::shared_ptr<PersistentEndingData> _record;
    Stopwatch::time_point _start;
    std::optional<Stopwatch::time_point> _stop;
    bool _isLeaving = false;
};

class EndingInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

class EndingSceneInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterEndings(Runtime& runtime);

} // namespace CodeBase::Gameplay
