#pragma once

#include "CodeBase/Utility/UiPanel.h"
#include "Engine/UI/Pointer.h"

namespace CodeBase::Gameplay {

class TutorialHintView : public Utility::UiPanel, public virtual IPointerClickHandler {
public:
    static void Describe(Type<TutorialHintView>& type);

    /// For a button, so that keys and the gamepad can close the hint too.
    void Click() { OnClicked(); }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Event<> OnClicked;
};

class TutorialView : public Utility::UiPanel {
public:
    static void Describe(Type<TutorialView>& type);

    void ShowMovementHint() { ShowHint(*movementHintView); }
    void ShowRewardHint() { ShowHint(*rewardHintView); }
    void ShowStealthHint() { ShowHint(*stealthHintView); }
    void HideCurrentHint();

    Event<> OnHideCurrentHint;

private:
    void ShowHint(TutorialHintView& hint);

    Ref<TutorialHintView> movementHintView;
    Ref<TutorialHintView> rewardHintView;
    Ref<TutorialHintView> stealthHintView;

    Ref<TutorialHintView> _currentHintView;
};

} // namespace CodeBase::Gameplay
