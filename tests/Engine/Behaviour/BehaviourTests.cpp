/*
 * Drives behaviour graphs by hand and compares the order in which their actions start and end with
 * an expected string. Graphs are put together as JSON text, with probe actions for leaves that
 * append to the blackboard variable Trace. The fixture writes each graph to a file and loads a
 * disabled agent for it, so that a graph normally moves only when a test updates it. Reading the
 * trace also empties it, so each expectation covers just what happened since the last reading.
 */
#include "Engine/Behaviour/BehaviourAgent.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

enum class Mood { Calm, Angry };

/// Writes "+id" to the trace when it starts and "-id" when it ends; answers `status` after `updates` updates.
class Probe : public ActionNode {
public:
    static void Describe(Type<Probe>& type) {
        type.Field("id", &Probe::id)
            .Field("updates", &Probe::updates)
            .Field("status", &Probe::status)
            .Field("trace", &Probe::trace)
            .Field("restarts", &Probe::restarts);
    }
    NodeDescription Description() const override { return {"Probe", "Writes to [trace]"}; }

private:
    // Going straight on to OnUpdate lets an action with `updates` 0 finish in the very update that
    // starts it. With 2 it answers Running twice, counting the call from here, and gives its
    // status on the third. Setting `_left` here makes a second start count afresh.
    NodeStatus OnStart() override {
        *trace += "+" + id;
        _left = updates;
        return OnUpdate();
    }
    NodeStatus OnUpdate() override {
        // On the call from OnStart `_left` still equals `updates`, so the restart is asked for one
        // update later. Without that comparison each start would ask for another at once.
        if (restarts && _left < updates)
            FindComponent<BehaviourAgent>()->Restart();
        return _left-- > 0 ? NodeStatus::Running : status;
    }
    void OnEnd() override { *trace += "-" + id; }

    std::string id;
    int updates = 0;
    NodeStatus status = NodeStatus::Success;
    Port<std::string> trace;
    bool restarts = false;
    int _left = 0;
};

std::string Leaf(const std::string& id, int updates = 0, const std::string& status = "Success") {
    return fmt::format(R"({{"$type": "Probe", "trace": "Trace", "id": "{}", "updates": {}, "status": "{}"}})", id,
                       updates, status);
}

// `more` goes in unchanged in front of "children", so it must be whole fields with a trailing
// comma, such as "untilAny": true, with its comma.
std::string Group(const std::string& type, const std::string& first, const std::string& second,
                  const std::string& more = "") {
    return fmt::format(R"({{"$type": "{}", {} "children": [{}, {}]}})", type, more, first, second);
}

class BehaviourTest : public EngineTest {
protected:
    // The types must be known before Make loads a graph, since the graphs name Probe and the
    // blackboard names Mood.
    BehaviourTest() {
        RegisterBehaviour(GetRuntime());
        GetRuntime().Types().Add<Probe>();
        Subsystem<VariableTypes>().Add<Mood>("Mood");
    }

    // The counter gives each agent a file and an object name of its own, so one test can make
    // several. `variables` is a JSON object that sets values on the agent, over those of the
    // graph's blackboard.
    BehaviourAgent& Make(const std::string& root, const std::string& variables = "{}") {
        const std::string name = fmt::format("Agent{}", ++_count);
        Put(name + ".json", R"({"$type": "BehaviourGraph", "root": )" + root + R"(, "blackboard": {"Trace": "string",
            "Mood": "Mood", "Target": "SceneObject", "Pause": {"type": "float", "value": 1}}})");
        LoadObjects(fmt::format(R"([{{"name": "{0}", "components": {{"BehaviourAgent": {{"enabled": false,
            "behaviour": {{"graph": "{0}.json", "variables": {1}}}}}}}}}])",
                                name, variables));
        return Find<BehaviourAgent>(name);
    }

    static std::string Update(BehaviourAgent& agent, int times = 1) {
        for (int i = 0; i < times; ++i)
            agent.Update();
        // Leaves an empty string behind, so that the next call returns only newer entries.
        return std::exchange(agent.Value<std::string>("Trace"), {});
    }

private:
    int _count = 0;
};

TEST_F(BehaviourTest, GroupsRunTheirChildrenAndEndEachOnce) {
    // A probe with 99 updates cannot finish within the ten given below, so its "-" entry proves
    // that its group ended it. In the last case both start in the first update, a succeeds in the
    // second, and b is ended right after it.
    const std::pair<std::string, std::string> cases[] = {
        {Group("Sequence", Leaf("a", 2), Leaf("b")), "+a-a+b-b"},
        {Group("Sequence", Leaf("a", 0, "Failure"), Leaf("b")), "+a-a"},
        {Group("Selector", Leaf("a", 1, "Failure"), Leaf("b")), "+a-a+b-b"},
        {Group("Selector", Leaf("a"), Leaf("b")), "+a-a"},
        {Group("Selector", Leaf("a", 0, "Interrupted"), Leaf("b")), "+a-a"},
        {Group("Parallel", Leaf("a", 3), Leaf("b", 1)), "+a+b-b-a"},
        {Group("Parallel", Leaf("a", 99), Leaf("b", 1, "Failure")), "+a+b-b-a"},
        {Group("Parallel", Leaf("a", 1), Leaf("b", 99), R"("untilAny": true,)"), "+a+b-a-b"},
    };
    for (const auto& [root, trace] : cases) {
        BehaviourAgent& agent = Make(root);
        // Ten updates are more than the finite probes need, so a graph that began again after its
        // end would show up as a longer trace.
        EXPECT_EQ(Update(agent, 10), trace) << root;
        EXPECT_FALSE(agent.IsRunning()) << root;
    }
}

