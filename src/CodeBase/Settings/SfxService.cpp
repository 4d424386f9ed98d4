/*
 * Plays sound effects by type, by clip or in answer to the user interface, all through the one
 * SfxAudioSource. A type leads through the repository to its config, whose clip is loaded before
 * it is played; the widget sounds and the PlaySfx node have their clip at hand and skip that path.
 */
#include "CodeBase/Settings/SfxService.h"

#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/UI/Selectable.h"

namespace CodeBase::Settings {
namespace {

struct PlaySfx : Flow::ActionNode, Flow::ExposedReferenceNode<AudioClip>, Flow::ServiceNode<SfxService> {
    void Run() override { Service().Source().PlaySfx(ResolvedReference()); }
};

struct PlaySfxEnum : Flow::ActionNode, Flow::ServiceNode<SfxService> {
    static void Describe(Type<PlaySfxEnum>& type) { type.Base<BaseNode>().Field("sfxType", &PlaySfxEnum::sfxType); }
    // The node does not wait for the task, so the graph goes on even if the clip still has to
    // load.
    void Run() override { Service().PlaySfxAsync(sfxType); }

    SfxType sfxType = SfxType::TakeObject;
};

} // namespace

void SfxConfig::Describe(Type<SfxConfig>& type) {
    type.Field("clipReference", &SfxConfig::clipReference).Field("sfxType", &SfxConfig::sfxType);
}

void SfxRepository::Describe(Type<SfxRepository>& type) {
    type.Field("sfxConfigs", &SfxRepository::sfxConfigs);
}

SfxConfig& SfxRepository::operator[](SfxType type) {
    const auto found = std::ranges::find(sfxConfigs, type, &SfxConfig::sfxType);
    if (found == sfxConfigs.end())
        throw Error("There is no sound effect for {}", EnumName(type));
    return *found;
}

void SfxAudioSource::Describe(Type<SfxAudioSource>& type) {
    type.Base<Component>()
        .Field("audioSource", &SfxAudioSource::audioSource)
        .Field("widgetHovered", &SfxAudioSource::widgetHovered)
        .Field("widgetPressed", &SfxAudioSource::widgetPressed)
        .Field("widgetBack", &SfxAudioSource::widgetBack);
}

void SfxAudioSource::OnCreate() {
    KeepAcrossScenes(Owner());
    Subsystem<Focus>().OnHovered.Subscribe(this, [this] { PlaySfx(widgetHovered); });
    Subsystem<Focus>().OnPressed.Subscribe(this, [this] { PlaySfx(widgetPressed); });
    // A back press without a sound of its own uses the ordinary press sound.
    Subsystem<Focus>().OnBackPressed.Subscribe(this, [this] { PlaySfx(widgetBack ? widgetBack : widgetPressed); });
}

Task<> SfxService::LoadAsync() {
    // Cloned because loading a clip writes to its SfxConfig; the copy takes those changes and the
    // loaded asset stays as it was.
    _repository = Clone(*co_await ResourceManagement::Resources::LoadAsync<SfxRepository>(
        Utility::RuntimeConstants::AssetKeys::Configs::SfxRepository));
}

Task<> SfxService::PlaySfxAsync(SfxType type) {
    // A reference, not a copy: loading fills sfx in the repository's own entry, which is then
    // played.
    SfxConfig& config = (*_repository)[type];
    co_await _loadingService.LoadAsync(&config);
    _source->PlaySfx(config.sfx);
}

void RegisterSfx(Runtime& runtime) {
    runtime.Types().Add<SfxRepository, SfxAudioSource, PlaySfx, PlaySfxEnum>();
}

} // namespace CodeBase::Settings
