/*
 * Declares the two entry points that add the settings services and types to a program.
 */
#pragma once

#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Settings {

class SettingsInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterSettings(Runtime& runtime);

} // namespace CodeBase::Settings
