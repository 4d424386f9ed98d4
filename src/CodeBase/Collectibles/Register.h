#pragma once

#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Collectibles {

/// For the root scope.
class CollectiblesInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

/// For the gameplay core scope.
class CollectiblesGameplayInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterCollectibles(Runtime& runtime);

} // namespace CodeBase::Collectibles
