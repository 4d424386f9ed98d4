/*
 * Runs the timer bar and its ticking sound. Start resets the time and shows the panel, Tick moves
 * the bar on, and Hide stops both, whether a graph calls it or the time is up.
 */
#include "CodeBase/GameplayFeatures/Timer/TimerFeatureSystem.h"

#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

struct StartTimer : ActionNode, ServiceNode<TimerFeatureSystem> {
    static void Describe(Type<StartTimer>& type) { type.Base<BaseNode>().Field("time", &StartTimer::time); }

    void Run() override { Service().Start(time); }

    float time = 0;
};

struct StopTimer : ActionNode, ServiceNode<TimerFeatureSystem> {
    void Run() override { Service().Hide(); }
};

} // namespace

void TimerFeatureSystem::Start(float duration) {
    _isRunning = true;
    _startTime = duration;
    _currentTime = 0;
    View().Show();
    // A duration of 0 shows a full bar, and the next Tick hides it.
    ShowProgress();
    _sfx.PlaySfxAsync(Settings::SfxType::TimerTick);
}

void TimerFeatureSystem::Hide() {
    _isRunning = false;
    View().Hide();
}

void TimerFeatureSystem::Tick(float deltaTime) {
    if (!_isRunning)
        return;
    // Kept to see whether a whole second was passed: going from 0.9 to 1.1 ticks, from 1.1 to 1.3
    // doesn't.
    const float before = _currentTime;
    _currentTime += deltaTime;
    ShowProgress();
    // The end is checked first, so it makes no sound: a 3 s timer ticks at 0, from Start, then at
    // 1 and 2.
    if (_currentTime >= _startTime)
        Hide();
    else if (std::floor(_currentTime) > std::floor(before))
        _sfx.PlaySfxAsync(Settings::SfxType::TimerTick);
}

void RegisterTimer(Runtime& runtime) {
    runtime.Types().Add<TimerFeatureView, StartTimer, StopTimer>();
}

} // namespace CodeBase::GameplayFeatures
