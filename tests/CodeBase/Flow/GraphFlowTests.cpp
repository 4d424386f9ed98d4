/*
 * Runs scene graphs written as JSON and checks what their Debug nodes leave in the trace. Levels
 * and object lists bring in the graphs, Signal sets off manual starts, and Run, Step or a direct
 * Tick moves time on. TakeTrace hands over what was traced since its last call, so each
 * expectation covers just the stretch before it.
 */
#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "Engine/Physics/CharacterController.h"
#include "ScriptTest.h"

namespace CodeBase::Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class GraphFlowTest : public ScriptTest<Flow::SceneFlowGraphInstaller, Flow::ISceneFlowGraphSystem> {
protected:
    /// An object named "Script" whose manual start leads to the node "first".
    static std::string Script(const std::string& nodes) {
        return R"({"name": "Script", "components": {"ManualStartFlowComponent": {}, "GraphComponent": {"nodes": {
            "OnManualStartGraph": {"reference": ".", "children": "first"}, )" +
               nodes + "}}}}";
    }
};

TEST_F(GraphFlowTest, StartDelayBranchFlagAndTweenRunTogetherBreadthFirst) {
    StartLevel(R"({"name": "Lift"}, {"name": "Script", "components": {"GraphComponent": {"nodes": {
        "OnStartGraph": {"children": ["b", "c", "wait"]},
        "Debug:b": {"reference": "B", "children": "d"},
        "Debug:c": {"reference": "C", "children": ["e", "ask"]},
        "Debug:d": {"reference": "D"},
        "Debug:e": {"reference": "E"},
        "Delay:wait": {"delay": 1, "children": "power"},
        "SetBoolValue:power": {"key": "Power", "value": true, "children": "set"},
        "Debug:set": {"reference": "set"},
        "BoolValueChanged": {"key": "Power", "trueNodes": ["seen", "raise"]},
        "Debug:seen": {"reference": "seen"},
        "TweenPosition:raise": {"reference": "Lift", "to": [0, 4, 0], "duration": 2, "children": "ask"},
        "GetBoolValue:ask": {"key": "Power", "trueNodes": "on", "falseNodes": "off"},
        "Debug:on": {"reference": "on"},
        "Debug:off": {"reference": "off"}}}}})");
    // Children join the end of a queue, so B and C come before their children D and E. The ask
    // node comes last and takes the false way, as nothing has set Power yet.
    EXPECT_EQ(TakeTrace(), "B C D E off");
    Run(0.9f);
    EXPECT_EQ(TakeTrace(), "");
    Run(1.1f);
    // The delay ends at 1 s and sets Power. That change queues seen before the setting node queues
    // its own child, hence "seen set".
    EXPECT_EQ(TakeTrace(), "seen set");
    // The move by 4 in 2 s began at 1 s, so it is half done at 2 s. It ends at 3 s and leads to
    // ask, which then finds Power true.
    EXPECT_NEAR(Find("Lift").Position().y, 2, 0.1f);
    Run(1.1f);
    EXPECT_EQ(TakeTrace(), "on");
    EXPECT_EQ(Find("Lift").Position().y, 4);
}

TEST_F(GraphFlowTest, TimersIgnoreFurtherSignalsAndStandStillWhileInactive) {
    StartLevel(Script(R"("If:first": {"trueNodes": ["delay", "cooldown"]},
        "Delay:delay": {"delay": 2, "children": "late"}, "Debug:late": {"reference": "late"},
        "Cooldown:cooldown": {"reference": 3, "children": "now"}, "Debug:now": {"reference": "now"})"));
    Graphs().SetActive(false);
    Signal("Script");
    Run(10);
    // A signal still runs nodes while the system is inactive: the cooldown passes it on at once,
    // but the delay does not count down even in 10 s.
    EXPECT_EQ(TakeTrace(), "now");
    Graphs().SetActive(true);
    Run(1);
    Signal("Script");
    Run(1.1f);
    // The delay has now had 2.1 s of active time. Had the second signal restarted it, it would end
    // only at 3 s.
    EXPECT_EQ(TakeTrace(), "late");
    Run(1);
    Signal("Script");
    EXPECT_EQ(TakeTrace(), "now");
}

TEST_F(GraphFlowTest, EachComponentRunsItsOwnCopyWithItsOwnValues) {
    Put("Lamp.json", R"({"$type": "SceneFlowGraphAsset", "values": {"word": "default"}, "nodes": {
        "OnManualStartGraph": {"referenceKey": "button", "children": ["flip", "once"]},
        "Switch:flip": {"on": "say", "off": "off"},
        "Debug:say": {"referenceKey": "word"}, "Debug:off": {"reference": "off"},
        "If:once": {"executeOnce": true, "trueNodes": "new"}, "Debug:new": {"reference": "new"}}})");
    Put("Button.json", R"({"$type": "Template", "components": {"ManualStartFlowComponent": {},
        "GraphComponent": {"graphAsset": "Lamp.json", "references": {"button": "."}}}})");
    StartLevel(R"({"name": "A", "template": "Button.json"},
        {"name": "B", "template": "Button.json", "components": {"GraphComponent": {"values": {"word": "own"}}}})");
    for (const char* button : {"A", "B", "A", "A"})
        Signal(button);
    // A's first signal gives "default new" and B's "own new". A's next two flip its switch to off
    // and back again, without new, because executeOnce is used up for A. B still got its new after
    // A had, so that state is kept per component.
    EXPECT_EQ(TakeTrace(), "default new own new off default");
}

