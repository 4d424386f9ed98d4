#pragma once

#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"

namespace CodeBase::Flow {

/// Reports once: at the level's start, or when its graph is added to the level.
class OnStartGraph : public ServiceNode<StartContext> {
public:
    void Fire() {
        Service().OnStart.Unsubscribe(this);
        NotifyExecuted();
    }

private:
    void OnContext() override { Service().OnStart.Subscribe(this, &OnStartGraph::Fire); }
};

void RegisterGraphFlow(Runtime& runtime);

} // namespace CodeBase::Flow
