#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace CodeBase::Utility {

/// Groups one feature's registrations.
class IInstaller : public virtual Interface {
public:
    virtual void Register(ContainerBuilder& builder) = 0;
};

/// An installer that a scene carries, with references of its own.
class SceneInstaller : public Component, public virtual IInstaller {};

template <std::derived_from<IInstaller> T>
void Install(ContainerBuilder& builder) {
    T().Register(builder);
}

inline void Install(ContainerBuilder& builder, SceneInstaller& installer) {
    installer.Register(builder);
}

/// Publishes existing objects so that they are injected as a list of `T`.
template <class T>
void RegisterList(ContainerBuilder& builder, const RefList<T>& list) {
    for (const Ref<T>& item : list)
        builder.RegisterInstance(item);
}

} // namespace CodeBase::Utility
