#pragma once

#include "Engine/Scene/SceneObject.h"

#include <array>

namespace Engine {

/// A humanoid's bones are the objects with these names.
// clang-format off
enum class HumanBone {
    Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine, Chest, Neck, Head,
    LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand, RightHand,
    LeftToes, RightToes, LeftEye, RightEye, Jaw,
    LeftThumbProximal, LeftThumbIntermediate, LeftThumbDistal,
    LeftIndexProximal, LeftIndexIntermediate, LeftIndexDistal,
    LeftMiddleProximal, LeftMiddleIntermediate, LeftMiddleDistal,
    LeftRingProximal, LeftRingIntermediate, LeftRingDistal,
    LeftLittleProximal, LeftLittleIntermediate, LeftLittleDistal,
    RightThumbProximal, RightThumbIntermediate, RightThumbDistal,
    RightIndexProximal, RightIndexIntermediate, RightIndexDistal,
    RightMiddleProximal, RightMiddleIntermediate, RightMiddleDistal,
    RightRingProximal, RightRingIntermediate, RightRingDistal,
    RightLittleProximal, RightLittleIntermediate, RightLittleDistal,
    UpperChest, None,
};
// clang-format on

enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// Where a hand or a foot should be, in the world.
struct IKTarget {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

struct LookAtTarget {
    Vec3 position;
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
    float clampWeight = 0.5f; ///< 0 lets the gaze turn right round, 0.5 a quarter turn each way, 1 not at all.
};

/// Muscles go from -1 (curled, or together) to 1 (stretched, or spread). Only those of the fingers move anything:
/// for each finger from the thumb on, the first segment's stretch, the spread, and the other two segments' stretch.
struct HumanPose {
    static constexpr int LeftFingers = 55;
    static constexpr int RightFingers = 75;
    static constexpr int MusclesPerFinger = 4;

    std::array<float, 95> muscles{};
};

/// The skeleton of a figure that rests in a T with its palms down, facing +Z, with no bone turned.
class Humanoid {
public:
    explicit Humanoid(SceneObject& root);

    /// Whether it has hips, a head and four limbs.
    bool IsValid() const;
    Ref<SceneObject> Bone(HumanBone bone) const;

    /// Where the hand or foot is now, with no weight.
    IKTarget CurrentTarget(IKGoal goal) const;
    /// Bends the limb so that its end comes as near to the target as its length allows.
    void Reach(IKGoal goal, const IKTarget& target) const;
    void Look(const LookAtTarget& target) const;

    HumanPose GetPose() const;
    /// Moves the fingers whose muscles differ from what `GetPose` gives.
    void SetPose(const HumanPose& pose) const;

private:
    Ref<SceneObject> _root;
    std::array<Ref<SceneObject>, static_cast<std::size_t>(HumanBone::None)> _bones;
};

} // namespace Engine
