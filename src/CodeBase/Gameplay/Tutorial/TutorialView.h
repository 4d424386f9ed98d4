#pragma once

#include "CodeBase/Utility/LocalizedWidgets.h"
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

/// A hint's name for a control, which follows the device that the player last used.
class ControlLabel : public Component {
public:
    static void Describe(Type<ControlLabel>& type);

    void ShowFor(bool isGamepad) { label->SetWrapper(isGamepad ? gamepad : keyboard); }

private:
    Ref<Utility::LocalizedText> label;
    Utility::LocalizedStringWrapper keyboard;
    Utility::LocalizedStringWrapper gamepad;
};

class TutorialView : public Utility::UiPanel {
public:
    static void Describe(Type<TutorialView>& type);

    bool IsShowingGamepad() const { return _isGamepad; }

    void ShowMovementHint() { ShowHint(*movementHintView); }
    void ShowRewardHint() { ShowHint(*rewardHintView); }
    void ShowStealthHint() { ShowHint(*stealthHintView); }
    void HideCurrentHint();

    Event<> OnHideCurrentHint;

private:
    void OnUpdate() override;
    void ShowHint(TutorialHintView& hint);
    void ShowControlsFor(bool isGamepad);

    Ref<TutorialHintView> movementHintView;
    Ref<TutorialHintView> rewardHintView;
    Ref<TutorialHintView> stealthHintView;

    Ref<TutorialHintView> _currentHintView;
    bool _isGamepad = false;
};

} // namespace CodeBase::Gameplay
