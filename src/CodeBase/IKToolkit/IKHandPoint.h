#pragma once

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "Engine/Animation/Animator.h"

namespace CodeBase::IKToolkit {

enum class FingerType { Thumb, Index, Middle, Ring, Little };
enum class FingerSegment { Proximal, Intermediate, Distal };

namespace FingersMap {
/// The first of the finger's four muscles.
int GetMuscleIndex(FingerType finger, IKGoal hand);
HumanBone GetHumanBone(FingerType finger, FingerSegment segment, IKGoal hand);
} // namespace FingersMap

struct FingerMuscleValues {
    static void Describe(Type<FingerMuscleValues>& type);

    FingerType finger = FingerType::Thumb;
    float stretched = 0;
    float spread = 0;
};

/// A grip: each finger's values are added to those of the whole hand.
struct HandMuscleData {
    static void Describe(Type<HandMuscleData>& type);

    const FingerMuscleValues* GetFinger(FingerType finger) const;

    IKGoal avatarIkGoal = IKGoal::RightHand;
    float openClose = 0;
    float inOut = 0;
    std::vector<FingerMuscleValues> fingers{
        {FingerType::Thumb}, {FingerType::Index}, {FingerType::Middle}, {FingerType::Ring}, {FingerType::Little}};
};

/// A place in the level that a hand reaches for, and the grip that it takes there.
class IKHandPoint : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<IKHandPoint>& type);

    Vec3 WorldInteractDirection() const { return Owner().TransformDirection(localInteractDirection); }
    IKGoal BoneIKGoal() const { return handMuscleData.avatarIkGoal; }
    const Ref<SceneObject>& HandTarget() const { return handTarget; }
    float InteractAngle() const { return interactAngle; }
    bool IsActive() const { return isActive; }
    const HandMuscleData& GetHandMuscleData() const { return handMuscleData; }

    /// Poses the fingers, which close only over the last fifth of the reach.
    void SetWeight(const Ref<Animator>& animator, float weight) const;

private:
    Ref<SceneObject> handTarget;
    Vec3 localInteractDirection = Axis::Forward; ///< The side from which it can be reached.
    float interactAngle = 140;
    bool isActive = true;
    HandMuscleData handMuscleData;
};

} // namespace CodeBase::IKToolkit
