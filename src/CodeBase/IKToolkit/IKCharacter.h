/*
 * Holds the settings of the reach and the state of each hand, which the update methods carry from
 * frame to frame.
 */
#pragma once

#include "CodeBase/IKToolkit/IKHandPoint.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::IKToolkit {

struct HandIKData {
    static void Describe(Type<HandIKData>& type);

    IKGoal ikGoal = IKGoal::RightHand;
    Ref<IKHandPoint> currentPoint;
    Ref<IKHandPoint> pendingPoint;
    float weight = 0;
    // Needed beside pendingPoint, since a null pending point can also mean a switch to nothing.
    bool isSwitching = false;
};

/// Reaches a humanoid's hands towards the hand points that are before the camera and within arm's reach.
class IKCharacter : public Component {
public:
    static void Describe(Type<IKCharacter>& type);

    void SetHandPoints(RefList<IKHandPoint> points, Camera& camera);
    void SetActiveHands(bool active) { Owner().SetActive(active); }
    void Cleanup();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void SetGoals() const;

    void UpdateHand(HandIKData& hand) const;
    Ref<IKHandPoint> FindInteractPoint(IKGoal hand) const;
    bool IsNearAndInView(Vec3 target) const;
    bool CanReach(const IKHandPoint& point) const;

    Ref<Animator> animator;
    // Weight per second: 4 takes a hand from rest to full reach in a quarter of a second.
    float weightLerpSpeed = 4;
    // Used twice: doubled around the neck as a rough test, then with the offset added as the exact
    // limit from the eye.
    float interactDistance = 0.84f;
    float interactDistanceOffset = 0.01f;
    std::vector<HandIKData> hands;

    RefList<IKHandPoint> _handPoints;
    // Null while there is nothing to reach for, which keeps OnUpdate away from _refPoint.
    Ref<Camera> _camera;
    Ref<SceneObject> _refPoint;
};

} // namespace CodeBase::IKToolkit
