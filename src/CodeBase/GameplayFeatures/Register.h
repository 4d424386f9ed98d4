#pragma once

#include "CodeBase/Utility/Installers.h"

namespace CodeBase::GameplayFeatures {

/// Feature mode and the mini-games' systems; each level has its own of each.
class FeatureInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterGameplayFeatures(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
