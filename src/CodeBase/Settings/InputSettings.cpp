/*
 * Names the stored fields of the look settings, finds a platform's starting values and guards the
 * loaded record against values that cannot work. LoadAsync checks the record; SetSensitivity later
 * changes it in place and saves it.
 */
#include "CodeBase/Settings/InputSettings.h"

#include "Engine/Platform/Platform.h"

namespace CodeBase::Settings {

void InputSettings::Describe(Type<InputSettings>& type) {
    type.Field("lookSensX", &InputSettings::lookSensX)
        .Field("minSens", &InputSettings::minSens)
        .Field("maxSens", &InputSettings::maxSens)
        .Field("cameraDumping", &InputSettings::cameraDumping);
}

void DefaultSettingsRepository::DefaultInputSettings::Describe(Type<DefaultInputSettings>& type) {
    type.Field("runtimePlatform", &DefaultInputSettings::runtimePlatform)
        .Field("inputSettings", &DefaultInputSettings::inputSettings);
}

void DefaultSettingsRepository::Describe(Type<DefaultSettingsRepository>& type) {
    type.Field("defaultInputSettings", &DefaultSettingsRepository::defaultInputSettings);
}

const InputSettings& DefaultSettingsRepository::GetInputSettings() const {
    const RuntimePlatform running = Application::IsMobile() ? RuntimePlatform::Android : RuntimePlatform::Desktop;
    // Two passes, so an entry for the running platform wins wherever it stands in the list. On
    // desktop with a lone Android entry, the first pass finds nothing and the second returns that
    // entry.
    for (const RuntimePlatform platform : {running, RuntimePlatform::Android})
        for (const DefaultInputSettings& entry : defaultInputSettings)
            if (entry.runtimePlatform == platform)
                return entry.inputSettings;
    throw Error("{} has no input settings for this platform", Path());
}

Task<> InputSettingsService::LoadAsync() {
    co_await SettingsOwner::LoadAsync();
    // With values like these the player could not look around, or not get the slider back to sense.
    const auto isUsable = [](float value) { return value > 0 && value <= 1000; };
    // One bad value resets the whole record: 12 with limits 15 and 5 becomes 10 with limits 5 and
    // 15. NaN fails too, as it is not above 0.
    if (!isUsable(Sensitivity()) || !isUsable(MinSens()) || !isUsable(MaxSens()) || MinSens() >= MaxSens())
        Data() = InputSettings();
}

void InputSettingsService::SetSensitivity(float value) {
    Data().lookSensX = value;
    Save();
}

} // namespace CodeBase::Settings
