#pragma once

#include "Engine/Assets/AssetStore.h"

namespace Engine {

/// The levels of a tree of groups such as "Master/Music/Main", in decibels. A group's level applies to all below it.
class AudioMixer : public Asset {
public:
    static constexpr float Silence = -80;

    static void Describe(Type<AudioMixer>& type);

    /// Sends all sound through this mixer.
    void Activate();
    /// These fail for a group that it does not have.
    float Level(const std::string& group) const;
    void SetLevel(const std::string& group, float decibels);
    /// The factor on the samples of a source in that group.
    float Gain(std::string_view group) const;

private:
    std::map<std::string, float, std::less<>> groups;
};

} // namespace Engine
