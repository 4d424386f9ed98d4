/*
 * Stores a mesh and a prefab for each hand, both found through one lookup by goal.
 */
#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Animation/Humanoid.h"
#include "Engine/Assets/Mesh.h"

namespace CodeBase::IKToolkit {

struct HandData {
    static void Describe(Type<HandData>& type);

    IKGoal ikGoal = IKGoal::RightHand;
    Ref<Mesh> mesh;
    Ref<SceneObject> handPrefab;
};

/// Model hands for trying out a grip.
class TestHandData : public Asset {
public:
    static void Describe(Type<TestHandData>& type);

    Ref<Mesh> GetMesh(IKGoal hand) const { return DataFor(hand).mesh; }
    Ref<SceneObject> GetPrefab(IKGoal hand) const { return DataFor(hand).handPrefab; }

private:
    // Returns a copy, because a missing entry is answered with a temporary. GetMesh and GetPrefab
    // then give null, so callers must check.
    HandData DataFor(IKGoal hand) const;

    std::vector<HandData> data;
};

} // namespace CodeBase::IKToolkit
