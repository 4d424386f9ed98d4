/*
 * Carries the computer panel's events out to the story and the door's digits in to the panel.
 * LoadAsync awaits the panel and only then subscribes to its events, Construct listens for the
 * digits, and the graph nodes show and hide the panel.
 */
#include "CodeBase/GameplayFeatures/PC/PcSystem.h"

#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::GameplayFeatures {
namespace {

struct StartPC : Flow::ActionNode, Flow::ServiceNode<PcSystem> {
    void Run() override { Service().Start(); }
};

struct EndPC : Flow::ActionNode, Flow::ServiceNode<PcSystem> {
    void Run() override { Service().Stop(); }
};

} // namespace

PcSystem::PcSystem(Quests::IQuestSystem& quests, DataStorage::IRuntimeValueRegistry& values)
    : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::PcView), _quests(quests), _values(values) {}

Task<> PcSystem::LoadAsync() {
    co_await PanelOwner::LoadAsync();
    // Ordering again just writes true once more; nothing here takes the flag back.
    View().OnDeliveryOrdered.Subscribe(this, [this] { _values.SetValue(DeliveryKey, true); });
    // A view raises this once, on the password page's first opening, so later looks don't complete
    // the quest again.
    View().OnPasswordReceived.Subscribe(this, [this] { _quests.CompleteQuest(PasswordQuest); });
    View().OnDistractVantor.Subscribe(this, [this] { _values.SetValue(DistractionKey, true); });
}

// The registry outlives this system, and forgets the observer with it.
void PcSystem::Construct() {
    _values.Subscribe<std::vector<int>>(PasswordKey, this,
                                        [this](const std::vector<int>& digits) { View().SetPassword(digits); });
}

void RegisterPc(Runtime& runtime) {
    runtime.Types().Add<PcView, ChatView, DeliveryView, PasswordView, StartPC, EndPC>();
}

} // namespace CodeBase::GameplayFeatures
