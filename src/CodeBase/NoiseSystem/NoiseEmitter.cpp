/*
 * Publishes a noise on the noise bus for a scene object. The graph node and the method exposed to
 * the type system both lead to SendEvent, which passes the emitter's radius with a fixed intensity
 * of 1.
 */
#include "CodeBase/NoiseSystem/NoiseEmitter.h"

#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::NoiseSystem {
namespace {

struct SendNoiseEvent : Flow::ActionNode, Flow::ExposedReferenceNode<NoiseEmitter> {
    void Run() override { ResolvedReference()->SendEvent(); }
};

} // namespace

void NoiseEmitter::Describe(Type<NoiseEmitter>& type) {
    type.Base<AutoRegisterBehaviour>()
        .Field("emitPosition", &NoiseEmitter::emitPosition)
        .Field("radius", &NoiseEmitter::radius)
        .Method("SendEvent", &NoiseEmitter::SendEvent)
        .Inject(&NoiseEmitter::Init);
}

void NoiseEmitter::SendEvent() {
    // Only the position follows `emitPosition`; the source that listeners receive is still the
    // emitter's own object.
    const Vec3 position = (emitPosition ? *emitPosition : Owner()).Position();
    _noiseEvents->Emit(position, radius, 1, Owner(), NoiseType::Undefined);
}

void RegisterNoiseSystem(Runtime& runtime) {
    runtime.Types().Add<NoiseEmitter, SendNoiseEvent>();
}

} // namespace CodeBase::NoiseSystem
