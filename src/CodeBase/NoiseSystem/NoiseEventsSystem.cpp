/*
 * Wraps each noise in a NoiseEvent and hands it straight to the listeners; with none subscribed,
 * the noise is dropped and not kept for later.
 */
#include "CodeBase/NoiseSystem/NoiseEventsSystem.h"

namespace CodeBase::NoiseSystem {

void NoiseEventsSystem::Emit(Vec3 position, float radius, float intensity, Ref<SceneObject> source, NoiseType type) {
    if (OnNoiseEmitted.HasListeners())
        OnNoiseEmitted(NoiseEvent(position, radius, intensity, std::move(source), type));
}

void NoiseSystemInstaller::Register(ContainerBuilder& builder) {
    builder.Register<NoiseEventsSystem>(Lifetime::Singleton).AsImplementedInterfaces();
}

} // namespace CodeBase::NoiseSystem
