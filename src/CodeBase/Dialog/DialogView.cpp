/*
 * Shows the current line of a dialog with its actor and turns clicks into one callback,
 * _showNextPhrase, which SetAction supplies. ShowNpcPhrase stores the node whose line is shown,
 * and the next button continues from that node with index 0. Answer buttons keep their own node
 * and position instead, and Hide removes them before the next set.
 */
#include "CodeBase/Dialog/DialogView.h"

namespace CodeBase::Dialog {

using namespace Utility;

void DialogView::Describe(Type<DialogView>& type) {
    type.Base<UiPanel>()
        .Field("phrase", &DialogView::phrase)
        .Field("actor", &DialogView::actor)
        .Field("nextPhrase", &DialogView::nextPhrase)
        .Field("npcPhraseHandler", &DialogView::npcPhraseHandler)
        .Field("playerChoicesPlace", &DialogView::playerChoicesPlace)
        .Field("playerChoiceBtn", &DialogView::playerChoiceBtn);
}

void DialogView::OnCreate() {
    // One subscription serves every phrase, because _node is read at the time of the click.
    nextPhrase->OnClick.Subscribe(this, [this] { Continue(_node, 0); });
}

void DialogView::Continue(Ref<IDialogNode> node, int index) const {
    if (node)
        _showNextPhrase(*node, index);
}

void DialogView::ShowNpcPhrase(const LocalizedStringWrapper& phraseText, const LocalizedStringWrapper& actorText,
                               IDialogNode& node) {
    _node = node;
    phrase->SetWrapper(phraseText);
    actor->SetWrapper(actorText);
    nextPhrase->Owner().SetActive(true);
    npcPhraseHandler->SetActive(true);
}

void DialogView::AddPlayerChoice(const LocalizedStringWrapper& phraseText, IDialogNode& node) {
    LocalizedButton& button = Instantiate(*playerChoiceBtn, playerChoicesPlace.Get());
    button.Owner().SetActive(true);
    button.SetWrapper(phraseText);
    // The count before this button is added is its index: the first answer gets 0, the second 1.
    button.SetIndex(static_cast<int>(_currentButtons.size()));
    button.OnClicked.Subscribe(
        this, [this, node = Ref(node)](LocalizedButton& clicked) { Continue(node, clicked.GetIndex()); });
    _currentButtons.emplace_back(button);
    playerChoicesPlace->SetActive(true);
}

void DialogView::Hide() {
    // Taking the list out also empties it, so the next answers count from 0 again.
    for (const Ref<LocalizedButton>& button : std::exchange(_currentButtons, {})) {
        button->Owner().SetActive(false);
        Destroy(button->Owner());
    }
    npcPhraseHandler->SetActive(false);
    playerChoicesPlace->SetActive(false);
    nextPhrase->Owner().SetActive(false);
    UiPanel::Hide();
}

} // namespace CodeBase::Dialog
