#pragma once

#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::Cutscene {

class CutsceneStart;

/// Knows which of the level's cutscenes is running.
class CutsceneSystem : public virtual Flow::IGraphContext, public virtual Flow::IFlowSystem {
public:
    void CutsceneStarted(CutsceneStart& node);
    /// Ignored unless that cutscene is the running one. After an ending the game stays in the cutscene state.
    void CutsceneEnded(const CutsceneStart& node);
    void Skip();

    Event<bool> OnChangeState;

private:
    Ref<CutsceneStart> _cutsceneStartNode;
};

/// Plays a cutscene in the cutscene state, and reports at once.
class CutsceneStart : public Flow::ActionNode,
                      public Flow::ExposedReferenceNode<CutsceneStarter>,
                      public Flow::ServiceNode<CutsceneSystem> {
public:
    static void Describe(Type<CutsceneStart>& type);

    bool IsEnding() const { return isEnding; }
    void Stop() { ResolvedReference()->Stop(); }

private:
    void Run() override;
    void Ended();

    bool isEnding = false;
};

void RegisterCutscene(Runtime& runtime);

} // namespace CodeBase::Cutscene
