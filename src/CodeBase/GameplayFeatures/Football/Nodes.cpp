/*
 * Lets level graphs start and end the penalty game and go on from its result. The action nodes
 * call the shared FootballSystem, while the result nodes subscribe to its OnWin or OnLose in
 * OnContext and pass on only results for their own pitch.
 */
#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/GameplayFeatures/Football/FootballSystem.h"

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

struct StartFootball : ActionNode, ExposedReferenceNode<FootballComponent>, ServiceNode<FootballSystem> {
    void Run() override { Service().Start(*ResolvedReference()); }
};

struct EndFootball : ActionNode, ServiceNode<FootballSystem> {
    void Run() override { Service().End(); }
};

struct FootballResult : ExposedReferenceNode<FootballComponent>, ServiceNode<FootballSystem> {
    // Nodes for different pitches share one event, so the component's address decides: with nodes
    // for pitches A and B, a win on A runs only A's node.
    void ReportIfOwn(FootballComponent& pitch) {
        if (&pitch == ResolvedReference().Get())
            NotifyExecuted();
    }
};

struct OnFootballWin : FootballResult {
    void OnContext() override { Service().OnWin.Subscribe(this, &FootballResult::ReportIfOwn); }
};

struct OnFootballLose : FootballResult {
    void OnContext() override { Service().OnLose.Subscribe(this, &FootballResult::ReportIfOwn); }
};

} // namespace

void RegisterFootball(Runtime& runtime) {
    runtime.Types()
        .Add<Ball, FootballBallTrigger, FootballComponent, FootballView, StartFootball, EndFootball, OnFootballWin,
             OnFootballLose>();
}

} // namespace CodeBase::GameplayFeatures
