#pragma once

#include "CodeBase/Tweens/TweenEasing.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Tweens {

/// A choice of axes. In a file: "Y", "XZ", "All" or "".
struct Vector3Mask {
    enum Flag : std::uint8_t { X = 1, Y = 2, Z = 4, All = 7 };

    int flags = 0;

    /// `chosen` on the mask's axes, and `others` on the rest.
    Vec3 Pick(Vec3 chosen, Vec3 others) const {
        return glm::mix(others, chosen, glm::bvec3(flags & X, flags & Y, flags & Z));
    }
};

/// A move or a turn in an object's own space. Runs follow the engine's frames in game time, whatever the state of
/// the level. One without a duration sets the pose in the world, on all axes, at once.
struct Tween {
    Vec3 from{0};
    Vec3 to{0};
    float duration = 0;
    Vector3Mask mask{Vector3Mask::All};
    TweenType tweenType = TweenType::Linear;
    Curve customCurve = Curve::Linear();
    bool useCurrentAsFrom = true;

    /// Describes the settings, but for the two poses, as fields of a class derived from this one.
    template <class T>
    static Type<T>& DescribeTiming(Type<T>& type) {
        return type.Field("duration", &Tween::duration)
            .Field("mask", &Tween::mask)
            .Field("tweenType", &Tween::tweenType)
            .Field("customCurve", &Tween::customCurve)
            .Field("useCurrentAsFrom", &Tween::useCurrentAsFrom);
    }
};

// These end with their target, as cancelled.

Task<> RunPositionTween(SceneObject& target, Tween tween);
/// The poses are Euler angles.
Task<> RunRotationTween(SceneObject& target, Tween tween);

/// A tween between a closed and an opened pose, kept in the scene so that one graph serves many objects.
class TweenDataComponent : public Component, public Tween {
public:
    static void Describe(Type<TweenDataComponent>& type);

    TweenDataComponent() : Tween{.duration = 0.3f, .mask = {}, .tweenType = TweenType::EaseInOutQuad} {}

    /// From closed to opened, or back.
    Tween Directed(bool fromEnd) const;
};

class ShakingDataComponent : public Component {
public:
    static void Describe(Type<ShakingDataComponent>& type);

    /// Plays the sound and shakes the target, less and less. A shake during another starts from the same rest.
    Task<> Shake();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void Offset(Vec3 offset) const;

    Ref<SceneObject> target; ///< The component's own object when unset.
    float duration = 0.1f;
    bool position = true;
    Vector3Mask positionMask{Vector3Mask::X | Vector3Mask::Z};
    bool rotation = false;
    Vector3Mask rotationMask{Vector3Mask::Y};
    bool scale = false;
    Vector3Mask scaleMask;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> audioClip;

    Pose _rest;
    int _shakes = 0;
};

} // namespace CodeBase::Tweens

template <>
struct Engine::Codec<CodeBase::Tweens::Vector3Mask> {
    static void Read(const Json& json, CodeBase::Tweens::Vector3Mask& mask, LoadContext& context);
};
