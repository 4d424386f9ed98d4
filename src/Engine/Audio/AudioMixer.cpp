/*
 * Keeps decibel levels by group path and turns them into sample factors.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/AudioWorld.h"

namespace Engine {

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups);
}

void AudioMixer::Activate() {
    Subsystem<AudioWorld>().mixer = this;
}

float AudioMixer::Level(const std::string& group) const {
    const auto found = groups.find(group);
    if (found == groups.end())
        throw Error("{} has no group \"{}\"", Path(), group);
    return found->second;
}

void AudioMixer::SetLevel(const std::string& group, float decibels) {
    // Level throws for an unknown group, so the assignment never adds one.
    if (Level(group) != decibels)
        groups[group] = decibels;
}

float AudioMixer::Gain(std::string_view group) const {
    const auto found = groups.find(group);
    const float level = found == groups.end() ? 0 : found->second;
    // With Master at -6 and Master/SFX at -20, the factors 0.5 and 0.1 multiply to about 0.05. A
    // group without an entry counts as 0 dB, a factor of 1.
    const float gain = level <= Silence ? 0 : std::pow(10.0f, level / 20);
    const auto slash = group.rfind('/');
    return slash == std::string_view::npos ? gain : gain * Gain(group.substr(0, slash));
}

} // namespace Engine