TEST_F(GraphFlowTest, AGraphAddedLaterStartsOnceAndFallsSilentWhenRemoved) {
    OpenLevel("{}");
    LoadObjects("[" + Script(R"("OnStartGraph": {"children": ["first", "wait"]}, "Debug:first": {"reference": "hello"},
        "Delay:wait": {"delay": 1, "children": "first"})") +
                "]");
    Graphs().Register(Find<Flow::GraphComponent>("Script"));
    Graphs().StartGraphs();
    Graphs().SetActive(true);
    EXPECT_EQ(TakeTrace(), "hello");
    Graphs().Unregister(Find<Flow::GraphComponent>("Script"));
    Signal("Script");
    // The delay of 1 s was still pending when the graph was removed, and must not fire within
    // these 2 s.
    Run(2);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(GraphFlowTest, AGraphAddedDuringATickIsTickedFromTheNextOne) {
    StartLevel(R"({"name": "Spawner", "components": {"ManualStartFlowComponent": {}, "GraphComponent": {"nodes": {
        "OnStartGraph": {"children": "wait"}, "Delay:wait": {"delay": 1, "children": "spawn"},
        "InvokeGraphStarter:spawn": {"reference": "."}}}}})");
    LoadObjects("[" + Script(R"("OnStartGraph": {"children": "first"}, "Delay:first": {"children": "say"},
        "Debug:say": {"reference": "ticked"})") +
                "]");
    Find<Flow::ManualStartFlowComponent>("Spawner").OnManualStart.Subscribe(
        this, [&] { Graphs().Register(Find<Flow::GraphComponent>("Script")); });
    auto& system = dynamic_cast<Flow::ITick&>(Graphs());
    // The spawner's delay ends in this tick and registers Script in the middle of it. Script's own
    // delay gives no length, so "ticked" would appear already now if the new graph shared this
    // tick.
    system.Tick(2);
    EXPECT_EQ(TakeTrace(), "");
    system.Tick(2);
    EXPECT_EQ(TakeTrace(), "ticked");
}

TEST_F(GraphFlowTest, ARandomBranchTakesEachWayAboutHalfOfTheTime) {
    StartLevel(Script(R"("RandomFlow:first": {"variantOne": "a", "variantTwo": "b"},
        "Debug:a": {"reference": "a"}, "Debug:b": {"reference": "b"})"));
    for (int signal = 0; signal < 200; ++signal)
        Signal("Script");
    const std::string trace = TakeTrace();
    // With even odds the standard deviation over 200 signals is about 7, so a margin of 30 is more
    // than four of them.
    EXPECT_NEAR(std::ranges::count(trace, 'a'), 100, 30);
    EXPECT_EQ(std::ranges::count(trace, 'a') + std::ranges::count(trace, 'b'), 200);
}

TEST_F(GraphFlowTest, OnlyThePlayerFiresTriggerEntries) {
    StartLevel(R"({"name": "Walker", "position": [5, 0, 0], "components": {"CharacterController": {}}},
        {"components": {"BoxCollider": {"isTrigger": true}, "OnTriggerEnterComponent": {}, "OnTriggerExitComponent": {},
         "GraphComponent": {"nodes": {"OnTriggerEnterFlow": {"reference": ".", "children": "in"},
            "OnTriggerExitFlow": {"reference": ".", "children": "out"},
            "Debug:in": {"reference": "in"}, "Debug:out": {"reference": "out"}}}}})");
    for (const char* tag : {"Cat", "Player"}) {
        Find("Walker").SetTag(tag);
        for (const float x : {0.0f, 5.0f}) {
            Find("Walker").SetPosition({x, 0, 0});
            Step(3);
        }
    }
    // The walker goes in and out twice, first tagged Cat and then Player; only the second round is
    // traced.
    EXPECT_EQ(TakeTrace(), "in out");
}

TEST_F(GraphFlowTest, AFailureNamesItsNodeAndLeavesTheQueueUsable) {
    StartLevel(Script(R"("Switch:first": {"on": ["broken", "say"], "off": "say"},
        "SetActiveObject:broken": {}, "Debug:say": {"reference": "alive"})"));
    EXPECT_THAT(FailureOf([] { Signal("Script"); }), HasSubstr("Script, node broken"));
    Signal("Script");
    // The first signal queued broken and say, and the failure dropped say as well. The second
    // finds the switch off and traces alive once; a leftover say would make it two.
    EXPECT_EQ(TakeTrace(), "alive");
}

TEST_F(GraphFlowTest, ACircleEndsInAnError) {
    StartLevel(Script(R"("If:first": {"trueNodes": "first"})"));
    EXPECT_THAT(FailureOf([] { Signal("Script"); }), HasSubstr("runs in a circle"));
}

TEST_F(GraphFlowTest, AMissingServiceStopsTheStart) {
    // The node is never signalled, so the service it needs has to be looked up at the start
    // already.
    EXPECT_THAT(FailureOf([&] { StartLevel(Script(R"("PlaySfxEnum:first": {})")); }),
                HasSubstr("System of type CodeBase::Settings::SfxService not found."));
}

TEST_F(GraphFlowTest, FaultsInAFileAreLoadErrorsThatNameThePlace) {
    const std::pair<const char*, const char*> cases[] = {{R"("Dellay:first": {})", "Dellay"},
                                                         {R"("Delay:first": {"dealy": 1})", "dealy"},
                                                         {R"("Delay:first": {"children": "nobody"})", "nobody"},
                                                         {R"("Delay:first": {}, "If:first": {})", "two nodes"}};
    for (const auto& [nodes, word] : cases)
        EXPECT_THAT(FailureOf([&] { LoadObjects("[" + Script(nodes) + "]"); }),
                    AllOf(HasSubstr(".json:2"), HasSubstr(word), HasSubstr("first")));
}

} // namespace
} // namespace CodeBase::Testing
