/*
 * Blends clip samples into one value for each animated property and writes the results to the
 * objects in one go. Binding maps a clip's channels to slots that clips share; each `AddLayer`
 * then blends its steps over the slot values left by the layers before. `Write` ends the round by
 * resetting values and travel, so `RootMotion` must be read before it.
 */
#include "Engine/Animation/PoseBuffer.h"

#include "Engine/Rendering/Renderer.h"

#include <algorithm>

namespace Engine {

using Property = AnimationChannel::Property;

// Every kind of property is packed into four floats, so that blending needs no cases. Rotations
// are stored x, y, z, w, though `Quat` is built with w first.
Vec4 PoseBuffer::Slot::Read() const {
    if (property == Property::Morph)
        return Vec4(renderer->MorphWeight(morph));
    if (property != Property::Rotation)
        return {property == Property::Position ? object->LocalPosition() : object->LocalScale(), 0};
    const Quat rotation = object->LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void PoseBuffer::Slot::Write() const {
    switch (property) {
    case Property::Position:
        return object->SetLocalPosition(value);
    case Property::Rotation:
        // A weighted sum of rotations is not of unit length.
        return object->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Property::Scale:
        return object->SetLocalScale(value);
    case Property::Morph:
        return renderer->SetMorphWeight(morph, value.x);
    }
}

// A quaternion and its negative are the same rotation, but summing opposite forms would cancel
// them out. The first sample of a layer is matched to the value below, later ones to the running
// sum.
Vec4 PoseBuffer::Slot::Aligned(Vec4 sample) const {
    const Vec4 reference = layerWeight > 0 ? layerSum : value;
    return property == Property::Rotation && glm::dot(sample, reference) < 0 ? -sample : sample;
}

std::size_t PoseBuffer::SlotFor(const AnimationChannel& channel, const AnimationClip& clip) {
    Slot slot{channel.target == "." ? _root : _root.Find(channel.target), channel.property};
    if (!slot.object)
        throw ContentError("{}: there is no \"{}\" below {}", clip.Path(), channel.target, _root.Path());
    if (channel.property == Property::Morph) {
        slot.renderer = slot.object->GetComponent<MeshRenderer>();
        slot.morph = slot.renderer ? slot.renderer->MorphIndex(channel.morph) : -1;
        if (slot.morph < 0)
            throw ContentError("{}: {} has no morph target \"{}\"", clip.Path(), slot.object->Path(), channel.morph);
    }
    if (&channel == clip.RootChannel())
        _rootBone = slot.object;

    // Clips that animate the same property must meet in one slot, or they would overwrite rather
    // than blend with each other.
    const auto found = std::ranges::find_if(_slots, [&](const Slot& each) {
        return each.object == slot.object && each.property == slot.property && each.morph == slot.morph;
    });
    if (found != _slots.end())
        return found - _slots.begin();
    // The rest value is whatever the object has when its property is first bound, so binding
    // should come before anything poses it.
    slot.value = slot.rest = slot.Read();
    _slots.push_back(std::move(slot));
    return _slots.size() - 1;
}

const std::vector<std::size_t>& PoseBuffer::Bind(const Ref<AnimationClip>& clip) {
    if (const auto found = _bindings.find(clip); found != _bindings.end())
        return found->second;
    std::vector<std::size_t> slots;
    for (const AnimationChannel& channel : clip->Channels())
        slots.push_back(SlotFor(channel, *clip));
    // Stored only once all channels are found, so a clip that fails is tried again next time. The
    // order matches the channels, by which `AddLayer` indexes it.
    return _bindings[clip] = std::move(slots);
}

void PoseBuffer::AddLayer(std::span<const ClipStep> steps) {
    if (steps.empty())
        return;
    Vec3 travel{0};
    float travelWeight = 0;
    for (const ClipStep& step : steps) {
        const AnimationClip& clip = *step.clip;
        const std::vector<std::size_t>& slots = Bind(step.clip);
        // The pose is sampled at the wrapped time, while travel below is measured between the
        // unwrapped ends of the step.
        const float time = clip.Wrap(step.to);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const AnimationChannel& channel = clip.Channels()[i];
            Vec4 sample = channel.Sample(time);
            if (&channel == clip.RootChannel()) { // The travel goes to the whole object, not to the bone.
                sample -= Vec4(clip.Travel(time), 0);
                travel += (clip.Travel(step.to) - clip.Travel(step.from)) * step.weight;
                travelWeight += step.weight;
            }
            Slot& slot = _slots[slots[i]];
            slot.layerSum += slot.Aligned(sample) * step.weight;
            slot.layerWeight += step.weight;
        }
    }
    // Travel blends like any value: 8 at weight 0.25 over an earlier 4 gives 2 + 4 * 0.75 = 5.
    _travel = travel + _travel * (1 - travelWeight);

    for (Slot& slot : _slots) {
        if (slot.layerWeight <= 0)
            continue;
        // A sample of 20 at weight 0.25 over 10 gives 5 + 7.5 = 12.5. Weights that reach 1 hide
        // the layers below.
        slot.value = slot.layerSum + slot.Aligned(slot.value) * std::max(1 - slot.layerWeight, 0.0f);
        slot.layerSum = Vec4(0);
        slot.layerWeight = 0;
        slot.animated = true;
    }
}

void PoseBuffer::Write() {
    for (Slot& slot : _slots) {
        // A property gets one more write after its last animated round, which puts the rest value
        // back; from then on it is left alone.
        if ((slot.animated || slot.wasAnimated) && slot.object)
            slot.Write();
        slot.wasAnimated = std::exchange(slot.animated, false);
        slot.value = slot.rest;
    }
    _travel = Vec3(0);
}

Vec3 PoseBuffer::RootMotion() const {
    // The 3x3 part drops the translation, since travel is a displacement in the axes of the bone's
    // parent.
    return _rootBone ? Mat3(_rootBone->Parent()->LocalToWorld()) * _travel : Vec3(0);
}

} // namespace Engine