TEST_F(BehaviourTest, AnAbortedBranchEndsItsRunningActionExactlyOnce) {
    BehaviourAgent& agent =
        Make(R"({"$type": "RestartOnChange", "variable": "Mood", "child": {"$type": "Switch",
        "variable": "Mood", "cases": {"Calm": )" +
                 Group("Sequence", Leaf("a", 99), Leaf("never")) +
                 R"(, "Angry": {"$type": "While", "isNot": {"Target": null}, "child": )" + Leaf("b", 99) + "}}}}",
             R"({"Target": "."})");
    EXPECT_EQ(Update(agent, 3), "+a");
    // The change must end a before b starts. The leaf "never" would show in the trace if ending a
    // let the sequence move on.
    agent.SetValue("Mood", Mood::Angry);
    EXPECT_EQ(Update(agent, 3), "-a+b");
    // An empty reference equals the null under "isNot", so the While condition fails and b is
    // ended in the middle of its run.
    agent.SetValue("Target", Ref<SceneObject>());
    EXPECT_EQ(Update(agent, 3), "-b");
}

TEST_F(BehaviourTest, EndsAndRestartsAlsoFromWithinANode) {
    BehaviourAgent& agent = Make(R"({"$type": "Probe", "trace": "Trace", "id": "a", "updates": 9, "restarts": true})");
    // The first update starts a and the second asks for the restart. The new start falls in the
    // third, because an earlier one would have left time for another "-a+a".
    EXPECT_EQ(Update(agent, 3), "+a-a+a");
    agent.End();
    // Ending an ended graph adds nothing, and the updates that follow do not start it again.
    agent.End();
    EXPECT_EQ(Update(agent, 3), "-a");
    agent.Restart();
    EXPECT_EQ(Update(agent), "+a");
}

TEST_F(BehaviourTest, AWaitCountsOnlyTheTimeInWhichTheGraphRuns) {
    BehaviourAgent& agent = Make(Group("Sequence", R"({"$type": "Wait", "seconds": "Pause"})",
                                       R"({"$type": "Set", "values": {"Mood": "Angry"}})"));
    // Starts the wait while the agent is disabled. The five seconds after it must not count, as
    // nothing updates the graph during them.
    agent.Update();
    Run(5);
    agent.SetEnabled(true);
    // Pause is 1 second by default, so 0.9 is too short, and the 0.2 below brings the total to
    // 1.1.
    Run(0.9f);
    EXPECT_EQ(agent.Value<Mood>("Mood"), Mood::Calm);
    Run(0.2f);
    EXPECT_EQ(agent.Value<Mood>("Mood"), Mood::Angry);
}

TEST_F(BehaviourTest, ACopyHasItsOwnVariables) {
    BehaviourAgent& original = Make(R"({"$type": "Repeat", "child": )" + Leaf("a") + "}", R"({"Target": "."})");
    BehaviourAgent& copy = Instantiate(original);
    // The "." stands for the agent's own object, so the copy has to point at its own owner and not
    // at the original's.
    EXPECT_EQ(copy.Value<Ref<SceneObject>>("Target").Get(), &copy.Owner());
    EXPECT_EQ(Update(copy, 2), "+a-a+a-a");
    EXPECT_EQ(original.Value<std::string>("Trace"), "");
    EXPECT_THAT(FailureOf([&] { copy.SetValue("Pause", true); }), HasSubstr("Pause"));
}

TEST_F(BehaviourTest, AFaultInAGraphIsALoadErrorNamingTheFile) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"$type": "Dance"})", "unknown type"},
        {R"({"$type": "Probe", "trail": "Trace"})", "no field \"trail\""},
        {R"({"$type": "Probe", "trace": "Missing"})", "no variable \"Missing\""},
        {R"({"$type": "Probe", "trace": "Pause"})", "not of the port's type"},
        {R"({"$type": "Condition", "is": {"Mood": ["Calm", "Sad"]}})", "Sad"},
        {R"({"$type": "Switch", "variable": "Mood", "cases": {"Sad": {"$type": "Wait"}}})", "Sad"},
        {R"({"$type": "Repeat"})", "needs a child"},
    };
    // The ".json:" part shows that the message gives the graph's file with a position after it,
    // and not only the cause.
    for (const auto& [root, message] : cases)
        EXPECT_THAT(FailureOf([&] { Make(root); }), AllOf(HasSubstr(".json:"), HasSubstr(message)));
}

} // namespace
} // namespace Engine::Testing
