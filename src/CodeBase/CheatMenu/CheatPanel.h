#pragma once

#include "CodeBase/Utility/UiPanel.h"

namespace CodeBase::CheatMenu {

class ICheatCommand : public virtual Interface {
public:
    /// Makes the command's row under `container`.
    virtual SceneObject& CreateUI(SceneObject& container) = 0;
};

/// A slider for the time scale, and a button that sets it back to 1.
class TimeScaleSliderCommand : public virtual ICheatCommand {
public:
    static constexpr const char* Name = "Time Scale";

    SceneObject& CreateUI(SceneObject& container) override;
};

/// Lists the commands' rows in its object "CommandsContainer". It starts hidden.
class CheatPanel : public Utility::UiPanel {
public:
    /// The row works for as long as the command lives.
    void RegisterCommand(ICheatCommand& command);

private:
    void OnCreate() override;

    TimeScaleSliderCommand _timeScale;
};

} // namespace CodeBase::CheatMenu
