#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"

namespace Engine {

/// One playing of a clip. Its source keeps the time; the output, if there is one, only follows.
struct Voice {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float time = 0;
    bool loop = false;
    bool isStopped = false;

    bool IsOver() const { return isStopped || (!loop && time >= clip->Length()); }
};

class AudioWorld : public virtual Object {
public:
    AudioWorld();

    void Add(const std::shared_ptr<Voice>& voice);

    Ref<AudioMixer> mixer;
    Event<const std::shared_ptr<Voice>&> OnVoiceStarted;

private:
    void Advance();

    std::vector<std::shared_ptr<Voice>> _voices;
};

} // namespace Engine
