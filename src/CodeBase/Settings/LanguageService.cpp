/*
 * Keeps the game's language in step with the stored index. LoadAsync fills in a missing choice,
 * Construct applies it, and SetLocalAsync applies and saves a new one.
 */
#include "CodeBase/Settings/LanguageService.h"

#include "CodeBase/Utility/Localization.h"
#include "Engine/Localization/Localization.h"

namespace CodeBase::Settings {

void LanguageSettings::Describe(Type<LanguageSettings>& type) {
    type.Field("locale", &LanguageSettings::locale);
}

Task<> LanguageService::LoadAsync() {
    co_await SettingsOwner::LoadAsync();
    if (Data().locale == -1)
        Data().locale = co_await Utility::LocalizationExtensions::GetSelectedLocaleIndex();
}

Task<> LanguageService::SetLocalAsync(int localeIndex) {
    Select(localeIndex);
    return Save();
}

void LanguageService::Select(int localeIndex) {
    auto& localization = Subsystem<Localization>();
    // An index outside the list is not passed on: with three languages, 3 and -1 both leave the
    // language as it is.
    if (localeIndex >= 0 && localeIndex < std::ssize(localization.Languages()))
        Utility::LocalizationExtensions::SetLocaleByIndex(localeIndex);
    Data().locale = localization.SelectedIndex(); // The current language, for one that does not exist.
}

} // namespace CodeBase::Settings
