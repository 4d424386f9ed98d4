/*
 * Describes a controller and its parts field by field, and checks that they fit together.
 * `ControllerPlayer` enters the first state, looks up the parameters of conditions and searches
 * blend points without testing them itself, so it leans on what `Validate` demands here.
 */
#include "Engine/Animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

void BlendPoint::Describe(Type<BlendPoint>& type) {
    type.Field("at", &BlendPoint::at).Field("clip", &BlendPoint::clip);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("blend", &AnimatorState::blend)
        .Field("points", &AnimatorState::points)
        .Field("speed", &AnimatorState::speed);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("when", &AnimatorTransition::when)
        .Field("equals", &AnimatorTransition::equals)
        .Field("above", &AnimatorTransition::above)
        .Field("below", &AnimatorTransition::below)
        .Field("fade", &AnimatorTransition::fade);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions)
        .Check(&AnimatorController::Validate);
}

// Of two states with one name the first is found. The reference points into `states`, and
// `ControllerPlayer` keeps its address while a state plays, so that vector must not change
// meanwhile.
const AnimatorState& AnimatorController::State(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    if (found == states.end())
        throw Error("{} has no state \"{}\"", Path(), name);
    return *found;
}

void AnimatorController::Validate() const {
    // Throws for an unknown name instead of returning false, so each call also checks that the
    // parameter exists.
    const auto isFloat = [&](const std::string& name) {
        const auto found = parameters.find(name);
        if (found == parameters.end())
            throw Error("unknown parameter \"{}\"", name);
        return found->second == AnimatorParameter::Float;
    };

    if (states.empty())
        throw Error("a controller needs a state");
    for (const AnimatorState& state : states) {
        if (state.blend.empty() && state.points.empty())
            continue;
        // The binary search in `AdvanceBlend` needs the points sorted; equal positions pass. It
        // also dereferences their clips, so none may be null.
        if (!isFloat(state.blend) || state.points.empty() ||
            !std::ranges::is_sorted(state.points, {}, &BlendPoint::at) ||
            !std::ranges::all_of(state.points, [](const BlendPoint& point) { return static_cast<bool>(point.clip); }))
            throw Error("the blend \"{}\" needs a float parameter, and clips at rising points", state.name);
    }
    for (const AnimatorTransition& transition : transitions) {
        // Called only because it throws for an unknown name.
        State(transition.to);
        if (!transition.from.empty())
            State(transition.from);
        // A float without a limit fails (true against false), and so does a bool or trigger with
        // one (false against true).
        if (!transition.when.empty() && isFloat(transition.when) != (transition.above || transition.below))
            throw Error("\"{}\": a float, and only a float, is tested with \"above\" or \"below\"", transition.when);
    }
}

} // namespace Engine
