/*
 * Builds the cheat panel's rows. The panel registers its own time scale command when it is
 * created, and further commands come in through RegisterCommand.
 */
#include "CodeBase/CheatMenu/CheatPanel.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::CheatMenu {

SceneObject& TimeScaleSliderCommand::CreateUI(SceneObject& container) {
    SceneObject& row = Instantiate(*Subsystem<AssetStore>().Load<SceneObject>("TimeScaleRow"), &container);
    row.GetComponentInChildren<Text>()->SetText(Name);
    const Ref<Slider> slider = row.GetComponentInChildren<Slider>();
    // The slider starts at the current scale. Setting it without notification keeps this from
    // counting as a change by the user.
    slider->SetValueWithoutNotify(Time::Scale());
    slider->OnValueChanged.Subscribe(this, [](float scale) { Time::SetScale(scale); });
    // The reset sets the scale itself and then moves the slider silently, so OnValueChanged does
    // not set it a second time.
    row.GetComponentInChildren<Button>()->OnClick.Subscribe(this, [slider] {
        Time::SetScale(1);
        slider->SetValueWithoutNotify(1);
    });
    return row;
}

void CheatPanel::OnCreate() {
    RegisterCommand(_timeScale);
    Hide();
}

void CheatPanel::RegisterCommand(ICheatCommand& command) {
    const Ref<SceneObject> container = Owner().Find("CommandsContainer");
    if (!container)
        throw Error("{} has no CommandsContainer", Owner().Path());
    command.CreateUI(*container);
}

} // namespace CodeBase::CheatMenu
