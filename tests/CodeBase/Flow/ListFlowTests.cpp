/*
 * Runs small node graphs, written as JSON, on one object and checks their effects through debug
 * output, story flags and the object itself. The fixture stores the nodes as an asset, then starts
 * a level whose object points to that asset and has itself as the only reference. Each test then
 * drives the graph with time, flag writes or manual signals, and reads the debug words in the
 * order in which they were written. The last three tests look at the text of the errors that a
 * graph raises when it starts or while it ticks.
 */
#include "CodeBase/Flow/List/FlowGraphSystem.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "ScriptTest.h"

namespace CodeBase::Testing {
namespace {

using testing::HasSubstr;

class ListFlowTest : public ScriptTest<Flow::SceneFlowInstaller, Flow::IFlowGraphSystem> {
protected:
    /// The nodes know their object, which has a manual start and a lid, as "self".
    void StartGraph(const std::string& nodes) {
        // The asset is stored first because the level loaded below names it. The caller passes the
        // members of "nodes" without the outer braces, which are added here.
        Put("List.json", R"({"$type": "FlowGraphAsset", "nodes": {)" + nodes + "}}");
        StartLevel(R"({"name": "Script", "components": {"ManualStartFlowComponent": {}, "DualStateInteractor": {},
            "FlowComponent": {"graphAsset": "List.json", "references": {"self": "."}}}})");
    }
};

TEST_F(ListFlowTest, RunsDepthFirstAndWaitsForDelaysAndTweens) {
    StartGraph(R"("OnStartNode": {"children": ["b", "c", "missing", "wait"]},
        "DebugLogNode:b": {"debugMessage": "B", "children": "d"},
        "DebugLogNode:c": {"debugMessage": "C"},
        "DebugLogNode:d": {"debugMessage": "D"},
        "PlayAudioNode:missing": {"blackboardKey": "self", "children": "c"},
        "DelayNode:wait": {"delay": 1, "children": "turn"},
        "TweenRotationNode:turn": {"blackboardKey": "self", "toEuler": [0, 90, 0], "children": "hide"},
        "SetActiveObjectNode:hide": {"blackboardKey": "self"})");
    // The order shows the walk: b writes B and runs its child d before c has its turn. The node
    // "missing" finds no audio on the object and still runs its child, hence the second C.
    EXPECT_EQ(TakeTrace(), "B D C C");
    // One second of delay and the turn that follows end between 1.9 s and 2.1 s, so the object is
    // still active here and hidden after the next 0.2 s.
    Run(1.9f);
    EXPECT_TRUE(Find("Script").IsActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(Find("Script").IsActiveSelf());
    EXPECT_NEAR(Find("Script").Forward().x, 1, 1e-4f);
}

TEST_F(ListFlowTest, WhenAllWaitsForEveryParentsLatestReportToBeTrue) {
    StartGraph(R"("ValueChangedNode:a": {"key": "A", "trueNodes": "all", "falseNodes": "all"},
        "ValueChangedNode:b": {"key": "B", "trueNodes": "all", "falseNodes": "all"},
        "WhenAllNode:all": {"children": "set"},
        "SetBoolValueNode:set": {"key": "Done", "value": true, "children": "get"},
        "GetBoolValueNode:get": {"key": "Done", "trueNodes": "say"},
        "DebugLogNode:say": {"debugMessage": "both"})");
    // With A false and B true the latest reports disagree, so nothing is written. A turning true
    // completes the pair, and repeating that write must not give a second "both".
    Flags().SetValue("A", false);
    Flags().SetValue("B", true);
    EXPECT_EQ(TakeTrace(), "");
    Flags().SetValue("A", true);
    Flags().SetValue("A", true);
    EXPECT_EQ(TakeTrace(), "both");
}

TEST_F(ListFlowTest, ATwinReportsItsObjectsEventsUntilItsGraphIsRemoved) {
    StartGraph(R"("OnManualStartNode": {"blackboardKey": "self", "children": "lid"},
        "DualStateInteractionNode:lid": {"blackboardKey": "self", "closed": "if", "opened": "if"},
        "IfNode:if": {"trueNodes": "up", "falseNodes": "down"},
        "DebugLogNode:up": {"debugMessage": "up"}, "DebugLogNode:down": {"debugMessage": "down"})");
    Signal("Script");
    Signal("Script");
    // The interactor outlives its graph's registration. Opening it afterwards would add a third
    // word to the trace if the twin still listened to it.
    Graphs().Unregister(Find<Flow::FlowComponent>("Script"));
    Find<Interactive::DualStateInteractor>("Script").Open(false);
    EXPECT_EQ(TakeTrace(), "up down");
}

TEST_F(ListFlowTest, ACircleIsAnErrorThatNamesTheGraph) {
    EXPECT_THAT(
        FailureOf([&] { StartGraph(R"("OnStartNode": {"children": "if"}, "IfNode:if": {"trueNodes": "if"})"); }),
        HasSubstr("List.json on Script, node if: the graph runs in a circle"));
}

TEST_F(ListFlowTest, AFailureNamesOnlyTheNodeThatFailed) {
    StartGraph(R"("OnStartNode": {"children": "wait"}, "DelayNode:wait": {"delay": 1, "children": "if"},
        "IfNode:if": {"trueNodes": "broken"}, "InvokeFlowNode:broken": {})");
    // Ticking by hand lets the error reach FailureOf, and one tick of 2 s passes the 1 s delay at
    // once. StartsWith makes sure that "wait" and "if", which led to the broken node, are not put
    // in front of it.
    EXPECT_THAT(FailureOf([&] { dynamic_cast<Flow::ITick&>(Graphs()).Tick(2); }),
                testing::StartsWith("List.json on Script, node broken: "));
}

TEST_F(ListFlowTest, RefusesNodesOfTheGraphFlow) {
    EXPECT_THAT(FailureOf([&] { StartGraph(R"("Delay": {})"); }), HasSubstr("does not belong to the list flow"));
}

} // namespace
} // namespace CodeBase::Testing
