/*
 * Holds the player's look sensitivity with the limits of its slider, and an asset that lists
 * starting values by platform. InputSettingsService reads and writes the record that SettingsOwner
 * loads, so its getters must wait until LoadAsync has finished.
 */
#pragma once

#include "CodeBase/Settings/SettingsOwner.h"

namespace CodeBase::Settings {

struct InputSettings : virtual SaveLoad::ISettingsData {
    static constexpr const char* SettingsKey = "InputSettings";

    static void Describe(Type<InputSettings>& type);
    std::string Key() const override { return SettingsKey; }

    // These defaults must pass the check in InputSettingsService::LoadAsync, which falls back on
    // them: all three above 0 and at most 1000, with minSens below maxSens.
    float lookSensX = 10;
    float minSens = 5;
    float maxSens = 15;
    bool cameraDumping = false;
};

/// Starting values for each platform.
class DefaultSettingsRepository : public Asset {
public:
    enum class RuntimePlatform { Desktop, Android };

    struct DefaultInputSettings {
        static void Describe(Type<DefaultInputSettings>& type);

        RuntimePlatform runtimePlatform = RuntimePlatform::Desktop;
        InputSettings inputSettings;
    };

    static void Describe(Type<DefaultSettingsRepository>& type);

    /// Those of the running platform, or else Android's.
    const InputSettings& GetInputSettings() const;

private:
    // Order matters only between entries for the same platform, where the first is used.
    std::vector<DefaultInputSettings> defaultInputSettings;
};

class IInputSettingsService : public virtual Interface {
public:
    virtual float Sensitivity() const = 0;
    virtual float MinSens() const = 0;
    virtual float MaxSens() const = 0;
    virtual void SetSensitivity(float value) = 0;
};

class InputSettingsService : public SettingsOwner<InputSettings>, public virtual IInputSettingsService {
public:
    using SettingsOwner::SettingsOwner;

    Task<> LoadAsync() override;
    float Sensitivity() const override { return Data().lookSensX; }
    float MinSens() const override { return Data().minSens; }
    float MaxSens() const override { return Data().maxSens; }
    void SetSensitivity(float value) override;
};

} // namespace CodeBase::Settings
