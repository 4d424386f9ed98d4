/*
 * Lets graphs read, write and watch boolean flags in the value registry, with one set of nodes for
 * the graph flow and one for the list flow. A get node reads the flag when a parent changes state,
 * a set node writes it when run, and a changed node subscribes and branches on each value that it
 * receives. A write reaches the changed nodes of the same key before the set node's `Run` returns.
 */
#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Flow/List/FlowNode.h"

namespace CodeBase::DataStorage {
namespace {

using namespace Flow;

struct FlagBranch : BranchNode, ServiceNode<IRuntimeValueRegistry> {
    static void Describe(Type<FlagBranch>& type) { type.Base<BranchNode>().Field("key", &FlagBranch::key); }

    std::string key;
};

struct BoolValueChanged : FlagBranch {
    // If the flag holds a value already, the first branch waits until the registry releases its
    // subscribers.
    void OnContext() override {
        Service().Subscribe<bool>(key, this, [this](bool value) { Branch(value); });
    }
};

/// A flag that holds no value answers as it did the last time, at first false.
struct GetBoolValue : FlagBranch, virtual IReactiveNode {
    void ParentStateChanged(BaseNode&, bool) override {
        // Say the flag was read as true and then removed: `value_or(last)` still gives true.
        Branch(last = Service().TryGetValue<bool>(key).value_or(last));
    }

    bool last = false;
};

struct SetBoolValue : ActionNode, ServiceNode<IRuntimeValueRegistry> {
    static void Describe(Type<SetBoolValue>& type) {
        type.Base<BaseNode>().Field("key", &SetBoolValue::key).Field("value", &SetBoolValue::value);
    }

    void Run() override { Service().SetValue(key, value); }

    std::string key;
    bool value = false;
};

/// The keys that an editor offers.
struct RuntimeKeyLibrary : Asset {
    static void Describe(Type<RuntimeKeyLibrary>& type) { type.Field("keys", &RuntimeKeyLibrary::keys); }

    bool Contains(const std::string& key) const { return std::ranges::find(keys, key) != keys.end(); }

    std::vector<std::string> keys;
};

// Their twins in the list flow.

/// Reports the flag's value as its state, besides branching on it.
struct FlagBranchNode : FlowBranchNode, SystemNode<IRuntimeValueRegistry> {
    static void Describe(Type<FlagBranchNode>& type) { type.Base<FlowBranchNode>().Field("key", &FlagBranchNode::key); }

    // Serves both as a direct call and as the registry's callback, so reading and watching nodes
    // report alike.
    void Report(bool value) { Branch(value, value); }

    RuntimeKey key;
};

struct GetBoolValueNode : FlagBranchNode, virtual IFlowReactive {
    std::string_view MenuPath() const override { return "Data/Get Value Bool"; }
    // Unlike `GetBoolValue`, it keeps no earlier answer: a removed flag reads as false even if it
    // was true before.
    void ParentStateChanged(FlowNode&, bool) override { Report(System().TryGetValue<bool>(key).value_or(false)); }
};

struct ValueChangedNode : FlagBranchNode {
    std::string_view MenuPath() const override { return "Data/On Value Changed Bool"; }
    void OnSystem() override { System().Subscribe<bool>(key, this, &ValueChangedNode::Report); }
};

struct SetBoolValueNode : FlowActionNode, SystemNode<IRuntimeValueRegistry> {
    static void Describe(Type<SetBoolValueNode>& type) {
        type.Base<FlowNode>().Field("key", &SetBoolValueNode::key).Field("value", &SetBoolValueNode::value);
    }

    std::string_view MenuPath() const override { return "Data/Set Value Bool"; }
    void Run() override { System().SetValue(key, value); }

    RuntimeKey key;
    bool value = false;
};

} // namespace

void RegisterDataStorage(Runtime& runtime) {
    runtime.Types().Add<BoolValueChanged, GetBoolValue, SetBoolValue, RuntimeKeyLibrary>();
    runtime.Types().Add<GetBoolValueNode, SetBoolValueNode, ValueChangedNode>();
}

} // namespace CodeBase::DataStorage
