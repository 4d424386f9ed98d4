/*
 * Bends limbs towards goals, turns the upper body and eyes towards a point, and converts finger
 * rotations to muscle values and back. The constructor looks the bones up once by name, and
 * everything else works on those objects as they are posed at the time of the call. `Reach` and
 * `CurrentTarget` use limb bones, and `Look` the head, without testing them, so `IsValid` must
 * hold first; the finger methods skip missing bones.
 */
#include "Engine/Animation/Humanoid.h"

#include <algorithm>

namespace Engine {
namespace {

using enum HumanBone;

struct Limb {
    HumanBone upper, lower, end;
    float bendsForward; ///< Which way the middle joint goes when the limb is straight.
};

// In the order of `IKGoal`, whose values index this table.
constexpr std::array<Limb, 4> Limbs{{
    {LeftUpperLeg, LeftLowerLeg, LeftFoot, 1},
    {RightUpperLeg, RightLowerLeg, RightFoot, 1},
    {LeftUpperArm, LeftLowerArm, LeftHand, -1},
    {RightUpperArm, RightLowerArm, RightHand, -1},
}};

constexpr int FingerCount = 10;
constexpr int SegmentsPerFinger = 3;
constexpr float CurlDegrees = 45; ///< For each unit of a muscle; a finger is straight at 1.
constexpr float SpreadDegrees = 15;

struct FingerJoint {
    HumanBone bone;
    int stretch; ///< Muscles.
    int spread;  ///< Or -1.
    float curlSign;
    float spreadSign;
};

// Relies on the bones running thumb to little finger, left hand before right, three to a finger.
// Finger 6, the right index, starts at muscle 55 + 6 * 4 = 79: its first segment uses 79 for
// stretch and 80 for spread, the other two use 81 and 82.
template <class Visit>
void ForEachFingerJoint(const Visit& visit) {
    for (int finger = 0; finger < FingerCount; ++finger) {
        const int muscle = HumanPose::LeftFingers + finger * HumanPose::MusclesPerFinger;
        const float side = finger < FingerCount / 2 ? 1.0f : -1.0f;
        const float fan = finger % (FingerCount / 2) < 3 ? side : -side; // Ring and little finger spread backwards.
        for (int segment = 0; segment < SegmentsPerFinger; ++segment) {
            const int bone = static_cast<int>(LeftThumbProximal) + finger * SegmentsPerFinger + segment;
            visit(FingerJoint{static_cast<HumanBone>(bone), segment == 0 ? muscle : muscle + segment + 1,
                              segment == 0 ? muscle + 1 : -1, side, fan});
        }
    }
}

// Multiplying from the left applies the turn in world axes. Normalizing keeps rounding errors from
// adding up.
void TurnBy(SceneObject& bone, const Quat& turn) {
    bone.SetRotation(glm::normalize(turn * bone.Rotation()));
}

} // namespace

Humanoid::Humanoid(SceneObject& root) : _root(root) {
    for (std::size_t i = 0; i < _bones.size(); ++i)
        _bones[i] = root.Find(EnumName(static_cast<HumanBone>(i)));
}

Ref<SceneObject> Humanoid::Bone(HumanBone bone) const {
    // `None` gives null; as an index it would lie just past the array.
    return bone < None ? _bones[static_cast<std::size_t>(bone)] : nullptr;
}

bool Humanoid::IsValid() const {
    return Bone(Hips) && Bone(Head) && std::ranges::all_of(Limbs, [&](const Limb& limb) {
               return Bone(limb.upper) && Bone(limb.lower) && Bone(limb.end);
           });
}

IKTarget Humanoid::CurrentTarget(IKGoal goal) const {
    const SceneObject& end = *Bone(Limbs[static_cast<std::size_t>(goal)].end);
    return {end.Position(), end.Rotation()};
}

void Humanoid::Reach(IKGoal goal, const IKTarget& target) const {
    if (target.positionWeight <= 0 && target.rotationWeight <= 0)
        return;
    const Limb& limb = Limbs[static_cast<std::size_t>(goal)];
    SceneObject& upper = *Bone(limb.upper);
    SceneObject& lower = *Bone(limb.lower);
    SceneObject& end = *Bone(limb.end);
    // Taken before the limb turns, because turning the upper bones carries the end along. It is
    // put back last.
    const Quat endRotation = Slerp(end.Rotation(), target.rotation, target.rotationWeight);

    constexpr float Slack = 0.001f;
    const Vec3 origin = upper.Position();
    const Vec3 toGoal = Lerp(end.Position(), target.position, target.positionWeight) - origin;
    const Vec3 direction = Normalized(toGoal);
    const float upperLength = glm::distance(origin, lower.Position());
    const float lowerLength = glm::distance(lower.Position(), end.Position());
    // Keeps the triangle of the two bones and the goal from collapsing. Lengths of 0.45 and 0.40
    // allow 0.051 to 0.849, so a goal 1.2 away is approached only to 0.849.
    const float reach =
        glm::clamp(glm::length(toGoal), std::abs(upperLength - lowerLength) + Slack, upperLength + lowerLength - Slack);

    // The middle joint lies on a circle around the line to the goal; it stays on the side that the clip gave it.
    const Vec3 animatedBend = ProjectOnPlane(lower.Position() - origin, Normalized(end.Position() - origin));
    // The small push along the figure's facing hardly matters to a bent limb, but gives a straight
    // one a side to bend to.
    const Vec3 bend =
        Normalized(ProjectOnPlane(animatedBend + _root->Forward() * limb.bendsForward * 0.01f, direction));
    // By the law of cosines: bones of 3 and 4 with a reach of 5 put the joint 1.8 along the line
    // and 2.4 beside it. The maximum guards the root against a slightly negative rounding result.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));

    TurnBy(upper, FromToRotation(lower.Position() - origin, direction * along + bend * aside));
    // Reads the positions anew, since the turn above has moved both joints.
    TurnBy(lower, FromToRotation(end.Position() - lower.Position(), origin + direction * reach - lower.Position()));
    end.SetRotation(endRotation);
}

void Humanoid::Look(const LookAtTarget& target) const {
    if (target.weight <= 0)
        return;
    const Quat ahead = _root->Rotation();
    const Quat wanted = LookRotation(target.position - Bone(Head)->Position());
    const Vec3 gaze = RotateTowards(ahead, wanted, 180 * (1 - Clamp01(target.clampWeight))) * Axis::Forward;

    const auto turn = [&](HumanBone name, float weight) {
        if (const Ref<SceneObject> bone = Bone(name))
            TurnBy(*bone, Slerp(Quat(), FromToRotation(bone->Forward(), gaze), weight * target.weight));
    };
    // From the spine up, as each bone turns by a share of the angle its parents left. For a gaze
    // 60 degrees aside and a body weight of 0.5 at full weight, the spine turns 15 degrees and the
    // chest a quarter of the remaining 45.
    turn(Spine, target.bodyWeight / 2);
    turn(Chest, target.bodyWeight / 2);
    turn(Neck, target.headWeight / 3);
    turn(Head, target.headWeight);
    turn(LeftEye, target.eyesWeight);
    turn(RightEye, target.eyesWeight);
}

HumanPose Humanoid::GetPose() const {
    HumanPose pose;
    ForEachFingerJoint([&](const FingerJoint& joint) {
        const Ref<SceneObject> bone = Bone(joint.bone);
        if (!bone)
            return;
        const Vec3 angles = ToEuler(bone->LocalRotation());
        // The inverse of `SetPose`: a curl of 0 degrees gives 1, 45 gives 0 and 90 gives -1. The
        // sign mirrors the right hand. Muscles of missing bones stay 0.
        pose.muscles[joint.stretch] = 1 - DeltaAngle(0, angles.z) * joint.curlSign / CurlDegrees;
        if (joint.spread >= 0)
            pose.muscles[joint.spread] = DeltaAngle(0, angles.y) * joint.spreadSign / SpreadDegrees;
    });
    return pose;
}

void Humanoid::SetPose(const HumanPose& pose) const {
    const HumanPose current = GetPose();
    // An untouched joint keeps its exact rotation, including any turn about x, which muscles
    // cannot express and which a rewritten joint loses.
    const auto changed = [&](int muscle) { return muscle >= 0 && pose.muscles[muscle] != current.muscles[muscle]; };
    ForEachFingerJoint([&](const FingerJoint& joint) {
        const Ref<SceneObject> bone = Bone(joint.bone);
        if (!bone || !(changed(joint.stretch) || changed(joint.spread)))
            return;
        const float spread = joint.spread >= 0 ? pose.muscles[joint.spread] * SpreadDegrees * joint.spreadSign : 0;
        bone->SetLocalRotation(
            FromEuler({0, spread, (1 - pose.muscles[joint.stretch]) * CurlDegrees * joint.curlSign}));
    });
}

} // namespace Engine
