/*
 * Runs the game state in which the tutorial plays. Entering it starts the world, the graphs and
 * the hints in turn; from then on the tutorial system's events lead, taking control from the
 * player while a hint is up and giving it back afterwards. When the last hint closes, the state is
 * changed and the story flag is set.
 */
#include "CodeBase/Gameplay/Tutorial/TutorialState.h"

#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::Gameplay {
namespace {

struct ShowLastTutorialHint : Flow::ActionNode, Flow::ServiceNode<TutorialSystem> {
    void Run() override { Service().ShowLastHint(); }
};

} // namespace

TutorialState::TutorialState(PlayControls& controls, TutorialSystem& tutorial,
                             DataStorage::IRuntimeValueRegistry& values)
    : _controls(controls), _tutorial(tutorial), _values(values) {
    tutorial.OnEnd.Subscribe(this, &TutorialState::StartGameplay);
    tutorial.OnHintHided.Subscribe(this, &TutorialState::EnablePlayer);
    tutorial.OnHintShowed.Subscribe(this, &TutorialState::DisablePlayer);
}

Task<> TutorialState::SwitchOn() {
    _controls.StopNpcs();
    // On a later entry a hint may still be open, so the player's state is rebuilt from the system
    // rather than assumed.
    _tutorial.HintShowed() ? DisablePlayer() : EnablePlayer(_tutorial.NeedQuestSystem());
    _controls.StartWorld();
    _tutorial.SetActiveView(true);
    _controls.StartGraphs();
    _tutorial.Start();
    co_await Delay(0.5f);
    _controls.StartClicks();
}

Task<> TutorialState::Exit() {
    // The entry may still be in its half-second delay; left running, it would turn clicks on after
    // everything here was stopped.
    _entry.Cancel();
    _tutorial.SetActiveView(false);
    _controls.Stop();
    _tutorial.End();
    return {};
}

void TutorialState::EnablePlayer(bool withQuests) {
    _controls.SetPlayerActive(true);
    _controls.ShowInventory(true);
    // False leaves the quest panel as it is; it does not hide it.
    if (withQuests)
        _controls.ShowQuests(true);
}

void TutorialState::DisablePlayer() {
    _controls.SetPlayerActive(false);
    _controls.ShowQuests(false);
    _controls.ShowInventory(false);
}

void TutorialState::StartGameplay() {
    ChangeState(false);
    _values.SetValue(TutorialKey, true);
}

void TutorialInstaller::Register(ContainerBuilder& builder) {
    builder.Register<TutorialState>(Lifetime::Scoped)
        .AsSelf()
        .AsImplementedInterfaces()
        .As<Input::PauseActionsListener>();
    builder.Register<TutorialSystem>(Lifetime::Scoped)
        .AsSelf()
        .AsImplementedInterfaces()
        .As<Input::GameplayActionsListener>();
}

void RegisterTutorial(Runtime& runtime) {
    runtime.Types().Add<TutorialView, TutorialHintView, ControlLabel, ShowLastTutorialHint>();
}

} // namespace CodeBase::Gameplay
