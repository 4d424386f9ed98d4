#pragma once

#include "Engine/Animation/AnimationLayer.h"
#include "Engine/Scene/SceneObject.h"

#include <span>
#include <unordered_map>

namespace Engine {

class MeshRenderer;

/// Blends layers of clips into one value for each animated property, and writes those to the objects.
/// A property that no clip animates any longer goes back to what it was before the first did.
class PoseBuffer {
public:
    explicit PoseBuffer(SceneObject& root) : _root(root) {}

    /// The slot of each of the clip's channels. Fails, naming the clip, if it animates something that is not there.
    const std::vector<std::size_t>& Bind(const Ref<AnimationClip>& clip);

    /// Lays the clips over the layers added before, by their weights.
    void AddLayer(std::span<const ClipStep> steps);
    void Write();

    /// The root motion of the layers added since the last `Write`, in the world.
    Vec3 RootMotion() const;

private:
    struct Slot {
        Ref<SceneObject> object;
        AnimationChannel::Property property;
        Ref<MeshRenderer> renderer;
        int morph = 0;
        Vec4 rest;
        Vec4 value;
        Vec4 layerSum;
        float layerWeight = 0;
        bool animated = false;
        bool wasAnimated = false;

        Vec4 Read() const;
        void Write() const;
        /// For a rotation, the one of its two forms that blends with `value` the short way.
        Vec4 Aligned(Vec4 sample) const;
    };

    std::size_t SlotFor(const AnimationChannel& channel, const AnimationClip& clip);

    SceneObject& _root;
    std::vector<Slot> _slots;
    std::unordered_map<Ref<AnimationClip>, std::vector<std::size_t>> _bindings;
    Ref<SceneObject> _rootBone;
    Vec3 _travel;
};

} // namespace Engine
