/*
 * Advances the clips of a layer and reports what each contributes to the step, as a time span and
 * a weight. AnimationMixer is the handle that starts and stops them; it shares its layer with the
 * animator, so a fade can outlast the mixer.
 */
#include "Engine/Animation/AnimationLayer.h"

#include "Engine/Animation/Animator.h"

namespace Engine {

void ClipStep::CollectEvents(std::vector<AnimationEvent>& events) const {
    for (const AnimationEvent& event : clip->Events()) {
        const auto passes = [&](float time) {
            // Counts the event's occurrences strictly before `time`. For length 2 and an event at
            // 0.5, time 0.5 gives 0, 0.6 gives 1 and 2.6 gives 2.
            const float loops = std::ceil((time - event.time) / clip->Length());
            return clip->IsLooping() ? loops : Clamp01(loops);
        };
        if (passes(to) > passes(from))
            events.push_back({event.name, event.time, weight});
    }
}

void AnimationLayer::Advance(float seconds, std::vector<ClipStep>& steps) {
    clips.Advance(seconds);
    for (auto& [playing, weight] : clips.Entries()) {
        steps.push_back({playing.clip, playing.time, playing.time + seconds, weight});
        playing.time += seconds;
    }
}

AnimationMixer::AnimationMixer(Animator& animator) : _layer(std::make_shared<AnimationLayer>()) {
    animator._layers.push_back(_layer);
}

AnimationMixer& AnimationMixer::operator=(AnimationMixer&& other) noexcept {
    // The old layer starts to fade before the mixer lets go of it.
    Stop();
    _layer = std::move(other._layer);
    return *this;
}

void AnimationMixer::Play(const Ref<AnimationClip>& clip, float fadeSeconds) {
    if (_layer && clip)
        _layer->clips.FadeTo({clip}, fadeSeconds);
    else
        Stop(fadeSeconds);
}

void AnimationMixer::Stop(float fadeSeconds) {
    if (_layer && _layer->clips.Current())
        _layer->clips.FadeOut(fadeSeconds);
}

Ref<AnimationClip> AnimationMixer::Clip() const {
    return _layer && _layer->clips.Current() ? _layer->clips.Current()->clip : nullptr;
}

} // namespace Engine
