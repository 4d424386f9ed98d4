/*
 * Defines the sound effects, the asset that lists them, the component that plays them and the
 * service that joins these. SfxService::LoadAsync must finish before PlaySfxAsync is called, as it
 * supplies the repository. Construct sends the source to the mixer group named by the audio
 * service. Flow nodes can also take the source itself through Source() and play a clip that has no
 * type.
 */
#pragma once

#include "CodeBase/Flow/Graph/GraphComponent.h"
#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Settings/AudioService.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Settings {

// A type needs an entry in SfxRepository, or playing it fails.
enum class SfxType { TakeObject, TakeCollectible, Capture, Hint, QuestAdded, TimerTick };

/// A sound effect, whose clip is loaded when it is first played.
struct SfxConfig : ResourceManagement::LoadUnit {
    static void Describe(Type<SfxConfig>& type);
    // PlaySfxAsync waits for the loading service before it reads sfx, because the clip is set only
    // at the end of this task.
    Task<> LoadAsync() override { sfx = co_await clipReference.LoadAsync(); }

    ResourceManagement::AudioClipReference clipReference;
    SfxType sfxType = SfxType::TakeObject;
    Ref<AudioClip> sfx;
};

class ISfxConfigs : public virtual Interface {
public:
    virtual const std::vector<SfxConfig>& SfxConfigs() const = 0;
    /// The first of that type; fails when there is none.
    virtual SfxConfig& operator[](SfxType type) = 0;
};

class SfxRepository : public Asset, public virtual ISfxConfigs {
public:
    static void Describe(Type<SfxRepository>& type);

    const std::vector<SfxConfig>& SfxConfigs() const override { return sfxConfigs; }
    SfxConfig& operator[](SfxType type) override;

private:
    // The loading service is given the address of an entry, so entries must not move while one is
    // loading.
    std::vector<SfxConfig> sfxConfigs;
};

/// The one source of one-shot effects, kept for the whole run.
class SfxAudioSource : public Component {
public:
    static void Describe(Type<SfxAudioSource>& type);

    void PlaySfx(const Ref<AudioClip>& clip) { audioSource->PlayOneShot(clip); }
    void SetMixerGroup(std::string group) { audioSource->SetGroup(std::move(group)); }

private:
    void OnCreate() override;

    Ref<AudioSource> audioSource;
    Ref<AudioClip> widgetHovered, widgetPressed, widgetBack;
};

class ISfxService : public virtual Interface {
public:
    virtual Task<> PlaySfxAsync(SfxType type) = 0;
};

class SfxService : public virtual ISfxService,
                   public ResourceManagement::LoadUnit,
                   public Flow::Constructed,
                   public virtual Flow::IGraphContext {
public:
    SfxService(SfxAudioSource& source, ResourceManagement::ILoadingService& loadingService, IAudioService& audioService)
        : _source(source), _loadingService(loadingService), _audioService(audioService) {}

    Task<> LoadAsync() override;
    void Construct() override { _source->SetMixerGroup(_audioService.GetSfxMixerGroup()); }
    Task<> PlaySfxAsync(SfxType type) override;
    SfxAudioSource& Source() const { return *_source; }

private:
    Ref<SfxAudioSource> _source;
    ResourceManagement::ILoadingService& _loadingService;
    IAudioService& _audioService;
    // The service's own copy, set by LoadAsync and changed as clips are loaded.
    Owned<SfxRepository> _repository;
};

void RegisterSfx(Runtime& runtime);

} // namespace CodeBase::Settings
