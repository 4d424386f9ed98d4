/*
 * Play time is measured from Construct to the first ending and added to a record that outlives the
 * level. EndEnding shows the panel at once, while the game over and the isolated scene first write
 * the record and leave the panel for later. Both ways compute the time through Elapsed, which
 * stops the clock on its first call. The panel's two buttons lead out through Leave.
 */
#include "CodeBase/Gameplay/Endings/EndingSystem.h"

#include "CodeBase/Gameplay/States/LevelState.h"

namespace CodeBase::Gameplay {
namespace {

using SceneManagement::ISceneLoadService;

/// Never entered: an ending leaves the level in the state it is in.
class EndingState : public LevelState {
public:
    Task<> Enter() override { return {}; }
    Task<> Exit() override { return {}; }
};

} // namespace

void EndingNodeData::Describe(Type<EndingNodeData>& type) {
    type.Field("endingKey", &EndingNodeData::endingKey)
        .Field("endingIndex", &EndingNodeData::endingIndex)
        .Field("isolatedScene", &EndingNodeData::isolatedScene)
        .Field("sceneConfig", &EndingNodeData::sceneConfig)
        .Field("endingSprite", &EndingNodeData::endingSprite);
}

void EndingSystem::Construct() {
    _panel.View().OnLoadMainMenu().Subscribe(this, [this] { Leave(&ISceneLoadService::LoadMainMenuAsync); });
    _panel.View().OnRestart().Subscribe(this, [this] { Leave(&ISceneLoadService::LoadGameplayCoreAsync); });

    // The registry and this object share one record through the pointer, so later writes to it
    // need no second SetValue. A record left by an earlier scene is taken up again with its time.
    _record = _values.TryGetValue<decltype(_record)>(PersistentEndingData::Key).value_or(nullptr);
    if (!_record) {
        _record = std::make_shared<PersistentEndingData>();
        _values.SetValue(PersistentEndingData::Key, _record);
    }
    _start = Stopwatch::now();
}

float EndingSystem::Elapsed() {
    // The first call fixes the stop time and later calls reuse it, so time spent in a cutscene or
    // on the panel is not counted.
    _stop = _stop.value_or(Stopwatch::now());
    return std::chrono::duration<float>(*_stop - _start).count();
}

void EndingSystem::Record(Utility::LocalizedStringWrapper text, int endingIndex) {
    *_record = {text, _record->time + Elapsed(), EndingsCount, endingIndex};
    // Moves the counted time out of Elapsed. After 90 seconds of play the record holds 90 and
    // Elapsed gives 0, so a later EndEnding shows 90 and not 180.
    _start = *_stop;
}

Task<> EndingSystem::MarkCompleted(int endingIndex) {
    return _progress.MarkLevelCompleted(_scenes.CurrentGameplayScene()->SceneName(), endingIndex);
}

void EndingSystem::EndEnding(const EndingNodeData& data) {
    const float time = _record->time + Elapsed();
    MarkCompleted(data.endingIndex);
    _panel.View().Construct(data.endingKey, time, EndingsCount, data.endingIndex, data.endingSprite);
    _panel.View().Show();
}

void EndingSystem::LoadGameOverCutscene() {
    Record({"Endings", "GameOver"}, GameOverIndex);
    OnEnd();
}

Task<> EndingSystem::LoadIsolatedScene(EndingNodeData data) {
    Record(data.endingKey, data.endingIndex);
    // Must come before the load, because MarkCompleted takes the level's name from the current
    // gameplay scene.
    co_await MarkCompleted(data.endingIndex);
    // The load ends this playthrough and its graphs, so the runtime keeps the configuration.
    struct Isolated : virtual Object {
        SceneManagement::SceneConfig scene;
    };
    co_await _scenes.LoadSingleSceneAsync(Subsystem<Isolated>().scene = data.sceneConfig, false);
}

Task<> EndingSystem::Leave(Task<> (ISceneLoadService::*load)()) {
    // Both buttons share this flag, so a second click during the interstitial starts neither
    // another one nor another load.
    if (std::exchange(_isLeaving, true))
        co_return;
    co_await _interstitials.ShowInterstitial();
    (_scenes.*load)();
}

void EndingInstaller::Register(ContainerBuilder& builder) {
    builder.Register<EndingViewProxy>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
    builder.Register<EndingSystem>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
}

void EndingSceneInstaller::Register(ContainerBuilder& builder) {
    builder.Register<EndingState>(Lifetime::Singleton).AsImplementedInterfaces();
}

} // namespace CodeBase::Gameplay
