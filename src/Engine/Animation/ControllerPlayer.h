#pragma once

#include "Engine/Animation/AnimationLayer.h"
#include "Engine/Animation/AnimatorController.h"

namespace Engine {

/// One animator's way through its controller.
class ControllerPlayer {
public:
    using Overrides = std::map<std::string, Ref<AnimationClip>>;

    ControllerPlayer(Ref<AnimatorController> controller, Overrides overrides);

    /// Bools and triggers are 0 or 1. Fails unless the controller has such a parameter of that kind.
    float& Parameter(std::string_view name, AnimatorParameter kind);
    void Play(std::string_view state, float normalizedTime);
    const std::string& CurrentState() { return _states.Current()->state->name; }
    void SetOverride(const std::string& state, Ref<AnimationClip> clip);
    std::vector<Ref<AnimationClip>> AllClips() const;

    void Advance(float seconds, std::vector<ClipStep>& steps);

private:
    struct Playing {
        const AnimatorState* state;
        float phase = 0;   ///< In clip lengths.
        float seconds = 0; ///< For a clip that stays in place while those blended with it walk.
    };

    Ref<AnimationClip> ClipOf(const AnimatorState& state) const;
    bool IsDue(const AnimatorTransition& transition, const Playing& playing) const;
    void TakeTransition();
    void AdvanceBlend(Playing& playing, float seconds, float weight, std::vector<ClipStep>& steps) const;

    Ref<AnimatorController> _controller;
    Overrides _overrides;
    std::map<std::string, float, std::less<>> _values;
    CrossFade<Playing> _states;
};

} // namespace Engine
