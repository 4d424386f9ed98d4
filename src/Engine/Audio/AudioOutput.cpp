/*
 * Plays voices through OpenAL, either on a sound device or into memory. Each started voice gets a
 * stream with its own decoder, source and ring of buffers. In the audio phase every stream takes
 * over the current volume, pitch and position, refills the buffers that have been played, and is
 * dropped once it reports that nothing is left. Voices are only read here; their clock runs
 * elsewhere.
 */
#include "Engine/Audio/AudioOutput.h"

#include "Engine/Audio/AudioWorld.h"
#include "Engine/Rendering/Camera.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace Engine {

struct AudioOutput::Device {
    // Members are destroyed in reverse order, so the context goes before the device it belongs to.
    // The destructor body runs earlier still and detaches the context, since a current one must
    // not be destroyed.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    ~Device() { alcMakeContextCurrent(nullptr); }
};

/// Keeps about a second of one voice queued, which carries it over a level's loading.
class AudioOutput::Stream {
public:
    explicit Stream(std::shared_ptr<Voice> voice) : _voice(std::move(voice)), _decoder(*_voice->clip) {
        alGenSources(1, &_source);
        alGenBuffers(BufferCount, _buffers.data());
        // The position is set relative to the listener, and OpenAL's own fading with distance is
        // turned off because VolumeAt already accounts for it. Otherwise distance would be applied
        // twice.
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(_source, AL_ROLLOFF_FACTOR, 0);
        if (_voice->time > 0)
            _decoder.Seek(_voice->time);
        for (const ALuint buffer : _buffers)
            Queue(buffer);
    }
    // A copy would delete the same OpenAL names a second time.
    Stream(const Stream&) = delete;
    ~Stream() {
        alDeleteSources(1, &_source);
        alDeleteBuffers(BufferCount, _buffers.data());
    }

    /// False once there is nothing more to hear.
    bool Update(const SceneObject* listener, const AudioMixer* mixer) {
        if (_voice->isStopped || !_voice->source)
            return false;
        const AudioSource& source = *_voice->source;
        const Vec3 position = source.Owner().Position();
        // Without a listener the source is heard from its own position, at no distance, and the
        // zero offset below keeps it centred.
        const float volume = source.VolumeAt(listener ? listener->Position() : position);
        const Vec3 offset = listener && source.IsSpatial()
                                ? listener->InverseTransformDirection(position - listener->Position())
                                : Vec3();
        alSourcef(_source, AL_GAIN, volume * (mixer ? mixer->Gain(source.Group()) : 1));
        // OpenAL accepts only a pitch above zero.
        alSourcef(_source, AL_PITCH, std::max(source.Pitch(), 0.01f));
        alSource3f(_source, AL_POSITION, offset.x, offset.y, -offset.z); // OpenAL looks along -Z.

        // Only played buffers can be taken off the queue and given new data. One that finds the
        // decoder exhausted stays off, so the queue drains and the check below ends the stream
        // after the last sound was heard.
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            Queue(buffer);
        }
        if (Get(AL_BUFFERS_QUEUED) == 0)
            return false;
        if (Get(AL_SOURCE_STATE) != AL_PLAYING) // It is new, or has run dry in a long frame.
            alSourcePlay(_source);
        return true;
    }

private:
    static constexpr int BufferCount = 6;
    // Six buffers of 8192 frames are 49152 frames, about 1.1 seconds at 44100 Hz and normal pitch.
    static constexpr std::size_t BufferFrames = 8192;

    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void Queue(ALuint buffer) {
        std::vector<std::int16_t> samples(BufferFrames * _decoder.Channels());
        // Counts single samples, not frames: a stereo buffer asks for 16384. The last piece of a
        // clip may be shorter, so only the filled part is uploaded.
        const std::size_t count = _decoder.Read(samples, _voice->loop);
        if (count == 0)
            return;
        alBufferData(buffer, _decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(samples[0])), _decoder.Rate());
        alSourceQueueBuffers(_source, 1, &buffer);
    }

    std::shared_ptr<Voice> _voice;
    AudioDecoder _decoder;
    ALuint _source = 0;
    std::array<ALuint, BufferCount> _buffers{};
};

AudioOutput::AudioOutput(Target target) : _device(std::make_unique<Device>()) {
    constexpr ALCint MemoryFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, MemoryRate, 0};
    const bool toMemory = target == Target::Memory;
    _device->device.reset(toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (_device->device)
        _device->context.reset(alcCreateContext(_device->device.get(), toMemory ? MemoryFormat : nullptr));
    if (!_device->context || !alcMakeContextCurrent(_device->context.get())) {
        Logger::Warning("There is no sound device; the game will be silent");
        // Leaving before the subscriptions means that no stream is ever created without a context.
        return;
    }
    Subsystem<AudioWorld>().OnVoiceStarted.Subscribe(this, &AudioOutput::Begin);
    Runtime::Current().On(Phase::Audio).Subscribe(this, &AudioOutput::Update);
}

// Defined here because Device and Stream are complete only in this file.
AudioOutput::~AudioOutput() = default;

void AudioOutput::Begin(const std::shared_ptr<Voice>& voice) {
    _streams.emplace_back(voice);
}

void AudioOutput::Update() {
    const Ref<Camera> camera = Camera::Main();
    const AudioMixer* mixer = Subsystem<AudioWorld>().mixer.Get();
    _streams.remove_if([&](Stream& stream) { return !stream.Update(camera ? &camera->Owner() : nullptr, mixer); });
}

std::vector<Vec2> AudioOutput::Render(float seconds) {
    // Half a second gives 22050 frames. The float stereo format chosen for the loopback device is
    // what lets each frame land in one Vec2.
    std::vector<Vec2> frames(static_cast<std::size_t>(seconds * MemoryRate));
    alcRenderSamplesSOFT(_device->device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

} // namespace Engine
