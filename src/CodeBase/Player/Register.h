/*
 * Declares the two registration entry points: one for services, one for component types.
 */
#pragma once

#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Player {

class PlayerInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterPlayer(Runtime& runtime);

} // namespace CodeBase::Player
