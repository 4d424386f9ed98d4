#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Utility/Installers.h"

namespace CodeBase::NoiseSystem {

enum class NoiseType {
    Undefined, ///< A noise of the world.
    Player,    ///< The player's footsteps.
};

struct NoiseEvent {
    NoiseEvent(Vec3 position, float radius, float intensity, Ref<SceneObject> source, NoiseType type)
        : type(type), position(position), radius(radius), intensity(intensity), source(std::move(source)) {}

    NoiseType type;
    Vec3 position;
    float radius; ///< How far it carries.
    float intensity;
    Ref<SceneObject> source;
    double time = Time::Now();
};

/// The bus on which everything that an NPC may hear is published. Listeners run inside `Emit`.
class INoiseEventsSystem : public virtual Interface {
public:
    Event<const NoiseEvent&> OnNoiseEmitted;

    virtual void Emit(Vec3 position, float radius, float intensity, Ref<SceneObject> source, NoiseType type) = 0;
};

class NoiseEventsSystem : public virtual INoiseEventsSystem, public virtual Flow::IGraphContext {
public:
    void Emit(Vec3 position, float radius, float intensity, Ref<SceneObject> source, NoiseType type) override;
};

class NoiseSystemInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

} // namespace CodeBase::NoiseSystem
