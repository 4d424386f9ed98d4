#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Settings/SettingsOwner.h"

namespace CodeBase::Settings {

struct LanguageSettings : virtual SaveLoad::ISettingsData {
    static constexpr const char* SettingsKey = "LanguageSettings";

    static void Describe(Type<LanguageSettings>& type);
    std::string Key() const override { return SettingsKey; }

    int locale = -1; ///< Until the player chooses, the game follows the system's language.
};

class ILanguageService : public virtual Interface {
public:
    virtual Task<> SetLocalAsync(int localeIndex) = 0;
};

class LanguageService : public SettingsOwner<LanguageSettings>,
                        public Flow::Constructed,
                        public virtual ILanguageService {
public:
    using SettingsOwner::SettingsOwner;

    /// Until the player chooses, holds the language chosen at start-up without saving it.
    Task<> LoadAsync() override;
    void Construct() override { Select(Data().locale); }
    Task<> SetLocalAsync(int localeIndex) override;

private:
    void Select(int localeIndex);
};

} // namespace CodeBase::Settings
