#pragma once

#include "Engine/Assets/AssetStore.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

/// A mono or stereo Ogg Vorbis sound. It stays compressed, and is decoded while it plays.
class AudioClip : public Asset {
public:
    static Owned<AudioClip> Import(const AssetSource& source);

    /// In seconds.
    float Length() const { return _length; }

private:
    friend class AudioDecoder;

    std::shared_ptr<const std::string> _bytes;
    float _length = 0;
};

/// Reads a clip's samples, with the channels interleaved. It may outlive the clip.
class AudioDecoder {
public:
    explicit AudioDecoder(const AudioClip& clip);
    ~AudioDecoder();

    int Channels() const;
    int Rate() const;
    float Length() const;
    void Seek(float seconds);
    /// How many samples it has filled in; fewer than asked at the end of a clip that does not loop.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    struct File;
    std::unique_ptr<File> _file;
};

} // namespace Engine
