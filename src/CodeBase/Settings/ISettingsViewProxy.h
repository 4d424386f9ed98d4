#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Settings {

/// The settings screen, which lasts the whole run and is the pause menu too.
class ISettingsViewProxy : public virtual Interface {
public:
    virtual void ShowSettings() = 0;
    virtual void HideSettings() = 0;
    virtual void SetActiveMainMenuBtn(bool active) = 0;

    Event<> OnSettingsClose;
    Event<> OnLoadMainMenu;
};

} // namespace CodeBase::Settings
