/*
 * Checks Ogg Vorbis sounds on import and decodes them piece by piece during playback. A clip holds
 * the compressed bytes, and each decoder shares them and keeps its own read position, so several
 * can play one clip independently. The library reaches the bytes through callbacks that treat the
 * string as a file.
 */
#include "Engine/Audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace Engine {
namespace {

/// The decoder takes a file that was cut short for a shorter sound, so the pages are walked to the closing one.
bool IsWhole(std::string_view bytes) {
    constexpr std::size_t HeaderSize = 27, FlagsAt = 5, EndOfStream = 4;
    bool isClosed = false;
    while (bytes.size() >= HeaderSize && bytes.starts_with("OggS")) {
        const std::size_t segments = static_cast<unsigned char>(bytes[HeaderSize - 1]);
        // A page is its header, one length byte for each segment, and the segments themselves.
        // With two segments of 255 and 10 bytes that is 27 + 2 + 255 + 10 = 294.
        std::size_t size = HeaderSize + segments;
        for (const char segment : bytes.substr(HeaderSize, segments))
            size += static_cast<unsigned char>(segment);
        if (size > bytes.size())
            return false;
        // Overwritten for each page, so the last page walked decides. Empty input has none and
        // counts as not whole.
        isClosed = (bytes[FlagsAt] & EndOfStream) != 0;
        bytes.remove_prefix(size);
    }
    return isClosed;
}

} // namespace

Owned<AudioClip> AudioClip::Import(const AssetSource& source) {
    auto clip = MakeOwned<AudioClip>();
    clip->_bytes = std::make_shared<const std::string>(source.Bytes());
    if (!IsWhole(*clip->_bytes))
        throw Error("not a whole Ogg file");
    // The decoder takes its share of the bytes from the clip, so they must be stored before this
    // line.
    const AudioDecoder decoder(*clip);
    clip->_length = decoder.Length();
    // The library reports a failed length query as a negative number, which this test rejects as
    // well.
    if (decoder.Channels() > 2 || clip->_length <= 0)
        throw Error("a sound must be mono or stereo, and not empty");
    return clip;
}

struct AudioDecoder::File {
    std::shared_ptr<const std::string> bytes;
    std::size_t offset = 0;
    OggVorbis_File vorbis{};

    static std::size_t Read(void* to, std::size_t, std::size_t count, void* self) {
        File& file = *static_cast<File*>(self);
        // At the end of the bytes this copies nothing, which the library takes as the end of the
        // file. An offset past the end would make copy throw, but Seek never sets one.
        const std::size_t copied = file.bytes->copy(static_cast<char*>(to), count, file.offset);
        file.offset += copied;
        return copied;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        File& file = *static_cast<File*>(self);
        // The sum is unsigned. An offset of -10 from the end of 100 bytes wraps round to 90, while
        // a target before the start becomes huge and fails the check below.
        const std::size_t target = offset + (origin == SEEK_SET   ? 0
                                             : origin == SEEK_CUR ? file.offset
                                                                  : file.bytes->size());
        if (target > file.bytes->size())
            return -1;
        file.offset = target;
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<File*>(self)->offset); }
};

AudioDecoder::AudioDecoder(const AudioClip& clip) : _file(std::make_unique<File>()) {
    _file->bytes = clip._bytes;
    if (ov_open_callbacks(_file.get(), &_file->vorbis, nullptr, 0, {File::Read, File::Seek, nullptr, File::Tell}) != 0)
        throw Error("not a Vorbis sound");
}

AudioDecoder::~AudioDecoder() {
    ov_clear(&_file->vorbis);
}

int AudioDecoder::Channels() const {
    return ov_info(&_file->vorbis, 0)->channels;
}

int AudioDecoder::Rate() const {
    return static_cast<int>(ov_info(&_file->vorbis, 0)->rate);
}

float AudioDecoder::Length() const {
    return static_cast<float>(ov_time_total(&_file->vorbis, -1));
}

void AudioDecoder::Seek(float seconds) {
    ov_time_seek(&_file->vorbis, seconds);
}

std::size_t AudioDecoder::Read(std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = 0;
    // A looping clip may wrap several times in one call: 1000 samples fill a request for 2500 as
    // 1000, 1000 and 500. If a read straight after a rewind yields nothing, the loop ends instead
    // of spinning forever.
    for (bool hasRewound = false; filled < samples.size();) {
        const auto rest = std::as_writable_bytes(samples.subspan(filled));
        const long size = ov_read(&_file->vorbis, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size()),
                                  std::endian::native == std::endian::big, sizeof(std::int16_t), 1, nullptr);
        if (size > 0)
            filled += size / sizeof(std::int16_t);
        else if (!loop || hasRewound || ov_pcm_seek(&_file->vorbis, 0) != 0)
            break;
        hasRewound = size <= 0;
    }
    return filled;
}

} // namespace Engine
