#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Type.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

/// One property of one object over time.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale, Morph };

    /// Straight between the keys and level beyond them.
    Vec4 Sample(float time) const;

    std::string target; ///< An object below the animator, or "." for its own.
    Property property = Property::Position;
    std::string morph;
    std::vector<float> times;
    std::vector<Vec4> values; ///< A rotation is x, y, z, w; a morph weight is x.
};

/// {"target": "Lid", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.4, [-80, 0, 0]]]}
template <>
struct Codec<AnimationChannel> {
    static void Read(const Json& json, AnimationChannel& channel, LoadContext& context);
};

/// A named moment of a clip, such as a footfall.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    std::string name;
    float time = 0;
    float weight = 1; ///< When it is raised: how much of the pose its clip makes.
};

/// A JSON file, or an animation of a model: "models/Cat.glb#Walk".
class AnimationClip : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);
    static Owned<AnimationClip> Import(const AssetSource& source);

    float Length() const { return length; }
    bool IsLooping() const { return loop; }
    const std::vector<AnimationChannel>& Channels() const { return channels; }
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// Where in the clip one is after playing it for that long.
    float Wrap(float time) const;
    /// The position channel of the bone "Root", whose horizontal travel is the root motion. May be null.
    const AnimationChannel* RootChannel() const { return _root; }
    /// How far the root has come after playing for that long, over all loops.
    Vec3 Travel(float time) const;

private:
    void Complete();

    float length = 0; ///< Left out, it is the time of the last key.
    bool loop = false;
    std::vector<AnimationChannel> channels;
    std::vector<AnimationEvent> events;

    const AnimationChannel* _root = nullptr;
};

/// What a model file cannot say about its animations. "Cat.clips.json" goes with "Cat.glb".
class ModelClips : public Asset {
public:
    static void Describe(Type<ModelClips>& type);

    std::vector<std::string> looping;
    std::map<std::string, std::vector<AnimationEvent>> events;
};

} // namespace Engine
