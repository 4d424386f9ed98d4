#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::DataStorage {
namespace {

using namespace Flow;

struct FlagBranch : BranchNode, ServiceNode<IRuntimeValueRegistry> {
    static void Describe(Type<FlagBranch>& type) { type.Base<BranchNode>().Field("key", &FlagBranch::key); }

    std::string key;
};

struct BoolValueChanged : FlagBranch {
    void OnContext() override {
        Service().Subscribe<bool>(key, this, [this](bool value) { Branch(value); });
    }
};

/// A flag that holds no value answers as it did the last time, at first false.
struct GetBoolValue : FlagBranch, virtual IReactiveNode {
    void ParentStateChanged(BaseNode&, bool) override {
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

} // namespace

void RegisterDataStorage(Runtime& runtime) {
    runtime.Types().Add<BoolValueChanged, GetBoolValue, SetBoolValue, RuntimeKeyLibrary>();
}

} // namespace CodeBase::DataStorage
