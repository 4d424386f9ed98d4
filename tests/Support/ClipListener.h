#pragma once

#include "Engine/Audio/AudioWorld.h"

namespace CodeBase::Testing {

/// Counts the starts of one clip, from its making on.
struct ClipListener : virtual Object {
    explicit ClipListener(const char* path) : clip(Subsystem<AssetStore>().Load<AudioClip>(path)) {
        Subsystem<AudioWorld>().OnVoiceStarted.Subscribe(
            this, [this](const std::shared_ptr<Voice>& voice) { times += voice->clip == clip ? 1 : 0; });
    }

    Ref<AudioClip> clip;
    int times = 0;
};

} // namespace CodeBase::Testing
