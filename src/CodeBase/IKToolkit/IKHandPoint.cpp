/*
 * Turns a hand point's grip into finger muscles on a humanoid. FingersMap does the index
 * arithmetic from finger and hand to muscle or bone, and SetWeight adds each finger's values to
 * the hand's, scales them by the reach and writes them into the skeleton's pose.
 */
#include "CodeBase/IKToolkit/IKHandPoint.h"

#include <algorithm>

namespace CodeBase::IKToolkit {
namespace {

constexpr float GripFromWeight = 0.8f;

// An enum read from data may hold a number outside its names, which would index past the hand's
// fingers.
bool IsKnown(FingerType finger) {
    return finger >= FingerType::Thumb && finger <= FingerType::Little;
}

} // namespace

int FingersMap::GetMuscleIndex(FingerType finger, IKGoal hand) {
    const int left =
        IsKnown(finger) ? HumanPose::LeftFingers + HumanPose::MusclesPerFinger * static_cast<int>(finger) : 0;
    // Both hands list their fingers in the same order, so the right one is a constant shift away.
    // Any goal but RightHand counts as left.
    return hand == IKGoal::RightHand ? left + HumanPose::RightFingers - HumanPose::LeftFingers : left;
}

HumanBone FingersMap::GetHumanBone(FingerType finger, FingerSegment segment, IKGoal hand) {
    constexpr int SegmentsPerFinger = 3;
    if (!IsKnown(finger) || segment < FingerSegment::Proximal || segment > FingerSegment::Distal)
        return HumanBone::None;
    const HumanBone first = hand == IKGoal::RightHand ? HumanBone::RightThumbProximal : HumanBone::LeftThumbProximal;
    // Relies on the bones being numbered finger by finger, three to each: the middle finger's
    // distal bone is 2 * 3 + 2 = 8 past the thumb's proximal one.
    return static_cast<HumanBone>(static_cast<int>(first) + static_cast<int>(finger) * SegmentsPerFinger +
                                  static_cast<int>(segment));
}

void FingerMuscleValues::Describe(Type<FingerMuscleValues>& type) {
    type.Field("finger", &FingerMuscleValues::finger)
        .Field("stretched", &FingerMuscleValues::stretched)
        .Field("spread", &FingerMuscleValues::spread);
}

void HandMuscleData::Describe(Type<HandMuscleData>& type) {
    type.Field("avatarIkGoal", &HandMuscleData::avatarIkGoal)
        .Field("openClose", &HandMuscleData::openClose)
        .Field("inOut", &HandMuscleData::inOut)
        .Field("fingers", &HandMuscleData::fingers);
}

// Null if the grip does not list the finger. The pointer leads into the vector, so it lasts only
// until that changes.
const FingerMuscleValues* HandMuscleData::GetFinger(FingerType finger) const {
    const auto found = std::ranges::find(fingers, finger, &FingerMuscleValues::finger);
    return found == fingers.end() ? nullptr : &*found;
}

void IKHandPoint::Describe(Type<IKHandPoint>& type) {
    type.Base<AutoRegisterBehaviour>()
        .Field("handTarget", &IKHandPoint::handTarget)
        .Field("localInteractDirection", &IKHandPoint::localInteractDirection)
        .Field("interactAngle", &IKHandPoint::interactAngle)
        .Field("isActive", &IKHandPoint::isActive)
        .Field("handMuscleData", &IKHandPoint::handMuscleData);
}

void IKHandPoint::SetWeight(const Ref<Animator>& animator, float weight) const {
    if (!animator || !animator->IsHuman() || !handTarget || weight < GripFromWeight)
        return;
    // Maps the weights 0.8 to 1 onto 0 to 1, so 0.9 gives half a grip.
    const float grip = InverseLerp(GripFromWeight, 1, weight);
    // Starts from the current pose, so muscles that the grip does not mention keep their values.
    HumanPose pose = animator->Skeleton().GetPose();
    for (const FingerMuscleValues& values : handMuscleData.fingers) {
        const int first = FingersMap::GetMuscleIndex(values.finger, BoneIKGoal());
        // The sum is clamped before it is scaled: 0.7 + 0.6 becomes 1, and at half a grip 0.5.
        const float stretch = glm::clamp(handMuscleData.openClose + values.stretched, -1.0f, 1.0f) * grip;
        // The second of the four muscles is the spread; the other three bend together.
        pose.muscles[first] = pose.muscles[first + 2] = pose.muscles[first + 3] = stretch;
        pose.muscles[first + 1] = glm::clamp(handMuscleData.inOut + values.spread, -1.0f, 1.0f) * grip;
    }
    animator->Skeleton().SetPose(pose);
}

} // namespace CodeBase::IKToolkit
