#pragma once

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/NoiseSystem/NoiseEventsSystem.h"

namespace CodeBase::NoiseSystem {

/// Makes a noise of the world when told to: a door, a lid, something that the level's script drops.
class NoiseEmitter : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<NoiseEmitter>& type);

    void Init(INoiseEventsSystem& noiseEvents) { _noiseEvents = noiseEvents; }
    void SendEvent();

private:
    Ref<SceneObject> emitPosition; ///< The emitter's own object when unset.
    float radius = 3;

    Ref<INoiseEventsSystem> _noiseEvents;
};

void RegisterNoiseSystem(Runtime& runtime);

} // namespace CodeBase::NoiseSystem
