#include "CodeBase/Gameplay/Tutorial/TutorialView.h"

namespace CodeBase::Gameplay {

void TutorialHintView::Describe(Type<TutorialHintView>& type) {
    type.Base<UiPanel>().Method("Click", &TutorialHintView::Click);
}

void TutorialView::Describe(Type<TutorialView>& type) {
    type.Base<UiPanel>()
        .Field("movementHintView", &TutorialView::movementHintView)
        .Field("rewardHintView", &TutorialView::rewardHintView)
        .Field("stealthHintView", &TutorialView::stealthHintView);
}

void TutorialView::ShowHint(TutorialHintView& hint) {
    HideCurrentHint();
    _currentHintView = hint;
    hint.OnClicked.Subscribe(this, [this] { OnHideCurrentHint(); });
    hint.Show();
    Show();
}

void TutorialView::HideCurrentHint() {
    if (const auto hint = std::exchange(_currentHintView, nullptr)) {
        hint->OnClicked.Unsubscribe(this);
        hint->Hide();
    }
    Hide();
}

} // namespace CodeBase::Gameplay
