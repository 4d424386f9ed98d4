/*
 * Walks one animator through its controller's states and turns them into weighted clip steps for a
 * pose to blend. `Advance` first takes at most one transition, then moves the cross-fade on, then
 * adds steps for each state still in it. Conditions and blends read the same parameter values,
 * which callers change through `Parameter` between steps.
 */
#include "Engine/Animation/ControllerPlayer.h"

#include <algorithm>

namespace Engine {

ControllerPlayer::ControllerPlayer(Ref<AnimatorController> controller, Overrides overrides)
    : _controller(std::move(controller)), _overrides(std::move(overrides)) {
    // Each declared parameter gets an entry, so later lookups of a valid name in `_values` cannot
    // miss.
    for (const auto& [name, kind] : _controller->parameters)
        _values[name] = 0;
    // The result is dropped; the call makes an override for an unknown state fail here.
    for (const auto& [state, clip] : _overrides)
        _controller->State(state);
    _states.FadeTo({&_controller->states.front()}, 0);
}

float& ControllerPlayer::Parameter(std::string_view name, AnimatorParameter kind) {
    const auto found = _controller->parameters.find(name);
    if (found == _controller->parameters.end() || found->second != kind)
        throw Error("{} has no {} parameter \"{}\"", _controller->Path(), EnumName(kind), name);
    // The reference stays good while the player lives, since map entries do not move and none is
    // erased.
    return _values.find(name)->second;
}

void ControllerPlayer::Play(std::string_view state, float normalizedTime) {
    _states.FadeTo({&_controller->State(state), normalizedTime}, 0);
}

void ControllerPlayer::SetOverride(const std::string& state, Ref<AnimationClip> clip) {
    _overrides[_controller->State(state).name] = std::move(clip);
}

// An override counts even if it is null: the state then has no clip of its own. Blend points are
// not overridden.
Ref<AnimationClip> ControllerPlayer::ClipOf(const AnimatorState& state) const {
    const auto found = _overrides.find(state.name);
    return found == _overrides.end() ? state.clip : found->second;
}

std::vector<Ref<AnimationClip>> ControllerPlayer::AllClips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorState& state : _controller->states) {
        if (Ref<AnimationClip> clip = ClipOf(state))
            clips.push_back(std::move(clip));
        for (const BlendPoint& point : state.points)
            clips.push_back(point.clip);
    }
    return clips;
}

bool ControllerPlayer::IsDue(const AnimatorTransition& transition, const Playing& playing) const {
    if (!transition.from.empty() && transition.from != playing.state->name)
        return false;
    const auto kind = _controller->parameters.find(transition.when);
    // Tested before the check for the current state, so a trigger may restart the state that is
    // playing.
    if (kind != _controller->parameters.end() && kind->second == AnimatorParameter::Trigger)
        return _values.at(transition.when) != 0;
    // A condition that lasts would otherwise restart its state in every frame.
    if (transition.from.empty() && transition.to == playing.state->name)
        return false;
    // The phase is not wrapped, so a looping clip also counts as ended after its first pass.
    if (transition.when.empty())
        return playing.phase >= 1;
    const float value = _values.at(transition.when);
    if (kind->second == AnimatorParameter::Bool)
        return (value != 0) == transition.equals;
    // Both limits are strict, and a missing one passes: with `above` 0.1, a value of exactly 0.1
    // is not enough.
    return (!transition.above || value > *transition.above) && (!transition.below || value < *transition.below);
}

void ControllerPlayer::TakeTransition() {
    // The order of the list is the priority: the first transition that is due wins, and the rest
    // wait for the next step.
    for (const AnimatorTransition& transition : _controller->transitions) {
        if (!IsDue(transition, *_states.Current()))
            continue;
        // Only the trigger of the transition taken is used up; others stay set until their own
        // turn.
        if (!transition.when.empty() && _controller->parameters.at(transition.when) == AnimatorParameter::Trigger)
            _values[transition.when] = 0;
        return _states.FadeTo({&_controller->State(transition.to)}, transition.fade);
    }
}

void ControllerPlayer::Advance(float seconds, std::vector<ClipStep>& steps) {
    // Comes first, so conditions see the phase that the last step reached, and a newly entered
    // state already advances in this one.
    TakeTransition();
    _states.Advance(seconds);
    for (auto& [playing, weight] : _states.Entries()) {
        const float elapsed = seconds * playing.state->speed;
        if (const Ref<AnimationClip> clip = ClipOf(*playing.state)) {
            // Times run on past the clip's length. With length 2, phase 0.9 and 0.4 seconds
            // elapsed, the step goes from 1.8 to 2.2, so its end never falls behind its start at
            // the loop.
            const float from = playing.phase * clip->Length();
            playing.phase += elapsed / clip->Length();
            steps.push_back({clip, from, playing.phase * clip->Length(), weight});
        } else if (!playing.state->points.empty()) {
            AdvanceBlend(playing, elapsed, weight, steps);
        } else {
            // Nothing to play counts as ended, so a transition without a condition leaves at the
            // next step.
            playing.phase = 1;
        }
    }
}

// Clips that travel share one phase, so that their footfalls agree, and it runs at the rate that makes the
// blended stride cover the blended speed.
void ControllerPlayer::AdvanceBlend(Playing& playing, float seconds, float weight, std::vector<ClipStep>& steps) const {
    const std::vector<BlendPoint>& points = playing.state->points;
    const float value = _values.at(playing.state->blend);
    // With points at 0, 2 and 6, a value of 3 lies between 2 and 6 with a high share of 0.25.
    // Outside the range both ends are the same point.
    const auto above = std::ranges::upper_bound(points, value, {}, &BlendPoint::at);
    const BlendPoint& low = above == points.begin() ? *above : *(above - 1);
    const BlendPoint& high = above == points.end() ? low : *above;
    const float highShare = InverseLerp(low.at, high.at, value);

    const auto strideOf = [](const AnimationClip& clip) { return glm::length(clip.Travel(clip.Length())); };
    const float lowStride = strideOf(*low.clip);
    const float highStride = strideOf(*high.clip);
    const float stride = Lerp(lowStride, highStride, highShare);
    const float speed = Lerp(lowStride / low.clip->Length(), highStride / high.clip->Length(), highShare);

    const Playing before = playing;
    playing.seconds += seconds;
    // Strides of 1.5 in 1 second and 3 in 0.75 seconds, shared equally, give a stride of 2.25 at
    // speed 2.75, so about 1.22 cycles a second. Without any stride the phase stands still.
    playing.phase += stride > 0 ? seconds * speed / stride : 0;

    const auto add = [&](const Ref<AnimationClip>& clip, bool travels, float share) {
        if (share > 0 && travels)
            steps.push_back({clip, before.phase * clip->Length(), playing.phase * clip->Length(), weight * share});
        else if (share > 0)
            steps.push_back({clip, before.seconds, playing.seconds, weight * share});
    };
    add(low.clip, lowStride > 0, 1 - highShare);
    add(high.clip, highStride > 0, highShare);
}

} // namespace Engine
