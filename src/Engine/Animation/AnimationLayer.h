#pragma once

#include "Engine/Animation/AnimationClip.h"

#include <vector>

namespace Engine {

/// A clip's share in one step of an animator. Times run on past the clip's end.
struct ClipStep {
    Ref<AnimationClip> clip;
    float from = 0;
    float to = 0;
    float weight = 1;

    /// Adds the events from `from` up to, but not at, `to`.
    void CollectEvents(std::vector<AnimationEvent>& events) const;
};

/// Things of which the newest fades in while all others fade out. Their weights never add up to more than 1.
template <class T>
class CrossFade {
public:
    struct Entry {
        T item;
        float weight;
    };

    void FadeTo(T item, float seconds) {
        FadeOut(seconds);
        _entries.push_back({std::move(item), seconds > 0 ? 0.0f : 1.0f});
        _hasCurrent = true;
    }

    void FadeOut(float seconds) {
        _remaining = std::max(seconds, 0.0f);
        _hasCurrent = false;
        if (_remaining == 0)
            _entries.clear();
    }

    void Advance(float seconds) {
        if (_remaining == 0)
            return;
        const float part = std::min(seconds / _remaining, 1.0f);
        _remaining = std::max(_remaining - seconds, 0.0f);
        for (Entry& entry : _entries)
            entry.weight = Lerp(entry.weight, &entry.item == Current() ? 1.0f : 0.0f, part);
        if (_remaining == 0)
            _entries.erase(_entries.begin(), _entries.end() - (_hasCurrent ? 1 : 0));
    }

    T* Current() { return _hasCurrent ? &_entries.back().item : nullptr; }
    std::vector<Entry>& Entries() { return _entries; }

private:
    std::vector<Entry> _entries;
    float _remaining = 0;
    bool _hasCurrent = false;
};

/// The clip of one mixer, and those that are still fading out.
class AnimationLayer {
public:
    struct Playing {
        Ref<AnimationClip> clip;
        float time = 0;
    };

    void Advance(float seconds, std::vector<ClipStep>& steps);

    CrossFade<Playing> clips;
};

} // namespace Engine
