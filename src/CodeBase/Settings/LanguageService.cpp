#include "CodeBase/Settings/LanguageService.h"

#include "Engine/Localization/Localization.h"

namespace CodeBase::Settings {

void LanguageSettings::Describe(Type<LanguageSettings>& type) {
    type.Field("locale", &LanguageSettings::locale);
}

Task<> LanguageService::SetLocalAsync(int localeIndex) {
    Select(localeIndex);
    return Save();
}

void LanguageService::Select(int localeIndex) {
    auto& localization = Subsystem<Localization>();
    if (localeIndex >= 0 && localeIndex < std::ssize(localization.Languages()))
        localization.Select(localeIndex);
    Data().locale = localization.SelectedIndex();
}

} // namespace CodeBase::Settings
