#pragma once

#include "CodeBase/Utility/Floor.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Utility {

/// Plays a step that suits the floor under its character. It is silent until its owner activates it.
class FootstepPlayer : public Component {
public:
    struct FootstepData {
        static void Describe(Type<FootstepData>& type);

        FloorType floorType = FloorType::Default;
        RefList<AudioClip> audioClips;
    };

    static void Describe(Type<FootstepPlayer>& type);

    void PlayFootstepSound();
    /// A factor on the volume that the source began with.
    void SetFootstepVolumeMultiplier(float multiplier) { footstepSource->SetVolume(_startVolume * multiplier); }
    void SetActive(bool active) { _active = active; }

private:
    void OnCreate() override { _startVolume = footstepSource->Volume(); }
    void Validate() const;

    Ref<AudioSource> footstepSource;
    Ref<FloorDetector> floorDetector;
    Vec2 pitch{0.75f, 1.25f};
    std::vector<FootstepData> data;

    float _startVolume = 1;
    bool _active = false;
};

class IFootstepPlayerHandler : public virtual Interface {
public:
    virtual FootstepPlayer& GetFootstepPlayer() const = 0;
};

} // namespace CodeBase::Utility
