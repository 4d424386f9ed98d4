/*
 * Runs a dialog from graph nodes: a phrase node passes itself to `DialogSystem::Show`, which fills
 * the view, starts the voice and raises the state event. The view's action leads to
 * `TryShowNextPhrase`, which hides the view and calls the node's `Next`, and that report lets the
 * graph go on. `DialogState` turns the event into enter and exit requests. `Construct` and `Init`
 * must run before the first phrase, as they connect the view and the state.
 */
#include "CodeBase/Dialog/DialogSystem.h"

#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Messages/LipSyncComponent.h"

namespace CodeBase::Dialog {
namespace {

using namespace Flow;
using namespace Utility;

/// Shows itself when a parent reports, and reports when the player goes on.
struct PhraseNode : ServiceNode<DialogSystem>, virtual IReactiveNode, virtual IDialogNode {
    void ParentStateChanged(BaseNode&, bool) override { Service().Show(this); }
    bool IsLast() const override { return isLast; }
    void Next(int) override { NotifyExecuted(); }

    bool isLast = false;
};

struct NpcPhrase : PhraseNode, ExposedReferenceNode<Messages::LipSyncComponent> {
    static void Describe(Type<NpcPhrase>& type) {
        type.Base<ExposedReferenceNode>()
            .Field("phrase", &NpcPhrase::phrase)
            .Field("actor", &NpcPhrase::actor)
            .Field("isLast", &NpcPhrase::isLast);
    }

    const LocalizedAudioClipWrapper& GetAudioClip() const override { return phrase.audioClip; }

    void SayPhrase() const {
        ResolvedReference()->PlayAudioClip(phrase.audioClip);
        ResolvedReference()->PlayLipSyncClip(phrase.localizedAnimation);
    }

    // The voice is stopped before the report: if the next phrase belongs to the same actor and
    // starts at once, stopping afterwards would silence it.
    void Next(int index) override {
        ResolvedReference()->StopAudioClip();
        ResolvedReference()->StopLipSyncClip();
        PhraseNode::Next(index);
    }

    Phrase phrase;
    LocalizedStringWrapper actor;
};

struct PlayerPhrase : PhraseNode {
    static void Describe(Type<PlayerPhrase>& type) {
        type.Base<BaseNode>()
            .Field("text", &PlayerPhrase::text)
            .Field("audioClip", &PlayerPhrase::audioClip)
            .Field("isLast", &PlayerPhrase::isLast);
    }

    const LocalizedAudioClipWrapper& GetAudioClip() const override { return audioClip; }

    LocalizedStringWrapper text;
    LocalizedAudioClipWrapper audioClip;
};

} // namespace

void DialogSystem::Construct() {
    _dialogViewProxy.View().SetAction({this, &DialogSystem::TryShowNextPhrase});
}

Task<> DialogSystem::Show(Ref<IDialogNode> node) {
    if (const Ref<NpcPhrase> npc = node.As<NpcPhrase>()) {
        _dialogViewProxy.View().ShowNpcPhrase(npc->phrase.text, npc->actor, *node);
        npc->SayPhrase();
    } else if (const Ref<PlayerPhrase> player = node.As<PlayerPhrase>()) {
        _dialogViewProxy.View().ShowNpcPhrase(player->text, {"PlayerPhrases", "Player"}, *node);
        // The player's earlier line is stopped before the wait, or it could run on under the new
        // text while the new voice loads.
        _playerMessageSource.MessagesSource().Stop();
        const Ref<AudioClip> voice = co_await node->GetAudioClip().LoadAsync();
        // The node may be gone after the load; then the view is not shown and no state event is
        // raised.
        if (!node)
            co_return;
        if (voice) {
            _playerMessageSource.MessagesSource().SetClip(voice);
            _playerMessageSource.MessagesSource().Play();
        }
    }
    _dialogViewProxy.View().Show();
    OnChangeDialogueState(true);
}

void DialogSystem::TryShowNextPhrase(IDialogNode& node, int index) {
    // Hidden before `Next`, which may show the following phrase at once; a later hide would take
    // that one away.
    _dialogViewProxy.View().Hide();
    if (dynamic_cast<PlayerPhrase*>(&node))
        _playerMessageSource.MessagesSource().Stop();
    node.Next(index);
    if (node.IsLast())
        OnChangeDialogueState(false);
}

void DialogState::Init(IStateMachine& stateMachine) {
    _stateMachine = stateMachine;
    _dialogSystem.OnChangeDialogueState.Subscribe(this, &DialogState::ChangeState);
}

Task<> DialogState::Exit() {
    // This hides the view without calling `Next`, so an unfinished phrase reports nothing and the
    // graph does not go on from it.
    _dialogSystem.ForceEnd();
    return {};
}

void DialogState::ChangeState(bool talking) {
    if (talking)
        _stateMachine->Enter<DialogState>();
    else
        _stateMachine->Exit<DialogState>();
}

void DialogState::OnPause() {
    // Without the check, a pause outside a dialog would ask to exit a state that is not the
    // current one.
    if (IsInState())
        ChangeState(false);
}

void DialogInstaller::Register(ContainerBuilder& builder) {
    builder.Register<DialogViewProxy>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
    builder.Register<DialogSystem>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
    builder.Register<DialogState>(Lifetime::Singleton).AsImplementedInterfaces().As<Input::PauseActionsListener>();
}

void RegisterDialog(Runtime& runtime) {
    runtime.Types().Add<DialogView, NpcPhrase, PlayerPhrase>();
}

} // namespace CodeBase::Dialog
