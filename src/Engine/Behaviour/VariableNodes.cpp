/*
 * Nodes that test, set and react to blackboard variables without knowing their types. While a
 * graph is read, the codecs bind each name to its variable and parse the values beside it into
 * objects of the same type. At run time the nodes only compare and assign through the
 * BlackboardVariable interface. What a node prepares from its fields, such as the cases of a
 * switch, is built in its check.
 */
#include "Engine/Behaviour/FlowNodes.h"

#include <algorithm>

namespace Engine {
namespace {

/// A variable of any type, written as its name.
struct AnyPort {
    // Not owned, and null until the codec has bound it. The variable must outlive the node.
    BlackboardVariable* variable = nullptr;

    // A copy that later changes on the blackboard do not reach. Needs a bound variable.
    std::unique_ptr<BlackboardVariable> Snapshot() const {
        CopyContext context;
        return variable->Clone(context);
    }

    // Reads into a clone of the variable, so the result has the variable's own type, which Equals
    // and Assign rely on when they cast.
    std::unique_ptr<BlackboardVariable> ReadValue(const Json& json) const {
        auto value = Snapshot();
        AssetLoadContext context;
        value->Read(json, context);
        return value;
    }
};

/// Variables, each with one value or a list of them: {"Mood": ["Calm", "Bored"], "Target": null}.
struct ValueTable {
    struct Row {
        AnyPort port;
        // Shared, so that rows can be copied, and const, because they are only compared with or
        // assigned from.
        std::vector<std::shared_ptr<const BlackboardVariable>> values;

        bool Matches() const {
            // An empty list matches nothing: under `is` it makes the test fail, under `isNot` it
            // has no effect.
            return std::ranges::any_of(values, [&](const auto& value) { return port.variable->Equals(*value); });
        }
    };

    std::vector<Row> rows;
};

} // namespace

template <>
struct Codec<AnyPort> {
    static void Read(const Json& json, AnyPort& port, LoadContext& context) {
        port.variable = &NodeLoadContext::VariableAt(context, json.AsString(), json);
    }
};

template <>
struct Codec<ValueTable> {
    static void Read(const Json& json, ValueTable& table, LoadContext& context) {
        for (const auto& [name, values] : json.Fields()) {
            auto& row = table.rows.emplace_back();
            row.port.variable = &NodeLoadContext::VariableAt(context, name, values);
            // A single value is wrapped in a list of one, so null becomes one value to compare
            // with and not an empty list.
            for (const Json& value : values.IsArray() ? values.Items() : Json::Array{values})
                row.values.push_back(row.port.ReadValue(value));
        }
    }
};

namespace {

using enum NodeStatus;

/// Holds when every variable under `is` has one of its values, and none under `isNot` has.
struct Test {
    static void Describe(Type<Test>& type) { type.Field("is", &Test::is).Field("isNot", &Test::isNot); }

    bool Holds() const {
        // With `is` {"Mood": ["Calm", "Bored"]} and `isNot` {"Target": null}, this holds while
        // Mood is either of the two and Target is set. A table without rows never stands in the
        // way.
        return std::ranges::all_of(is.rows, &ValueTable::Row::Matches) &&
               std::ranges::none_of(isNot.rows, &ValueTable::Row::Matches);
    }

    ValueTable is;
    ValueTable isNot;
};

class Condition : public BehaviourNode, public Test {
public:
    static void Describe(Type<Condition>& type) { type.Base<Test>(); }

private:
    NodeStatus OnUpdate() override { return SuccessIf(Holds()); }
};

/// Runs its child while the test holds, and otherwise aborts it and fails.
class While : public DecoratorNode, public Test {
public:
    static void Describe(Type<While>& type) { type.Base<DecoratorNode>().Base<Test>(); }

private:
    // The test is made in each update before the child is ticked. A child still under way is reset
    // by the inherited OnEnd.
    NodeStatus OnUpdate() override { return Holds() ? child->Tick() : Failure; }
};

class Set : public BehaviourNode {
public:
    static void Describe(Type<Set>& type) { type.Field("values", &Set::values).Check(&Set::Validate); }

private:
    void Validate() const {
        // OnUpdate takes the front value without looking, so an empty list has to be refused here
        // as well as a longer one.
        if (std::ranges::any_of(values.rows, [](const auto& row) { return row.values.size() != 1; }))
            throw Error("each variable takes one value");
    }

    NodeStatus OnUpdate() override {
        for (const auto& row : values.rows)
            row.port.variable->Assign(*row.values.front());
        return Success;
    }

    ValueTable values;
};

/// Aborts its child and starts it again whenever the variable has changed.
class RestartOnChange : public DecoratorNode {
public:
    static void Describe(Type<RestartOnChange>& type) {
        type.Base<DecoratorNode>().Field("variable", &RestartOnChange::variable).Check(&RestartOnChange::Prepare);
    }

private:
    void Prepare() {
        if (!variable.variable)
            throw Error("it needs a variable");
        // Taken when the node is checked and not when it starts, so a change made before the first
        // update counts too.
        _seen = variable.Snapshot();
    }

    NodeStatus OnUpdate() override {
        if (!variable.variable->Equals(*_seen)) {
            // Remembered before the child is ticked, so a change that the child itself makes is
            // seen in the next update and restarts it.
            _seen->Assign(*variable.variable);
            child->ResetStatus();
        }
        return child->Tick();
    }

    AnyPort variable;
    std::unique_ptr<BlackboardVariable> _seen;
};

/// Runs the branch for the value that an enumeration or a text has at the start; fails when there is none.
class Switch : public BehaviourNode {
public:
    static void Describe(Type<Switch>& type) {
        type.Field("variable", &Switch::variable).Field("cases", &Switch::cases).Check(&Switch::Prepare);
    }

private:
    struct Case {
        std::unique_ptr<BlackboardVariable> value;
        // Owned by `cases`.
        BehaviourNode* branch;
    };

    void Prepare() {
        if (!variable.variable)
            throw Error("it needs a variable");
        for (const auto& [name, branch] : cases) {
            try {
                // The key is parsed as the variable's type would be, so each key must be a text
                // which that type can read.
                _cases.push_back({variable.ReadValue(Json(name)), branch.get()});
            } catch (const ContentError&) {
                throw Error("\"{}\" is no value of its variable", name);
            }
        }
    }

    NodeStatus OnStart() override {
        // Chosen once per start: a variable that changes later does not switch branches. With no
        // match, OnUpdate fails at once.
        const auto found =
            std::ranges::find_if(_cases, [&](const Case& each) { return variable.variable->Equals(*each.value); });
        _chosen = found == _cases.end() ? nullptr : found->branch;
        return OnUpdate();
    }

    NodeStatus OnUpdate() override { return _chosen ? _chosen->Tick() : Failure; }

    void OnEnd() override {
        if (_chosen)
            _chosen->ResetStatus();
    }

    AnyPort variable;
    std::map<std::string, Owned<BehaviourNode>> cases;
    std::vector<Case> _cases;
    BehaviourNode* _chosen = nullptr;
};

} // namespace

void RegisterVariableNodes(Runtime& runtime) {
    runtime.Types().Add<Condition, While, Set, RestartOnChange, Switch>();
}

} // namespace Engine
