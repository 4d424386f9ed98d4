#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/GameplayFeatures/FeatureView.h"
#include "CodeBase/Settings/SfxService.h"

namespace CodeBase::GameplayFeatures {

class TimerFeatureView : public ProgressPanel {};

/// Shows a bar that fills over a time, and ticks each second while it does. It tells nobody when that is up: a
/// graph waits by itself.
class TimerFeatureSystem : public ResourceManagement::PanelOwner<TimerFeatureView>,
                           public virtual Flow::ITick,
                           public virtual Flow::IGraphContext,
                           public virtual Flow::IFlowSystem {
public:
    explicit TimerFeatureSystem(Settings::ISfxService& sfx) : PanelOwner("TimerFeatureView"), _sfx(sfx) {}

    void Start(float duration);
    void Hide();
    void Tick(float deltaTime) override;

private:
    void ShowProgress() const { View().SetProgress(_startTime > 0 ? _currentTime / _startTime : 1); }

    Settings::ISfxService& _sfx;
    bool _isRunning = false;
    float _startTime = 0;
    float _currentTime = 0;
};

void RegisterTimer(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
