/*
 * Builds animation clips from JSON or from a model's animations, and samples them. Both ways lead
 * to the same channels of keys: the codec reads them one by one through AddTurn and AddKey, while
 * Import copies a model's keys through ImportChannel and CopyKeys. Complete then settles the
 * length and finds the root channel, which Wrap and Travel depend on. Channels must have at least
 * one key, and their times must not decrease, since Sample searches them by halves.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Assets/Model.h"

#include <algorithm>

namespace Engine {
namespace {

using Property = AnimationChannel::Property;

void AddKey(AnimationChannel& channel, float time, Vec4 value) {
    // A rotation and its negative are the same; blending needs the one nearer to its neighbour.
    if (channel.property == Property::Rotation && !channel.values.empty() && glm::dot(value, channel.values.back()) < 0)
        value = -value;
    channel.times.push_back(time);
    channel.values.push_back(value);
}

/// Adds keys on the way, so that a turn of half a circle or more goes the way that was written.
void AddTurn(AnimationChannel& channel, float time, Vec3 from, Vec3 to) {
    // A turn from 0 to 90 degrees gives 1 + 4 = 5 steps of 18 degrees. Each step stays well below
    // half a circle, so blending between neighbours cannot take the other way round. The cap
    // bounds the number of keys for huge angles.
    constexpr float DegreesPerKey = 20;
    // The first key has nothing to turn from, so it is added alone and `from` has no effect.
    const bool first = channel.times.empty();
    const float began = first ? time : channel.times.back();
    const int steps = first ? 1 : 1 + static_cast<int>(std::min(glm::distance(from, to) / DegreesPerKey, 1000.0f));
    for (int step = 1; step <= steps; ++step) {
        const float part = static_cast<float>(step) / static_cast<float>(steps);
        const Quat rotation = FromEuler(Lerp(from, to, part));
        // The last step takes the written time itself, so that rounding in Lerp cannot move it.
        AddKey(channel, step == steps ? time : Lerp(began, time, part),
               {rotation.x, rotation.y, rotation.z, rotation.w});
    }
}

/// Takes `width` numbers from `offset` out of each key of the model's channel.
void CopyKeys(const Model::Channel& from, std::size_t offset, std::size_t width, AnimationChannel& to) {
    // Numbers per key, for instance 4 for a rotation or one for each morph weight. The channel
    // must have a key, or this divides by zero.
    const std::size_t stride = from.values.size() / from.times.size();
    for (std::size_t key = 0; key < from.times.size(); ++key) {
        Vec4 value{0};
        std::copy_n(&from.values[key * stride + offset], width, &value.x);
        // Repeats the old value at the new key's time. Sample then holds level up to that time and
        // jumps there, as the search passes over both keys of equal time.
        if (from.stepped && key > 0)
            AddKey(to, from.times[key], to.values.back());
        AddKey(to, from.times[key], value);
    }
    // A channel that never changes keeps a single key, which Sample returns for any time.
    if (std::ranges::all_of(to.values, [&](Vec4 value) { return value == to.values.front(); })) {
        to.times.resize(1);
        to.values.resize(1);
    }
}

void ImportChannel(const Model& model, const Model::Channel& channel, std::vector<AnimationChannel>& channels) {
    const Model::Node& node = model.nodes[channel.node];
    const auto add = [&](Property property, std::size_t offset, std::size_t width, std::string morph = {}) {
        CopyKeys(channel, offset, width,
                 channels.emplace_back(AnimationChannel{node.name, property, std::move(morph)}));
    };
    switch (channel.property) {
    case Model::Property::Position:
        return add(Property::Position, 0, 3);
    case Model::Property::Rotation:
        return add(Property::Rotation, 0, 4);
    case Model::Property::Scale:
        return add(Property::Scale, 0, 3);
    case Model::Property::MorphWeights:
        // The model stores all weights of a key together; here each weight becomes a channel of
        // its own, named after its morph. If the mesh has fewer morphs than weights, at() throws.
        for (std::size_t i = 0; i < channel.values.size() / channel.times.size(); ++i)
            add(Property::Morph, i, 1, model.meshes[node.mesh].morphs.at(i).name);
    }
}

} // namespace

Vec4 AnimationChannel::Sample(float time) const {
    // Finds the first key later than `time`, so the key before it is at or before `time` and the
    // two times differ. With keys 10 at 0 s and 20 at 2 s, time 0.5 gives 12.5.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0 || next == times.size())
        return next == 0 ? values.front() : values.back();
    const Vec4 value = Lerp(values[next - 1], values[next], InverseLerp(times[next - 1], times[next], time));
    // A straight blend of two unit quaternions is shorter than a unit, so it is no rotation until
    // normalized.
    return property == Property::Rotation ? glm::normalize(value) : value;
}

void Codec<AnimationChannel>::Read(const Json& json, AnimationChannel& channel, LoadContext&) {
    constexpr std::string_view MorphPrefix = "morph.";
    json.AllowOnly({"target", "property", "keys"});
    channel.target = json.Find("target") ? json.At("target").AsString() : ".";

    const std::string& property = json.At("property").AsString();
    if (property.starts_with(MorphPrefix)) {
        channel.property = Property::Morph;
        channel.morph = property.substr(MorphPrefix.size());
    } else if (property == "rotation") {
        channel.property = Property::Rotation;
    } else if (property == "scale") {
        channel.property = Property::Scale;
    } else if (property != "position") {
        json.Fail("\"{}\" cannot be animated", property);
    }

    Vec3 previous{0};
    for (const Json& key : json.At("keys").Items()) {
        if (key.Items().size() != 2)
            key.Fail("a key is [time, value]");
        // Two keys may share a time, which makes the value jump there; only going back is refused.
        const float time = key.Items()[0].AsFloat();
        if (!channel.times.empty() && time < channel.times.back())
            key.Fail("the keys must be in order of time");
        const auto value = ReadValue<Vec3>(key.Items()[1]);
        if (channel.property == Property::Rotation)
            AddTurn(channel, time, previous, value);
        else
            AddKey(channel, time, Vec4(value, 0));
        previous = value;
    }
    if (channel.times.empty())
        json.Fail("a channel needs a key");
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("name", &AnimationEvent::name).Field("time", &AnimationEvent::time);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("channels", &AnimationClip::channels)
        .Field("events", &AnimationClip::events)
        .Check(&AnimationClip::Complete);
}

// Needs a key in every channel. `_root` points into `channels`, so adding or removing channels
// afterwards would leave it dangling. If several channels match, the last one counts.
void AnimationClip::Complete() {
    constexpr float ShortestLength = 0.001f;
    float lastKey = 0;
    for (const AnimationChannel& channel : channels) {
        lastKey = std::max(lastKey, channel.times.back());
        if (channel.target == "Root" && channel.property == Property::Position)
            _root = &channel;
    }
    // A given length wins over the last key. The minimum keeps the divisions by length in Wrap,
    // Travel and ClipStep from dividing by zero.
    length = std::max(length > 0 ? length : lastKey, ShortestLength);
}

Owned<AnimationClip> AnimationClip::Import(const AssetSource& source) {
    auto& store = Subsystem<AssetStore>();
    const Ref<Model> model = store.Load<Model>(source.file);
    const auto animation = std::ranges::find(model->animations, source.part, &Model::Animation::name);
    if (animation == model->animations.end())
        throw Error("there is no animation \"{}\"", source.part);

    auto clip = MakeOwned<AnimationClip>();
    clip->length = animation->length;
    for (const Model::Channel& channel : animation->channels)
        ImportChannel(*model, channel, clip->channels);

    // "models/Cat.glb" becomes "models/Cat.clips.json". The companion is optional; without it the
    // clip neither loops nor has events.
    const std::string companion = source.file.substr(0, source.file.rfind('.')) + ".clips.json";
    if (Subsystem<ContentFiles>().Exists(companion)) {
        const Ref<ModelClips> settings = store.Load<ModelClips>(companion);
        clip->loop = std::ranges::count(settings->looping, source.part) > 0;
        if (const auto found = settings->events.find(source.part); found != settings->events.end())
            clip->events = found->second;
    }
    clip->Complete();
    return clip;
}

float AnimationClip::Wrap(float time) const {
    // With length 2, time 5 gives 1 in a looping clip and 2 in another. A looping clip maps
    // exactly 2 to 0, and -0.5 to 1.5.
    return loop ? time - std::floor(time / length) * length : glm::clamp(time, 0.0f, length);
}

Vec3 AnimationClip::Travel(float time) const {
    if (!_root)
        return Vec3(0);
    const Vec4 origin = _root->Sample(0);
    const float loops = loop ? std::floor(time / length) : 0;
    // Whole loops count in full and the current one in part. If the root moves 3 along z in a
    // looping clip of 2 s, time 5 gives 2 * 3 + 1.5 = 7.5. Height is left out of the result.
    const Vec4 travel = (_root->Sample(length) - origin) * loops + _root->Sample(Wrap(time)) - origin;
    return {travel.x, 0, travel.z};
}

void ModelClips::Describe(Type<ModelClips>& type) {
    type.Field("looping", &ModelClips::looping).Field("events", &ModelClips::events);
}

} // namespace Engine
