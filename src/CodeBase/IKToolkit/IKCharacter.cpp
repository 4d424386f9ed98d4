/*
 * Fades each hand between IK points and passes the result to the animator. OnUpdate idles until
 * SetHandPoints has supplied a camera; from then on UpdateHand settles which point a hand holds
 * and steps its weight. OnLateUpdate poses the fingers by that weight, and SetGoals places the
 * hands when the animator raises its IK event. Cleanup returns to the idle state.
 */
#include "CodeBase/IKToolkit/IKCharacter.h"

#include "Engine/Physics/Physics.h"

#include <algorithm>

namespace CodeBase::IKToolkit {
namespace {

constexpr float SwitchAtWeight = 0.3f;
constexpr float ReleaseAtWeight = 0.01f;
constexpr std::string_view TargetTag = "IKTarget";

} // namespace

void HandIKData::Describe(Type<HandIKData>& type) {
    type.Field("ikGoal", &HandIKData::ikGoal);
}

void IKCharacter::Describe(Type<IKCharacter>& type) {
    type.Base<Component>()
        .Field("animator", &IKCharacter::animator)
        .Field("weightLerpSpeed", &IKCharacter::weightLerpSpeed)
        .Field("interactDistance", &IKCharacter::interactDistance)
        .Field("interactDistanceOffset", &IKCharacter::interactDistanceOffset)
        .Field("hands", &IKCharacter::hands);
}

void IKCharacter::SetHandPoints(RefList<IKHandPoint> points, Camera& camera) {
    _handPoints = std::move(points);
    // Needs animator to be set already. The neck is looked up just once, here.
    _refPoint = animator->GetBone(HumanBone::Neck);
    _camera = camera;
}

void IKCharacter::Cleanup() {
    _handPoints.clear();
    _camera = nullptr;
    // Keeps the goal and resets the rest, so a half-finished switch holds on to no old point.
    for (HandIKData& hand : hands)
        hand = {hand.ikGoal};
}

void IKCharacter::OnEnable() {
    animator->OnAnimatorIK.Subscribe(this, &IKCharacter::SetGoals);
}

void IKCharacter::OnDisable() {
    if (animator)
        animator->OnAnimatorIK.Unsubscribe(this);
}

void IKCharacter::OnUpdate() {
    if (_camera)
        for (HandIKData& hand : hands)
            UpdateHand(hand);
}

void IKCharacter::OnLateUpdate() {
    for (const HandIKData& hand : hands)
        if (hand.currentPoint)
            hand.currentPoint->SetWeight(animator, hand.weight);
}

void IKCharacter::SetGoals() const {
    for (const HandIKData& hand : hands)
        if (const Ref<SceneObject> target = hand.currentPoint ? hand.currentPoint->HandTarget() : nullptr)
            animator->Goal(hand.ikGoal) = {target->Position(), target->Rotation(), hand.weight, hand.weight};
}

// A hand fades most of the way out before it jumps to another point.
void IKCharacter::UpdateHand(HandIKData& hand) const {
    const Ref<IKHandPoint> chosen = FindInteractPoint(hand.ikGoal);
    if (!hand.currentPoint)
        hand.currentPoint = chosen;
    // The pending point is fixed when the fade starts, and a later change of choice waits for the
    // swap. Null is a valid choice and means letting go.
    if (chosen != hand.currentPoint && !hand.isSwitching) {
        hand.pendingPoint = chosen;
        hand.isSwitching = true;
    }

    float targetWeight = hand.currentPoint ? 1 : 0;
    // At speed 4 and 60 frames a second a step is 0.067, so a full weight falls in 11 steps to
    // 0.267; the next frame swaps the point and the weight climbs from there.
    if (hand.isSwitching && hand.weight > SwitchAtWeight) {
        targetWeight = 0;
    } else if (hand.isSwitching) {
        hand.currentPoint = std::exchange(hand.pendingPoint, nullptr);
        hand.isSwitching = false;
    }

    hand.weight = MoveTowards(hand.weight, targetWeight, weightLerpSpeed * Time::Delta());
    // Only on the way out: at a high frame rate the first step in is smaller than the threshold too.
    if (hand.weight < ReleaseAtWeight && targetWeight == 0) {
        hand.currentPoint = nullptr;
        hand.weight = 0;
    }
}

Ref<IKHandPoint> IKCharacter::FindInteractPoint(IKGoal hand) const {
    // The first match in list order wins, not the nearest. The ray in CanReach comes last because
    // the other tests are cheaper.
    const auto found = std::ranges::find_if(_handPoints, [&](const Ref<IKHandPoint>& point) {
        return point && point->BoneIKGoal() == hand && point->IsActive() && point->HandTarget() &&
               IsNearAndInView(point->HandTarget()->Position()) && CanReach(*point);
    });
    return found == _handPoints.end() ? nullptr : *found;
}

/// Tests a generous sphere around the target, which spares most points the ray.
bool IKCharacter::IsNearAndInView(Vec3 target) const {
    const float radius = 2 * interactDistance;
    // A target up to one radius behind the camera still passes; by default the radius is 1.68.
    return glm::distance(_refPoint->Position(), target) <= radius && _camera->WorldToViewportPoint(target).z > -radius;
}

bool IKCharacter::CanReach(const IKHandPoint& point) const {
    const SceneObject& eye = _camera->Owner();
    const Vec3 toTarget = point.HandTarget()->Position() - eye.Position();
    // The angle is 0 when the point's direction looks straight back at the camera. The reach, 0.85
    // by default, counts from the eye and not from the neck.
    if (SignedAngle(-eye.Forward(), point.WorldInteractDirection(), Axis::Up) > point.InteractAngle() ||
        glm::length(toTarget) > interactDistance + interactDistanceOffset)
        return false;
    // The ray aims at the hand target but must first strike the point's own object, so anything in
    // between blocks the reach.
    const auto hit = Physics::Raycast({eye.Position(), Normalized(toTarget)});
    return hit && &hit->collider->Owner() == &point.Owner() && point.Owner().Tag() == TargetTag;
}

} // namespace CodeBase::IKToolkit
