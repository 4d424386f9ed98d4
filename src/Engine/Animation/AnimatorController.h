#pragma once

#include "Engine/Animation/AnimationClip.h"

#include <optional>

namespace Engine {

enum class AnimatorParameter { Float, Bool, Trigger };

struct BlendPoint {
    static void Describe(Type<BlendPoint>& type);

    float at = 0;
    Ref<AnimationClip> clip;
};

/// Plays one clip, or blends several by a float parameter, or leaves the objects as they were.
struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    std::string name;
    Ref<AnimationClip> clip;
    std::string blend;
    std::vector<BlendPoint> points;
    float speed = 1;
};

struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    std::string from; ///< Empty for any state.
    std::string to;
    std::string when;   ///< A trigger, a bool, or a float with `above` or `below`. Empty: when the clip has ended.
    bool equals = true; ///< What a bool must be.
    std::optional<float> above, below;
    float fade = 0.15f;
};

/// The states of an animator, of which the first is entered at the start, and the ways between them.
class AnimatorController : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);

    /// Fails for an unknown name.
    const AnimatorState& State(std::string_view name) const;

    std::map<std::string, AnimatorParameter, std::less<>> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

private:
    void Validate() const;
};

} // namespace Engine
