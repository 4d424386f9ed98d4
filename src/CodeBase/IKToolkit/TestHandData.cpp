/*
 * Looks up the model hand for an IK goal in a list filled through the described fields.
 */
#include "CodeBase/IKToolkit/TestHandData.h"

#include <algorithm>

namespace CodeBase::IKToolkit {

void HandData::Describe(Type<HandData>& type) {
    type.Field("ikGoal", &HandData::ikGoal).Field("mesh", &HandData::mesh).Field("handPrefab", &HandData::handPrefab);
}

void TestHandData::Describe(Type<TestHandData>& type) {
    type.Field("data", &TestHandData::data);
}

HandData TestHandData::DataFor(IKGoal hand) const {
    // The first entry for a goal wins; a goal without one yields null references.
    const auto found = std::ranges::find(data, hand, &HandData::ikGoal);
    return found == data.end() ? HandData{} : *found;
}

} // namespace CodeBase::IKToolkit
