#pragma once

#include "CodeBase/NoiseSystem/NoiseEventsSystem.h"

namespace CodeBase::Ai {

class Npc;

/// Hears the noises that reach it in a straight line or by a short walk, and shows the last one for a frame.
class HearingSensor : public Component {
public:
    static void Describe(Type<HearingSensor>& type);

    void Init(NoiseSystem::INoiseEventsSystem& noiseEvents, float hearingRadius);
    void ResetNoise();

    /// The object that made the noise; empty when nothing is heard.
    const Ref<SceneObject>& NoisePosition() const { return _noisePosition; }
    NoiseSystem::NoiseType GetNoiseType() const { return _noiseType; }

private:
    void OnNoise(const NoiseSystem::NoiseEvent& noise);
    bool Reaches(const NoiseSystem::NoiseEvent& noise) const;
    float WalkingDistance(Vec3 target) const;
    Task<> Expose(NoiseSystem::NoiseEvent noise);

    Ref<Npc> npc;
    LayerMask obstacleMask;

    float _hearingRadius = 0;
    Ref<SceneObject> _noisePosition;
    NoiseSystem::NoiseType _noiseType = NoiseSystem::NoiseType::Undefined;
    Task<> _exposure;
};

} // namespace CodeBase::Ai
